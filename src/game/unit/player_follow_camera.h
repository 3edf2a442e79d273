#pragma once

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

class Camera;
class PlayerCubeController;

// The match's one camera. It orbits behind the local unit, turns when the player drags, and leaves out the units that
// the other side has hidden. A hunter's is low and close, the survivor's high and far. Angles are in degrees.
class PlayerFollowCamera final : public Component {
 public:
  // Takes up a role's pose behind `target`, or behind the present one when that is empty. Undoes any turning.
  void SetUp(bool asMoxtar, const Ref<Node>& target, bool isTechnicalFinish);
  void ResetCamera() { isTechnicalWinCamera = false; }

  // A role's pitch, distance and height for a unit of that scale. Both keep the yaw.
  void SetDistanceDefault(bool asMoxtar, float scale);
  void SetDistanceRate(float rate);  // further back and up

  // Whether the hidden units of the side opposite to that role are drawn.
  void NotViewHideUnit(bool asMoxtar);
  void ViewHideUnit(bool asMoxtar);

  void Shake(float duration, float magnitude, float speed);

  // 0 to 180, between the x axis and the way from one screen point to the other.
  static float GetAim(Vec2 from, Vec2 to);

  Camera& GetCamera() const { return *camera; }

  Ref<Camera> camera;
  Ref<ui::Box> trigger;          // dragging on it turns the camera
  Ref<Node> player;              // what it follows
  Quat hRotation = NO_ROTATION;  // the yaw, which also turns the stick's input
  Quat vRotation = NO_ROTATION;  // the pitch
  bool isCameraStop = false;     // dragging is ignored

  // The height of the point that it looks at, by role.
  float cameraAngleMoxtarY = 3;
  float cameraAngleHumanY = 8;
  // The field of view at rest, while a hunter runs, and with camera effects off.
  float FoV = 65;
  float MovedFoV = 74;
  float NonEffectFoV = 65;
  float FoVAttenRate = 3;

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDrag(const ui::Touch& touch);

  void TakePose(bool asMoxtar);
  void LimitPitch(bool asMoxtar);
  void ListenToTrigger();
  void ApplyRotation();

  Ref<PlayerCubeController> playerCubeController;
  Event<const ui::Touch&>::Id dragSubscription = 0;
  bool isSetUped = false;
  bool isMoxtar = false;
  bool isTechnicalWinCamera = false;

  float cameraDistanceMoxtar = 7.5f;
  float cameraDistanceSurvivor = 12;
  float distance = 0;
  float cameraAngleY = 0;
  float angleLimitYMin = 40;
  float angleLimitYMax = 40;
  float turnSpeed = 0.35f;  // degrees for each pixel dragged

  float shakeTimer = 0;  // seconds left
  float shakeMagnitude = 0;
  float shakeSpeed = 0;
  RandomStream jitter;
};

}  // namespace qb
