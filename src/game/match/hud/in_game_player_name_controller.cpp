/*
 * Shows a shortened name, turns the tag to the camera each frame and, on request, narrows it away
 * over fadeDuration.
 */
#include "game/match/hud/in_game_player_name_controller.h"

#include "engine/base/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/world/world.h"
#include "game/match/hud/face_camera.h"

namespace qb {
namespace {

constexpr int MAX_NAME_LENGTH = 12;

}  // namespace

void InGamePlayerNameController::OnFrame() { FaceCamera(*nameBase, playerFollowCamera); }

void InGamePlayerNameController::ActivePlayerName(const std::string& name) {
  text->SetText(text::Cut(name, 0, MAX_NAME_LENGTH));
  GetNode().SetActive(true);
}

void InGamePlayerNameController::FadeOut() { StartRoutine(Narrow()); }

Routine InGamePlayerNameController::Narrow() {
  for (float share = 1; share > 0;) {
    co_await NextStep();
    share -= Time::STEP / fadeDuration;
    // The width is held at zero or above, since the last step can overshoot and a negative scale
    // would mirror the tag.
    nameBase->SetLocalScale(GetNode().LocalScale() * Vec3(std::max(share, 0.f), 1, 1));
  }
  GetNode().SetActive(false);
  canvas->SetEnabled(false);
}

}  // namespace qb
