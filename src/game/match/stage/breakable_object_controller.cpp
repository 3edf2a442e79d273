/*
 * Turns a piece of cover into debris. Break is the single way in: it marks the object broken,
 * opens the path for navigation, and then either swaps the object for pooled pieces or lets
 * physics take it while a routine counts down to its removal. Apart from that, OnFrame tints the
 * object in pulses while the local unit is near, once the match has started.
 */
#include "game/match/stage/breakable_object_controller.h"

#include "engine/base/lists.h"
#include "engine/nav/nav_volume.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/resources.h"
#include "game/core/layers.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/breakable_object_broken_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/player_follow_camera.h"

namespace qb {
namespace {

constexpr float PUSHABLE_TIME = 0.5f;
constexpr float LYING_TIME = 2;
constexpr float SINKING_TIME = 1;
constexpr float THROWN_TIME = 0.2f;
constexpr float FUSE_TIME = 2;
constexpr float SHAKE_RANGE = 30;

// Empty as long as no local seat is set, and both callers then do nothing.
Ref<Node> LocalUnit(const InGameManager& match) { return match.myUnit ? match.myUnit->playerUnit : nullptr; }

// Full strength at the blast, and half at the end of its range.
void ShakeNearbyCamera(Vec3 blast) {
  const InGameManager& match = *InGameManager::Instance();
  const Ref<Node> unit = LocalUnit(match);
  if (!unit) return;
  const float distance = Distance(unit->Position(), blast);
  if (distance > SHAKE_RANGE) return;
  // At a distance of 20 this is (30 - 10) / 30, or two thirds, which gives a shake of about 0.13
  // seconds, magnitude 0.1 and speed 30.
  const float strength = (SHAKE_RANGE - 0.5f * distance) / SHAKE_RANGE;
  match.playerFollowCamera->Shake(0.2f * strength, 0.15f * strength, 45 * strength);
}

}  // namespace

void BreakableObjectController::OnCreate() {
  const auto stage = InGameManager::Instance()->gameStageController;
  // The stage sets its mode before it builds its set of breakables, so the mode can be read here
  // already.
  const bool isNight = stage && stage->stageModeType == Define::StageModeType::night;
  // Alpha is put back to 1, so that dimming does not also make the object see-through.
  settingDefaultColor = isNight ? (defaultColor * NIGHT_BRIGHTNESS).WithAlpha(1) : defaultColor;
  render->OwnMaterial().color = settingDefaultColor;
}

// A pulse that has begun runs to its end, even when the unit walks away.
void BreakableObjectController::OnFrame() {
  const InGameManager& match = *InGameManager::Instance();
  if (!match.isStartGame || !render) return;
  // Taken once, on the first frame after the match starts, so a material or colour set up before
  // then becomes the base of the pulse.
  if (!restColor) restColor = render->materials.front()->color;
  const Ref<Node> unit = LocalUnit(match);
  if (!unit) return;
  // A `t` above 0 means that a pulse is under way, and only then is the distance ignored.
  if (t <= 0 && Distance(unit->Position(), GetNode().Position()) > showBreakableMarkDistance) return;
  if (!render->IsVisible()) return;

  t = Time::Now() - startTime;
  // This both ends a pulse and begins one. With a curve of 1 second, a start time of 0 and a clock
  // at 50, `t` is far past the end, so the pulse starts afresh from now. The 0 also brings back
  // the distance check on the next frame.
  if (t > intensity0.EndTime()) {
    t = 0;
    startTime = Time::Now();
  }
  const float blush = intensity0.Evaluate(t);
  // Taking away green and blue leaves red: white with a blush of 0.3 becomes (1, 0.7, 0.7).
  render->OwnMaterial().color = *restColor - Color{0, blush, blush, 0};
}

bool BreakableObjectController::Break() {
  // The first call wins. An object has several colliders that can each report the same crash, and
  // it must not burst twice.
  if (std::exchange(isBroken, true)) return false;
  for (const Ref<Collider>& collider : colliders) {
    collider->GetNode().SetTag(tag::BROKEN_OBJECT);
    collider->GetNode().SetLayer(layer::BROKEN_OBJECT);
  }
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);

  if (breakType == BreakType::Crush) {
    Crush();
  } else {
    GetRigidbody()->SetKinematic(false);
    StartRoutine(breakType == BreakType::Exprosive ? Explode() : SinkAway());
  }
  return true;
}

void BreakableObjectController::Crush() {
  Node& node = GetNode();
  node.SetActive(false);
  GameStageController& stage = *InGameManager::Instance()->gameStageController;
  // The pieces are made under the stage's node, so they outlive this one. The pool poses them
  // before Spawn, which needs the pose for its directions.
  stage
      .LoadBreakableObjectPool(breakableObjectBrokenTemplate, breakableObjectId, node.Position(), node.Rotation(),
                               node.LocalScale())
      .Spawn(render->materials.front(), isSettingSpecialMaterial, settingDefaultColor);
  node.Destroy();
}

Routine BreakableObjectController::SinkAway() {
  co_await Seconds(PUSHABLE_TIME);
  GetNode().SetLayer(layer::NON_COLLISION);
  for (const Ref<Collider>& collider : colliders) collider->GetNode().SetLayer(layer::NON_COLLISION);
  co_await Seconds(LYING_TIME);
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
  co_await Seconds(SINKING_TIME);
  GetNode().Destroy();
}

Routine BreakableObjectController::Explode() {
  co_await Seconds(THROWN_TIME);
  GetNode().SetLayer(layer::NON_COLLISION);
  co_await Seconds(FUSE_TIME);
  // The blast comes 2.2 seconds after the break, wherever the object has been thrown by then. The
  // fire is given no parent, so it burns on after the object is destroyed.
  const Vec3 position = GetNode().Position();
  if (const Template fire = Resources::LoadTemplate("Particles/CarExplosionFire")) {
    Node::Instantiate(fire, position, NO_ROTATION).Get<ParticleController>()->Play(0, /*selfDestroy=*/true);
  }
  ShakeNearbyCamera(position);
  GetNode().Destroy();
}

Ref<RigidBody> BreakableObjectController::GetRigidbody() const { return GetNode().Get<RigidBody>(); }

int BreakableObjectController::GetChangeObjectId(int stageId) const {
  // A stage without an entry is logged and gets 0, the first breakable disguise.
  if (HasIndex(changeObjectIds, stageId)) return changeObjectIds[stageId];
  Log::Error("存在しない破壊可能オブジェの変身IDが指定されている");
  return 0;
}

void BreakableObjectController::SetMaterial(std::shared_ptr<Material> material) {
  // Tells Crush that the pieces must take this material too. Setting it on the renderer directly
  // would leave them with their usual one.
  isSettingSpecialMaterial = true;
  render->SetMaterial(std::move(material));
}

void BreakableObjectController::SetDefaultColor() { render->OwnMaterial().color = defaultColor; }

void BreakableObjectController::EnableNavMeshObstacle() {
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

}  // namespace qb
