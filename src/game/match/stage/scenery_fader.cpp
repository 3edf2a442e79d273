#include "game/match/stage/scenery_fader.h"

#include "engine/render/camera.h"
#include "engine/world/screen.h"
#include "game/match/in_game_manager.h"
#include "game/unit/player_follow_camera.h"

namespace qb {
namespace {

constexpr float GLASS_OPACITY = 0.22f;
constexpr float FADE_RATE = 6;     // of full opacity, a second
constexpr float MARGIN = 0.8f;     // so that it is clear before the camera gets there
constexpr float CHEST_HEIGHT = 2;  // of the unit
// In play the line of sight stops short of the unit, since what it stands beside hides nothing.
constexpr float SIGHT_SHARE_IN_PLAY = 0.6f;
constexpr float SIGHT_STEPS = 4;

bool IsInTheWay(const Extent& prop, Vec3 from, Vec3 to) {
  for (float step = 0; step <= SIGHT_STEPS; ++step) {
    const Vec3 point = Lerp(from, to, step / SIGHT_STEPS);
    if (glm::clamp(point, prop.min - MARGIN, prop.max + MARGIN) == point) return true;
  }
  return false;
}

}  // namespace

void SceneryFader::Watch(Obstacle obstacle) {
  std::shared_ptr<Material> solid = obstacle.renderer->materials.front();
  obstacles.push_back({std::move(obstacle), std::move(solid)});
}

void SceneryFader::OnLateFrame() {
  const InGameManager& match = *InGameManager::Instance();
  const PlayerFollowCamera& camera = *match.playerFollowCamera;
  if (!Screen::IsWatched() || !camera.player) return;
  const Vec3 eye = camera.GetNode().Position();
  const Vec3 chest = camera.player->Position() + UP * CHEST_HEIGHT;
  const Vec3 end = match.isEndGame ? chest : Lerp(eye, chest, SIGHT_SHARE_IN_PLAY);
  const auto hides = [&](const Extent& prop) { return camera.GetCamera().IsEnabled() && IsInTheWay(prop, eye, end); };
  for (Watched& obstacle : obstacles) Fade(obstacle, std::ranges::any_of(obstacle.props, hides) ? GLASS_OPACITY : 1);
}

void SceneryFader::Fade(Watched& obstacle, float goal) {
  if (obstacle.opacity == goal) return;
  obstacle.opacity = MoveTowards(obstacle.opacity, goal, FADE_RATE * Time::Delta());
  if (obstacle.opacity == 1) return obstacle.renderer->SetMaterial(obstacle.solid);
  Material& glass = obstacle.renderer->OwnMaterial();
  glass.alpha = obstacle.opacity;
  glass.outlineWidth = 0;
}

}  // namespace qb
