/*
 * Shows a stamp in a bubble that faces the camera. A request picks the picture, sets size and full
 * opacity by distance, then starts a routine that fades the bubble in and out and hides the node.
 * Distance is measured once per stamp, so moving meanwhile changes nothing.
 */
#include "game/match/hud/in_game_stamp_controller.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/match/hud/face_camera.h"
#include "game/match/hud/stamp_controllers.h"
#include "game/match/in_game_manager.h"

namespace qb {
namespace {

struct Enlargement {
  float beyond;  // world units from the camera
  float factor;
};

constexpr Enlargement ENLARGEMENTS[] = {{60, 1.5f}, {70, 2}, {80, 2.5f}};
constexpr float IN_THE_WAY_DISTANCE = 25;
constexpr float IN_THE_WAY_OPACITY = 0.25f;

}  // namespace

void InGameStampController::OnFrame() { FaceCamera(GetNode(), playerFollowCamera); }

void InGameStampController::ActiveStampImage(Define::StampImageType stampId) {
  std::shared_ptr<Sprite> picture = StampSprite(static_cast<int>(stampId));
  if (!picture) return;
  GetNode().SetActive(true);
  SuitDistance();
  stampSprite->sprite = std::move(picture);
  stampSprite->SetEnabled(true);
  // A routine still running for the last stamp would hide the new one too early.
  showing.Stop();
  showing = StartRoutine(Show());
}

void InGameStampController::SuitDistance() {
  const float distance = Distance(GetNode().Position(), playerFollowCamera->GetNode().Position());
  float factor = 1;
  // The rows must stay in rising order, because the last one passed wins: at 75 units the factor
  // is 2.
  for (const Enlargement& row : ENLARGEMENTS) {
    if (distance > row.beyond) factor = row.factor;
  }
  stampBase->GetNode().SetLocalScale({stampBaseScaleDefaultX * factor, stampBaseScaleDefaultY * factor, 1});
  const bool isInTheWay = distance < IN_THE_WAY_DISTANCE && InGameManager::Instance()->IsStartGameTracker();
  baseColor.a = isInTheWay ? IN_THE_WAY_OPACITY : 1;
}

Routine InGameStampController::Show() {
  const float lifetime = Define::STAMP_LIFE_TIME + fadeDuration;
  for (float age = 0; age < lifetime; age += Time::Delta()) {
    // The nearer end of the lifetime sets the opacity. With a fade of 0.2, it is half at age 0.1
    // and again 0.1 before the end.
    SetOpacity(baseColor.a * Clamp01(std::min(age, lifetime - age) / fadeDuration));
    co_await NextFrame();
  }
  stampSprite->SetEnabled(false);
  GetNode().SetActive(false);
}

void InGameStampController::SetOpacity(float opacity) {
  stampBase->color = baseColor.WithAlpha(opacity);
  stampSprite->color = colors::WHITE.WithAlpha(opacity);
}

}  // namespace qb
