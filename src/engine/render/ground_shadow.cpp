#include "engine/render/ground_shadow.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace qb {
namespace {

constexpr int SHADOW_ORDER = -1000;  // Under every other painter.
constexpr Color SHADOW_COLOR = Color::Hex(0x1C1640);
constexpr int SEGMENTS = 16;
constexpr float CORE = 0.65f;         // The share of the radius inside which the shadow is even.
constexpr float LIFT = 0.04f;         // Keeps it clear of the ground.
constexpr float PROBE_HEIGHT = 0.5f;  // The ground is looked for from a little above, since feet may sink into it.
constexpr float PROBE_DEPTH = 100;
constexpr float MAX_HEIGHT = 30;  // From this high up it is at its smallest and faintest.

struct Ground {
  Vec3 point;
  Vec3 normal;
};

std::optional<Ground> FindGround(Vec3 from, LayerMask layers) {
  if (layers == 0) return Ground{from, UP};
  const auto hit = Physics::LinecastScenery(from + UP * PROBE_HEIGHT, from - UP * PROBE_DEPTH, layers);
  if (!hit) return std::nullopt;
  return Ground{hit->point, hit->normal};
}

void AddSoftDisc(DrawList& list, const Ground& ground, float radius, float opacity) {
  const Vec3 center = ground.point + ground.normal * LIFT;
  const Vec3 across = Normalized(Cross(ground.normal, FORWARD)) * radius;
  const Vec3 along = Cross(across, ground.normal);
  const Pixel inside = SHADOW_COLOR.WithAlpha(opacity), outside = SHADOW_COLOR.WithAlpha(0);

  std::vector<DrawVertex> points;
  std::vector<uint32_t> corners;
  for (uint32_t i = 0; i < SEGMENTS; ++i) {
    const float angle = 2 * PI * static_cast<float>(i) / SEGMENTS;
    const Vec3 spoke = across * std::cos(angle) + along * std::sin(angle);
    points.push_back({center + spoke * CORE, {}, inside});
    points.push_back({center + spoke, {}, outside});
    const uint32_t here = 2 * i, next = 2 * ((i + 1) % SEGMENTS);
    corners.insert(corners.end(), {2 * SEGMENTS, here, next, here, here + 1, next + 1, here, next + 1, next});
  }
  points.push_back({center, {}, inside});
  list.AddTriangles(nullptr, points, corners);
}

}  // namespace

GroundShadow::GroundShadow() { sortingOrder = SHADOW_ORDER; }

void GroundShadow::Paint(DrawList& list, const View& view) {
  const auto isViewer = [&](const Ref<Camera>& camera) { return camera == view.camera; };
  if (!view.camera || (!cameras.empty() && std::ranges::none_of(cameras, isViewer))) return;
  const Vec3 position = GetNode().Position();
  const std::optional<Ground> ground = FindGround(position, groundMask);
  if (!ground) return;
  const float strength = Lerp(1.0f, 0.4f, (position.y - ground->point.y) / MAX_HEIGHT);
  AddSoftDisc(list, *ground, radius * std::abs(GetNode().WorldScale().x) * strength, opacity * strength);
}

}  // namespace qb
