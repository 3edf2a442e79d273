// The home screen's backdrop. It is laid out from the screen's centre, where the carousel stands.
#include <cmath>

#include "scenes/home/top_panel.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

constexpr float HORIZON = 20;
const Vec2 MEADOW_SIZE{2900, 1160};  // Covers a screen of 21:9, and one of 4:3.
constexpr float MEADOW_TOP = 290;
constexpr float CLOUD_LAP = 3400;  // A cloud leaves the widest screen before it starts again.

struct Cloud {
  Vec2 start;
  float scale;
  float speed;
};

constexpr Cloud CLOUDS[] = {{{-620, 370}, 1, 16},
                            {{560, 330}, 0.7f, 10},
                            {{-1300, 280}, 0.55f, 8},
                            {{1150, 470}, 1.1f, 19},
                            {{80, 700}, 0.9f, 13}};

ui::Flourish Drift(const Cloud& cloud) {
  return [cloud](float seconds) {
    return ui::Look{.offset = {std::remainder(cloud.start.x + cloud.speed * seconds, CLOUD_LAP), 0}};
  };
}

ui::Flourish Sway(float period) {
  return [period](float seconds) { return ui::Look{.turn = 1.1f * std::sin(2 * PI * seconds / period)}; };
}

// A negative width leans it to the left.
void Palm(ui::Box& meadow, Vec2 foot, Vec2 scale, float period) {
  auto& root = Area(meadow, "Palm", {0, 0}).At(foot).With(Sway(period));
  auto& tree = Picture(root, "Tree", "Sprites/Home/palm").At(Anchor::Bottom, {70 * scale.x, 0});
  tree.GetNode().SetLocalScale({scale.x, scale.y, 1});
}

}  // namespace

void BuildMeadow(ui::Box& screen) {
  auto& meadow = Group(screen, "Meadow");
  auto& sky = Picture(meadow, "Sky", "Sprites/Home/sky");
  sky.SetAnchors({0, 0.5f}, {1, 1});
  sky.Sized({0, 0}).At({0, HORIZON / 2});
  for (const Cloud& cloud : CLOUDS) {
    auto& picture = Picture(meadow, "Cloud", "Sprites/Home/cloud");
    picture.Sized(picture.GetSprite()->Size() * cloud.scale).At({0, cloud.start.y}).With(Drift(cloud));
  }
  auto& ground = Picture(meadow, "Ground", "Sprites/Home/meadow");
  ground.Sized(MEADOW_SIZE).At({0, MEADOW_TOP - MEADOW_SIZE.y / 2});

  Palm(meadow, {-760, -84}, {0.5f, 0.5f}, 4.1f);
  Palm(meadow, {740, -84}, {-0.56f, 0.56f}, 4.7f);
  Palm(meadow, {-1130, -110}, {0.86f, 0.86f}, 5.3f);
  Palm(meadow, {1130, -110}, {-0.8f, 0.8f}, 5.9f);
}

}  // namespace qb
