/*
 * Builds the nodes for pick-ups, traps and skill props, and wires their models, effects and sounds
 * into the controllers that run them. Pick-ups and traps start from AddTrigger, which gives the
 * root its tag, layer and trigger sphere; then they get a controller whose fields are filled in
 * here. Some models are handed over as templates, so they are not there until the template is run.
 */
#include "scenes/stage/stage_objects.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/effect.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/resources.h"
#include "game/core/layers.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/unit/effects/particle_controller.h"
#include "scenes/stage/breakables.h"
#include "scenes/stage/terrain.h"
#include "scenes/unit/effect_templates.h"

namespace qb {
namespace {

constexpr float BANANA_HEIGHT = 1.5f;
constexpr float HOLDER_HEIGHT = 0.6f;
constexpr float BANANA_SIGHT = 58;
constexpr float GEM_HEIGHT = 2.5f;

// How near a unit's body has to come.
constexpr float ITEM_REACH = 1.5f;
constexpr float TREASURE_REACH = 2;
constexpr float TRAP_REACH = 1.9f;
constexpr float LANDING_REACH = 4;

constexpr float SOUND_RANGE = 60;
constexpr float MARKER_LIFT = 0.1f;

constexpr Vec3 WALL_SIZE{9, 6, 2};
constexpr float WALL_RISE = 8;
constexpr int WALL_POOL_ID = 100;  // beyond those of any stage's own objects

// Only the sphere's centre is lifted by height, not the node. The node is named after its tag, so
// a builder that wants another name must set it afterwards.
void AddTrigger(Node& node, const char* withTag, float radius, float height) {
  node.SetName(withTag);
  node.SetTag(withTag);
  node.SetLayer(layer::PICK_UP);
  node.Add<SphereCollider>(radius).SetCenter(UP * height).SetTrigger(true);
}

Node& AddAt(Node& parent, std::string name, float height) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(UP * height);
  return node;
}

void PopUp(Node& node) {
  node.Add<ClipPlayer>(Clip().Scale("", {{0, 0.2f}, {0.35f, 1, Ease::OutBack}}), ClipPlayer::Start::WhenShown);
}

// The name is captured by value, because the template can run after the caller's string is gone.
Template TrapModel(const std::string& name) {
  return [name](Node& root) {
    root.SetName(name);
    AddModel(root, "Traps/" + name);
  };
}

void BuildBanana(Node& root) {
  root.SetName("Banana");
  // The holder already stands 0.6 up, so the model adds 1.5 - 0.6 = 0.9 to reach the height of the
  // item's trigger centre.
  AddModel(AddAt(root, "Model", BANANA_HEIGHT - HOLDER_HEIGHT), "Items/banana").drawDistance = BANANA_SIGHT;
}

}  // namespace

void BuildBananaDisguise(Node& root) {
  // Without AddTrigger there is nothing to touch. The banana is built into the holder at once,
  // whereas BuildItem leaves the holder empty and passes on bananaTemplate.
  auto& item = root.Add<PowerUpItemController>();
  item.itemObj = AddAt(root, "Holder", HOLDER_HEIGHT);
  BuildBanana(item.itemObj->AddChild("Banana"));
}

void BuildItem(Node& root) {
  AddTrigger(root, tag::ITEM, ITEM_REACH, BANANA_HEIGHT);
  auto& item = root.Add<PowerUpItemController>();
  item.itemObj = AddAt(root, "Holder", HOLDER_HEIGHT);
  item.bananaTemplate = BuildBanana;
  item.goldenMat = Resources::Load<Material>("Materials/Mat_Gold");
}

void BuildTreasure(Node& root) {
  AddTrigger(root, tag::TREASURE, TREASURE_REACH, TREASURE_REACH);
  auto& treasure = root.Add<TreasureController>();
  treasure.itemObj = AddModel(AddAt(root, "Gem", GEM_HEIGHT), "Items/treasure").GetNode();
  treasure.glowParticle = AddEffect(root, "Particles/Stage/TreasureGlow");
  AddModel(root.AddChild("Stand"), "Items/treasure_stand").drawDistance = BANANA_SIGHT;
}

