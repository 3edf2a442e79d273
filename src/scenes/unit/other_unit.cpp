#include "scenes/unit/other_unit.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_player_name_controller.h"
#include "game/match/hud/in_game_stamp_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/remote/enemy_unit_animator_controller.h"
#include "scenes/unit/unit_frame.h"
#include "scenes/unit/unit_overheads.h"

namespace qb {
namespace {

// A sphere ahead of the hunter, so that it smashes what is in its way and ignores what it merely passes.
constexpr float SENSOR_RADIUS = 2.5f;
const Vec3 SENSOR_CENTER{0, 3, 3};

constexpr float NAME_TAG_HEIGHT = -1;  // at the feet, clear of the face and the stamp bubble

SphereCollider& AddSensor(Node& root, EnemyCubeController& unit) {
  Node& node = root.AddChild("Sensor");
  node.SetLayer(layer::SENSOR);
  node.Add<ChildColliderTriggerSensor>().enemyCubeController = unit;
  auto& sphere = node.Add<SphereCollider>(SENSOR_RADIUS);
  sphere.SetCenter(SENSOR_CENTER).SetTrigger(true).SetEnabled(false);
  return sphere;
}

}  // namespace

void BuildOtherUnit(Node& root) {
  root.SetName("OtherUnit");
  auto& unit = root.Add<EnemyCubeController>();
  BuildUnitFrame(root, unit);

  unit.agent = root.Add<NavAgent>();
  unit.agent->SetEnabled(false);
  unit.sensorCollider = AddSensor(root, unit);

  unit.unitCollider = unit.unitBody->Add<CapsuleCollider>();
  unit.unitCollider->SetTrigger(true);
  unit.unitBody->Add<ChildColliderTriggerEnemy>().enemyCubeController = unit;
  unit.attackCollider->GetNode().Add<ChildColliderTriggerEnemy>().enemyCubeController = unit;

  auto& sink = unit.attackAnimator->GetNode().Add<EnemyUnitAnimatorController>();
  sink.enemyCubeController = unit;
  sink.mainUnitAnimator = unit.attackAnimator;

  unit.inGameStampController = AddStampBubble(root, OVERHEAD_HEIGHT);
  unit.inGamePlayerNameController = AddNameTag(root, NAME_TAG_HEIGHT);
}

}  // namespace qb
