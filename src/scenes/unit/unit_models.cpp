/*
 * Turns model files into templates for whole units. Each path prefix is registered with a builder;
 * when a path is asked for, its model is loaded, and the template that comes back builds the unit
 * on a given root. `BuildUnit` makes what both sides share: the mesh, the ground shadow, the
 * animator, the ragdoll helpers and the view that refers to them. A hunter may then get an aura of
 * particles, and a survivor gets a ragdoll of jointed parts.
 */
#include "scenes/unit/unit_models.h"

#include "engine/anim/effect.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/model/model.h"
#include "engine/world/resources.h"
#include "game/core/define.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/ragdoll.h"
#include "game/unit/view/unit_common_controller.h"
#include "scenes/unit/unit_animators.h"
#include "scenes/unit/unit_portraits.h"

namespace qb {
namespace {

struct Build {
  float gameScale;  // What the game will enlarge the root by. Model files are in the units that result.
  float shadowRadius;
  float outlineWidth;
  // A function and not a machine, so that the constants below can be constexpr and the world is
  // asked only when a unit is built.
  SharedMachine (*machine)();
};

constexpr Build HUNTER{Define::DEFAULT_MOXTAR_UNIT_SCALE, 2, 0.06f, HunterMachine};
constexpr Build SURVIVOR{UnitCommonController::HUMAN_UNIT_SCALE, 0.9f, 0.035f, SurvivorMachine};

// `WhenPlayed` leaves the emitter waiting for a call to play, and the other two start it as soon
// as it is shown. `EvenInvisible` also tells the view not to hide the particles.
enum class Shown { WhenPlayed, Always, EvenInvisible };

// The particles that some hunters trail.
struct Aura {
  std::string_view model;
  const char* effect;
  Vec3 place;
  Shown shown;
};

const Aura AURAS[] = {
    {"Moxtar/moxtar_109", "Particles/Attached/Glitter", {0, 2.6f, 0}, Shown::EvenInvisible},
    {"Moxtar/moxtar_111", "Particles/Attached/Exhaust", {0, 0.6f, -0.9f}, Shown::Always},
    {"Moxtar/moxtar_203", "Particles/Attached/Sparks", {0, 2, 0}, Shown::Always},
    {"Moxtar/moxtar_207", "Particles/Attached/Flames", {0, 4.3f, -0.1f}, Shown::WhenPlayed},
    {"Moxtar/moxtar_211", "Particles/Attached/Confetti", {0, 4.5f, 0}, Shown::Always},
    {"Moxtar/moxtar_213", "Particles/Attached/Spores", {0, 3, 0}, Shown::Always},
};

struct Limb {
  std::string_view bone;
  float swing;  // Degrees.
};

constexpr Limb LIMBS[] = {{"head", 35}, {"armL", 110}, {"armR", 110}, {"legL", 75}, {"legR", 75}};

// A blast pushes each part with the same force, so they weigh the same, and the weight sets the length of the flight.
constexpr float PART_MASS = 4.7f;
constexpr float PART_DRAG = 0.08f;
constexpr float PART_SPIN_DRAG = 0.6f;
constexpr float PART_FIT = 0.8f;  // Of the box around a bone's shapes; its corners would stick out.

MeshRenderer& AddBody(Node& root, const Model& model, const Build& build) {
  Node& node = root.AddChild("Body");
  // Cancels the root's later scale: a hunter's 17 is met by 1/17 here, so the mesh ends up at the
  // size in its file.
  node.SetLocalScale(1 / build.gameScale);
  auto& renderer = AddModel(node, model);

  // A copy, so that the new queue and outline width don't reach the model's own material, which
  // other units of this model start from.
  auto body = std::make_shared<Material>(*model.material);
  body->renderQueue = BODY_QUEUE;
  body->outlineWidth = 0;
  // Three materials for one mesh. The outline has one to itself, which is why the body's own
  // outline width is set to 0.
  renderer.materials = {
      std::make_shared<Material>(Material{.shading = Shading::SeeThrough, .renderQueue = 0}),
      body,
      std::make_shared<Material>(
          Material{.shading = Shading::Outline, .renderQueue = BODY_QUEUE, .outlineWidth = build.outlineWidth}),
  };
  return renderer;
}

GroundShadow& AddShadow(Node& rootBone, float radius) {
  auto& shadow = rootBone.AddChild("Shadow").Add<GroundShadow>();
  shadow.radius = radius;
  shadow.groundMask = layer::STAGE_MASK;
  shadow.SetEnabled(false);
  return shadow;
}

UnitCommonController& BuildUnit(Node& root, const std::string& path, const Model& model, const Build& build) {
  // "Moxtar/moxtar_109" becomes "moxtar_109". A path without a slash stays whole, since npos + 1
  // is 0.
  root.SetName(path.substr(path.find('/') + 1));
  auto& body = AddBody(root, model, build);
  // The shadow hangs from the first bone, not from the root, so it goes where the pose or the
  // ragdoll takes the body.
  auto& shadow = AddShadow(*body.bones.at(0), build.shadowRadius);

  auto& animator = root.Add<Animator>(build.machine());
  animator.isCosmetic = true;
  auto& animation = root.Add<MoxtarAnimationController>();
  animation.mainUnitAnimator = animator;

  auto& ragdoll = root.Add<RagdollHelper>();
  ragdoll.anim = animator;
  auto& dismount = root.Add<StairDismount>();
  dismount.ragdollHelper = ragdoll;
  dismount.shadowProjector = shadow.GetNode();

  auto& view = root.Add<UnitCommonController>();
  view.resourcePath = path;
  view.skinnedMeshRenderer = body;
  view.ShadowProjector = shadow;
  view.moxtarAnimationController = animation;
  return view;
}

void BuildHunter(Node& root, const std::string& path, const Model& model) {
  auto& view = BuildUnit(root, path, model, HUNTER);
  const Aura* aura = FindIf(AURAS, [&](const Aura& row) { return row.model == path; });
  // A hunter without a row in the table is complete already.
  if (!aura) return;
  auto& emitter = AddEffect(*view.skinnedMeshRenderer->bones.at(0), aura->effect);
  emitter.GetNode().SetLocalPosition(aura->place);
  emitter.playsWhenShown = aura->shown != Shown::WhenPlayed;
  view.particles = {emitter};
  view.isNotHideParticles = aura->shown == Shown::EvenInvisible;
}

RigidBody& AddRagdollPart(const MeshRenderer& body, std::string_view boneName, StairDismount& dismount) {
  const auto bone = std::ranges::find(body.bones, boneName, [](const Ref<Node>& node) { return node->Name(); });
  // The extents are in the order of the bones, so a bone's index also finds its box. The mesh must
  // have a bone of this name, because the iterator is dereferenced next.
  const Extent& extent = body.mesh->BoneExtents().at(bone - body.bones.begin());
  Node& node = **bone;
  // A bone whose shapes fill 1 by 2 by 1 gets a box of 0.8 by 1.6 by 0.8 around the same centre.
  node.Add<BoxCollider>(extent.Size() * PART_FIT).SetCenter(extent.Center()).SetTrigger(true).SetQuiet(true);
  node.Add<RagdollPartScript>().mainScript = dismount;
  return node.Add<RigidBody>(PART_MASS).SetDamping(PART_DRAG, PART_SPIN_DRAG);
}

void BuildSurvivor(Node& root, const std::string& path, const Model& model) {
  auto& view = BuildUnit(root, path, model, SURVIVOR);
  root.Add<HumanAnimationEventReceiver>().unitCommonController = view;

  // `BuildUnit` has added this component, so it is there to be found.
  auto& dismount = *root.Get<StairDismount>();
  // Made before the limbs, because each of their joints is tied to it.
  RigidBody& spine = AddRagdollPart(*view.skinnedMeshRenderer, "spine", dismount);
  for (const Limb& limb : LIMBS) {
    AddRagdollPart(*view.skinnedMeshRenderer, limb.bone, dismount)
        .GetNode()
        .Add<Joint>(spine, Joint::Limits{.swing = limb.swing});
  }
  dismount.spine = spine;
  root.Add<RagdollToss>().spine = spine;
}

void AddModelTemplates(std::string prefix, void (*build)(Node&, const std::string&, const Model&)) {
  Resources::AddTemplates(std::move(prefix), [build](const std::string& path) -> Template {
    // Loaded once for each template and captured by it, so the model lives as long as the template
    // does.
    const auto model = Resources::Load<Model>(path);
    // An empty template means that there is no such model.
    if (!model) return {};
    return [build, path, model](Node& root) { build(root, path, *model); };
  });
}

}  // namespace

void RegisterUnitModels() {
  AddModelTemplates("Moxtar/moxtar_", BuildHunter);
  AddModelTemplates("Survivor/survivor_", BuildSurvivor);
  RegisterUnitPortraits();
}

}  // namespace qb
