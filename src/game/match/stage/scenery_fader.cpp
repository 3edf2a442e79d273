#include "game/match/stage/scenery_fader.h"

#include "engine/render/camera.h"
#include "engine/world/screen.h"
#include "game/match/in_game_manager.h"

namespace qb {
namespace {

constexpr float GLASS_OPACITY = 0.22f;
constexpr float FADE_RATE = 6;     // of full opacity, a second
constexpr float MARGIN = 0.8f;     // so that it is clear before the camera gets there
constexpr float CHEST_HEIGHT = 2;  // of the unit
// Shares of the way from the camera to the unit. They stop short, since what the unit stands beside hides nothing.
constexpr float SIGHT_POINTS[] = {0, 0.2f, 0.4f, 0.6f};

bool IsInside(const Extent& box, Vec3 point) { return glm::clamp(point, box.min, box.max) == point; }

}  // namespace

void SceneryFader::Watch(MeshRenderer& renderer) {
  const Extent extent = renderer.WorldExtent();
  props.push_back({renderer, renderer.materials.front(), {extent.min - MARGIN, extent.max + MARGIN}});
}

void SceneryFader::OnLateFrame() {
  if (!Screen::IsWatched()) return;
  const Ref<Camera> camera = Camera::Main();
  const Seat& seat = InGameManager::Instance()->myUnit;
  if (!camera || !seat || !seat->playerUnit) return;
  const Vec3 eye = camera->GetNode().Position();
  const Vec3 chest = seat->playerUnit->Position() + UP * CHEST_HEIGHT;
  for (Prop& prop : props) {
    const auto isHidden = [&](float share) { return IsInside(prop.reach, Lerp(eye, chest, share)); };
    Fade(prop, std::ranges::any_of(SIGHT_POINTS, isHidden) ? GLASS_OPACITY : 1);
  }
}

void SceneryFader::Fade(Prop& prop, float goal) {
  if (prop.opacity == goal) return;
  prop.opacity = MoveTowards(prop.opacity, goal, FADE_RATE * Time::Delta());
  if (prop.opacity == 1) return prop.renderer->SetMaterial(prop.solid);
  Material& glass = prop.renderer->OwnMaterial();
  glass.alpha = prop.opacity;
  glass.outlineWidth = 0;
}

}  // namespace qb
