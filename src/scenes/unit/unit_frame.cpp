/*
 * Assembles the node tree that all units share and stores its pieces in the UnitController's
 * fields. The rigid body comes first, because the lunge animator is given it to move. The attack
 * collider, the lunge animator, the icon's replay entity and the result camera all start switched
 * off.
 */
#include "scenes/unit/unit_frame.h"

#include "engine/anim/effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"
#include "game/match/replay/replay_entity.h"
#include "game/unit/unit_controller.h"
#include "scenes/kit/basics.h"
#include "scenes/stage/stage_objects.h"
#include "scenes/unit/effect_templates.h"
#include "scenes/unit/unit_animators.h"

namespace qb {
namespace {

constexpr float MASS = 50;

// The fists' reach, before the body's scale.
constexpr float ATTACK_RADIUS = 2.2f;
// With the radius of 2.2, the sphere reaches from 0.3 to 4.7 in height, and just as far in front
// of the body.
const Vec3 ATTACK_CENTER{0, 2.5f, 2.5f};

constexpr float MAP_ICON_HEIGHT = 40;
constexpr float MAP_ICON_PIXELS_PER_UNIT = 64.0f / 19;  // 19 units across

// Face to face, and a little from above. The podium aims and zooms it.
const Vec3 RESULT_CAMERA_POSITION{0, 7.5f, 24};

void AddBody(Node& root, UnitController& unit) {
  Node& body = root.AddChild("Body");
  unit.unitBody = body;
  unit.bodyContainer = body.AddChild("Model");

  Node& fists = body.AddChild("Attack");
  fists.SetLayer(layer::ATTACK);
  unit.attackCollider = fists.Add<SphereCollider>(ATTACK_RADIUS);
  unit.attackCollider->SetCenter(ATTACK_CENTER).SetTrigger(true).SetEnabled(false);

  unit.particleContainer = body.AddChild("Effects");
  // These two fields get the builder functions themselves, to be called later; the dust trail is
  // built at once.
  unit.particleSetMoxtar = BuildParticleSetMoxtar;
  unit.particleSetHuman = BuildParticleSetHuman;
  unit.dustTrailParticle = AddEffect(*unit.particleContainer, "Particles/Unit/DustTrail");
}

void AddMinimapIcon(Node& root, UnitController& unit) {
  Node& node = root.AddChild("MinimapIcon");
  node.SetLayer(layer::MINIMAP);
  node.SetLocalPosition(UP * MAP_ICON_HEIGHT);
  node.Add<Replay::ReplayEntity>().SetEnabled(false);

  unit.minimapIcon = node.Add<SpriteRenderer>();
  unit.minimapIcon->facesViewer = true;
  unit.minimapIcon->pixelsPerUnit = MAP_ICON_PIXELS_PER_UNIT;
  unit.minimapIconMoxtar = LoadSprite("Sprites/Hud/map_moxtar");
  unit.minimapIconHuman = LoadSprite("Sprites/Hud/map_human");
}

Camera& AddResultCamera(Node& root) {
  Node& node = root.AddChild("ResultCamera");
  // Switched off before the camera is added, so that the camera is not active even while it is
  // being set up.
  node.SetActive(false);
  node.SetLocalPosition(RESULT_CAMERA_POSITION);
  return AddStageCamera(node);
}

}  // namespace

void BuildUnitFrame(Node& root, UnitController& unit) {
  unit.rigidbody = root.Add<RigidBody>(MASS).KeepUpright();
  AddBody(root, unit);
  unit.attackAnimator = AddLungeAnimator(root.AddChild("Lunge"), *unit.rigidbody);
  AddMinimapIcon(root, unit);
  unit.resultCamera = AddResultCamera(root);
  unit.jumpPointerTemplate = BuildJumpPointer;
}

Camera& AddStageCamera(Node& node) {
  node.SetTag("MainCamera");
  auto& camera = node.Add<Camera>();
  // The mask is inverted: it names what is left out, so a layer added later is seen by these
  // cameras unless it is listed here.
  camera.cullingMask = ~MaskOf({layer::INVISIBLE_UNIT, layer::MINIMAP});
  return camera;
}

}  // namespace qb
