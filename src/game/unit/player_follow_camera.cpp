/*
 * Keeps the camera behind a unit, looking at it from a pitch and distance that depend on the role.
 * SetUp must come first, as it supplies the unit, the pose, the pitch limits and the drag
 * listener. Yaw and pitch are held apart in hRotation and vRotation, which drags and distance
 * changes alter before ApplyRotation joins them. OnFrame adjusts the field of view, and
 * OnLateFrame derives the position from the resulting direction. The technical finish is a special
 * case that keeps its height and only tilts to follow the unit.
 */
#include "game/unit/player_follow_camera.h"

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "game/core/layers.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

constexpr float HUNTER_PITCH = 33;
constexpr float SURVIVOR_PITCH = 42;
constexpr float TECHNICAL_FINISH_PITCH = 32;
constexpr float TECHNICAL_FINISH_DISTANCE = 14;

// What one unit of `SetDistanceRate` adds.
constexpr float DISTANCE_PER_RATE = 3.3f;
constexpr float PITCH_PER_RATE = 3.5f;

// A drag tilts more gently than it turns, and only when a larger step would stay within the limits too.
constexpr float TILT_STEP = -0.5f;
// Larger than the real step, so a tilt is refused a little before the limit is reached.
constexpr float TILT_PROBE = -0.7f;

Quat Pitch(float degrees) { return Euler(degrees, 0, 0); }
Quat Yaw(float degrees) { return Euler(0, degrees, 0); }

// A hunter's opponents are the humans, and a survivor's are the hunters, so the flag names the
// viewer and not the layer.
LayerMask HiddenOpponentsOf(bool asMoxtar) {
  return LayerBit(layer::FromName(asMoxtar ? "HideUnitHuman" : "HideUnitMoxtar"));
}

bool AreEffectsOff() { return PlayerDataManager::Instance()->isDisableCameraEffect; }

}  // namespace

void PlayerFollowCamera::SetUp(bool asMoxtar, const Ref<Node>& target, bool isTechnicalFinish) {
  isSetUped = true;
  isMoxtar = asMoxtar;
  isTechnicalWinCamera = isTechnicalFinish;
  // Without a target the earlier unit is kept, so the first call must bring one: its angles are
  // read below.
  if (target) {
    player = target;
    // The target may lack this component, which is why OnFrame tests for it before reading
    // isMoving.
    playerCubeController = target->Get<PlayerCubeController>();
  }

  // The technical finish starts from the survivor's pose and limits even for a hunter, and then
  // replaces the pitch, distance and height.
  const bool takesHunterPose = asMoxtar && !isTechnicalFinish;
  TakePose(takesHunterPose);
  LimitPitch(takesHunterPose);
  if (isTechnicalFinish) {
    vRotation = Pitch(TECHNICAL_FINISH_PITCH);
    distance = TECHNICAL_FINISH_DISTANCE;
    cameraAngleY = 0;
  }
  hRotation = Yaw(player->EulerAngles().y);
  ApplyRotation();
  // The position is set at once because OnLateFrame takes the height from the rig in this mode and
  // would otherwise keep an old one.
  if (isTechnicalFinish) GetNode().SetPosition(player->Position() - GetNode().Forward() * distance);

  // With effects off, OnFrame leaves the field of view alone, so this value stays.
  if (AreEffectsOff()) camera->fieldOfView = NonEffectFoV;
  ListenToTrigger();
  turnSpeed = PlayerDataManager::Instance()->GetScrollSensitive();
}

void PlayerFollowCamera::SetDistanceDefault(bool asMoxtar, float scale) {
  TakePose(asMoxtar);
  if (asMoxtar) LimitPitch(asMoxtar);
  // A scale of 1 means the plain pose and adds nothing. Any other value is used whole as the rate,
  // so 2 adds 6.6 to the distance.
  if (scale != 1) SetDistanceRate(scale);
}

// Adds to the current pose, so calls accumulate until TakePose resets it. A rate of 2 moves the
// camera 6.6 further away and tilts it by 7 degrees, and -2 undoes that.
void PlayerFollowCamera::SetDistanceRate(float rate) {
  distance += rate * DISTANCE_PER_RATE;
  vRotation = vRotation * Pitch(rate * PITCH_PER_RATE);
  ApplyRotation();
}

void PlayerFollowCamera::NotViewHideUnit(bool asMoxtar) { camera->cullingMask &= ~HiddenOpponentsOf(asMoxtar); }

void PlayerFollowCamera::ViewHideUnit(bool asMoxtar) { camera->cullingMask |= HiddenOpponentsOf(asMoxtar); }

void PlayerFollowCamera::Shake(float duration, float magnitude, float speed) {
  shakeTimer = duration;
  shakeMagnitude = magnitude;
  shakeSpeed = speed;
}

