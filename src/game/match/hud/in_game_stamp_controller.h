#pragma once

#include "engine/base/color.h"
#include "engine/world/component.h"
#include "game/core/define_enums.h"

namespace qb {

class Camera;
class SpriteRenderer;

// The bubble that shows a stamp above a unit. Its node is active for just as long as a stamp shows.
class InGameStampController : public Component {
 public:
  // Larger from afar, and see-through from close by during play. An unknown id does nothing.
  void ActiveStampImage(Define::StampImageType stampId);

  Ref<Camera> playerFollowCamera;  // the one it faces; the unit sets it

  Ref<SpriteRenderer> stampBase;
  Ref<SpriteRenderer> stampSprite;
  float fadeDuration = 0.2f;
  float stampBaseScaleDefaultX = -2;  // mirrored, since facing the camera shows a sprite's back
  float stampBaseScaleDefaultY = 1.8f;
  Color baseColor;  // its alpha is the bubble's full opacity

 private:
  void OnFrame() override;

  void SuitDistance();
  Routine Show();
  void SetOpacity(float opacity);

  RoutineHandle showing;
};

}  // namespace qb