void BuildTrap(Node& root) {
  AddTrigger(root, tag::TRAP, TRAP_REACH, 1);
  auto& trap = root.Add<TrapController>();
  trap.circleParticle = AddEffect(root, "Particles/Stage/TrapCircle");
  trap.slowTemplate = TrapModel("slow");
  trap.stunTemplate = TrapModel("stun");
  trap.sensTemplate = TrapModel("sens");
  trap.pointTemplate = TrapModel("point");
  trap.randomWarpTemplate = TrapModel("random_warp");
  trap.fowardWallTemplate = TrapModel("forward_wall");
  trap.fireTemplate = TrapModel("fire");
  trap.blindTemplate = TrapModel("blind");
  trap.bananaTemplate = TrapModel("banana_peel");
}

// It lies on its back, so that scaling its x and y widens it along the ground.
void BuildJumpPointer(Node& root) {
  AddTrigger(root, tag::TRAP, LANDING_REACH, 0);
  root.SetName("JumpPointer");
  root.SetLocalRotation(Euler(90, 0, 0));
  auto& pointer = root.Add<TrapController>();
  pointer.trapType = TrapType::stun;
  pointer.isNotTrap = true;
  pointer.humanJumpFallSound = root.Add<AudioSource>("Audio/Effects/HUMAN_FALL", SOUND_RANGE);

  Node& mark = root.AddChild("Mark");
  // With the root turned by 90 degrees, its forward points down. From 1 above the ground, going
  // 0.9 down leaves the mark 0.1 clear of the floor.
  mark.SetLocalPosition(FORWARD * (1 - MARKER_LIFT));
  pointer.jumpFallEffect = AddControlledEffect(mark, "Particles/Stage/JumpFall");
  auto& sprite = mark.Add<SpriteRenderer>(Resources::Load<Sprite>("Sprites/Hud/jump_marker"));
  // Makes the sprite 2 * 4 = 8 units wide, as wide as the trigger: a picture of 512 pixels gets
  // 512 / 8 = 64 per unit.
  sprite.pixelsPerUnit = sprite.sprite->Size().x / (2 * LANDING_REACH);
  sprite.color = Color::Hex(0xFF5A5F);
  pointer.jumpPointerSprite = sprite;
}

void BuildSkillBush(Node& root) {
  root.SetName("SkillBush");
  // The root is placed 1 above the ground, so -1 sets the leaves down on it. The zone sits on the
  // root, so PopUp scales the leaves without the trigger.
  Node& leaves = AddAt(root, "Leaves", -1);
  AddBushZone(root, AddModel(leaves, "Skills/bush").mesh->BoneExtents().front().Size());
  PopUp(leaves);
}

// The root stays buried; the breakable wall on it rises.
void BuildSkillWall(Node& root) {
  root.SetName("SkillWall");
  const PropKind wall{
      .model = Resources::Load<Model>("Skills/wall"),
      .solid = PropSolid{WALL_SIZE},
      .breakable = {{BreakableObjectController::BreakType::Crush, Resources::Load<Model>("Skills/wall_piece")}}};
  // The wall is a child so that the clip can move it relative to the root. From 8 down, its top at
  // 6 is still 2 under the ground; the rise of 8 brings its foot level.
  BuildBreakable(root.AddChild("Wall"), wall, WALL_POOL_ID, 0);

  const auto machine = std::make_shared<StateMachine>();
  machine->Add("Buried").To("Rising", {If("spawn")});
  machine->Add("Rising", Clip().Move("Wall", {{0, Vec3(0)}, {0.3f, UP * WALL_RISE, Ease::OutBack}}));
  root.Add<Animator>(machine);
}

}  // namespace qb
