#include "scenes/unit/local_unit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_mover.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_stamp_controller.h"
#include "game/match/replay/replay_entity.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/view/unit_animator_controller.h"
#include "scenes/kit/basics.h"
#include "scenes/unit/unit_frame.h"
#include "scenes/unit/unit_overheads.h"

namespace qb {
namespace {

constexpr float MAP_RING_SCALE = 1.5f;

// The camera looks at a point this high above the unit's feet. A hunter has to see its prey over its own head, and the
// survivor what comes up behind it.
constexpr float HUNTER_LOOK_HEIGHT = 4.1f;
constexpr float SURVIVOR_LOOK_HEIGHT = 6;

// Wide enough to keep a hunter's feet clear of the gauges.
constexpr float FIELD_OF_VIEW = 71;
constexpr float RUNNING_FIELD_OF_VIEW = 78;

// Marks the player's own icon on the map.
SpriteRenderer& AddMapRing(const SpriteRenderer& icon) {
  Node& node = icon.GetNode().AddChild("Ring");
  node.SetActive(false);
  auto& ring = node.Add<SpriteRenderer>(LoadSprite("Sprites/Hud/map_ring"));
  ring.facesViewer = true;
  ring.pixelsPerUnit = icon.pixelsPerUnit / MAP_RING_SCALE;
  ring.color = palette::BANANA;
  return ring;
}

}  // namespace

void BuildLocalUnit(Node& root) {
  root.SetName("LocalUnit");
  auto& unit = root.Add<PlayerCubeController>();
  BuildUnitFrame(root, unit);
  unit.inGameStampController = AddStampBubble(root, OVERHEAD_HEIGHT);
  unit.minimapIconOutLine = AddMapRing(*unit.minimapIcon);
  unit.minimapIcon->GetNode().Get<Replay::ReplayEntity>()->SetEnabled(true);

  root.SetLayer(layer::MY_UNIT);
  unit.characterController = root.Add<CharacterMover>();
  unit.mainTriggerCollider = unit.unitBody->Add<CapsuleCollider>();
  unit.mainTriggerCollider->SetTrigger(true);
  unit.unitBody->Add<ChildColliderTriggerPlayer>().playerCubeController = unit;
  unit.attackCollider->GetNode().Add<ChildColliderTriggerPlayer>().playerCubeController = unit;

  auto& sink = unit.attackAnimator->GetNode().Add<UnitAnimatorController>();
  sink.playerCubeController = unit;
  sink.mainUnitAnimator = unit.attackAnimator;
}

PlayerFollowCamera& BuildFollowCamera(Node& sceneRoot) {
  Node& rig = sceneRoot.AddChild("FollowCamera");
  rig.Add<AudioListener>();
  auto& follow = rig.Add<PlayerFollowCamera>();
  follow.cameraAngleMoxtarY = HUNTER_LOOK_HEIGHT;
  follow.cameraAngleHumanY = SURVIVOR_LOOK_HEIGHT;
  follow.FoV = follow.NonEffectFoV = FIELD_OF_VIEW;
  follow.MovedFoV = RUNNING_FIELD_OF_VIEW;
  follow.camera = AddStageCamera(rig);
  follow.camera->fieldOfView = follow.FoV;
  follow.camera->SetEnabled(false);
  return follow;
}

}  // namespace qb