// The angle has no sign: a drag to the right gives 0, one straight up or down 90, and one to the
// left 180.
float PlayerFollowCamera::GetAim(Vec2 from, Vec2 to) { return Angle(RIGHT, Vec3(to - from, 0)); }

void PlayerFollowCamera::OnFrame() {
  if (!player) return;

  if (isMoxtar && !AreEffectsOff()) {
    const bool isRunning = playerCubeController && playerCubeController->isMoving;
    camera->fieldOfView = Lerp(camera->fieldOfView, isRunning ? MovedFoV : FoV, Time::Delta() * FoVAttenRate);
  }
  if (isTechnicalWinCamera) {
    Vec3 angles = GetNode().EulerAngles();
    // Only the pitch is taken from the direction to the unit, so the yaw stays as it was.
    angles.x = EulerAngles(LookRotation(player->Position() - GetNode().Position())).x;
    GetNode().SetRotation(Euler(angles));
  }
}

void PlayerFollowCamera::OnLateFrame() {
  if (!player) return;

  Node& rig = GetNode();
  Vec3 goal = player->Position() + UP * cameraAngleY - rig.Forward() * distance;
  if (shakeTimer > 0) {
    const Vec3 jolt{jitter.Range(-1.0f, 1.0f), jitter.Range(-1.0f, 1.0f), 0};
    // The rig eases towards a shaken goal instead of jumping there, so `shakeSpeed` sets how
    // closely it follows each jolt.
    rig.SetPosition(Lerp(rig.Position(), goal + jolt * shakeMagnitude, Time::Delta() * shakeSpeed));
    shakeTimer -= Time::Delta();
    return;
  }
  if (isTechnicalWinCamera) goal.y = rig.Position().y;
  rig.SetPosition(goal);
}

void PlayerFollowCamera::OnDrag(const ui::Touch& touch) {
  if (!isSetUped || isCameraStop) return;

  // Normalizing after each drag keeps rounding errors from building up in the rotation.
  hRotation = glm::normalize(hRotation * Yaw(touch.delta.x * turnSpeed));

  // Weighs the tilt by the direction of the whole drag since the press: 1 when vertical, 0 when
  // level and 0.5 at 45 degrees. A mostly sideways drag thus hardly tilts the view.
  const float steepness = (90 - std::abs(90 - GetAim(touch.pressPosition, touch.position))) / 90;
  const float tilt = steepness * touch.delta.y * turnSpeed;
  // From a pitch of 42, a tilt of 10 tests 35 but turns only to 37. If 35 is outside the limits,
  // the pitch stays at 42 while the yaw still turns.
  const float probe = EulerAngles(vRotation * Pitch(tilt * TILT_PROBE)).x;
  if (probe >= angleLimitYMin && probe <= angleLimitYMax)
    vRotation = glm::normalize(vRotation * Pitch(tilt * TILT_STEP));
  ApplyRotation();
}

// Drops any distance and tilt added before. The rig turns only when ApplyRotation is called
// afterwards.
void PlayerFollowCamera::TakePose(bool asMoxtar) {
  vRotation = Pitch(asMoxtar ? HUNTER_PITCH : SURVIVOR_PITCH);
  distance = asMoxtar ? cameraDistanceMoxtar : cameraDistanceSurvivor;
  cameraAngleY = asMoxtar ? cameraAngleMoxtarY : cameraAngleHumanY;
  // The viewer sees the hidden units of its own side and not those of the other.
  ViewHideUnit(!asMoxtar);
  NotViewHideUnit(asMoxtar);
}

void PlayerFollowCamera::LimitPitch(bool asMoxtar) {
  using namespace Define;
  angleLimitYMin = asMoxtar ? CAMERA_ANGLE_LIMIT_Y_MIN_MOXTAR : CAMERA_ANGLE_LIMIT_Y_MIN_HUMAN;
  angleLimitYMax = asMoxtar ? CAMERA_ANGLE_LIMIT_Y_MAX_MOXTAR : CAMERA_ANGLE_LIMIT_Y_MAX_HUMAN;
}

void PlayerFollowCamera::ListenToTrigger() {
  if (!trigger) return;
  auto& moves = trigger->Drags().move;
  // The old subscription goes first, so that a repeated SetUp does not turn the camera twice for
  // each drag.
  moves.Remove(dragSubscription);
  dragSubscription = moves.Add(*this, &PlayerFollowCamera::OnDrag);
}

// With the yaw on the left, the pitch acts about the turned rig's own side axis, so the horizon
// stays level.
void PlayerFollowCamera::ApplyRotation() { GetNode().SetRotation(hRotation * vRotation); }

}  // namespace qb
