/*
 * Draws a layout as the text of an SVG picture for the minimap. Paint goes through the ground
 * coats, then the props that have a map colour and lie inside the boundary, and last the rim; what
 * is drawn later covers what came before. Each shape passes through Draw, which turns it into
 * picture coordinates and appends it to `body`, so a painter serves for one picture.
 */
#include "scenes/stage/stage_map.h"

#include <fmt/format.h>

#include "game/core/data/game_datas.h"

namespace qb {
namespace {

constexpr Color INK = Color::Hex(0x3B2418);
constexpr float PALENESS = 0.2f;  // of the ground, so that the icons stand out on it
constexpr float RIM_WIDTH = 5;    // in the picture's units
constexpr float PROP_LINE_WIDTH = 1.6f;
constexpr float LONGEST_EDGE = 6;  // in the world's
constexpr int RIM_SIDES = 72;

class MapPainter {
 public:
  explicit MapPainter(const StageLayout& layout)
      : layout(layout), size(GameDatas::GameStageDatas[layout.id].mapImageSize) {}

  std::string Paint() {
    const Polygon rim =
        layout.isSquare ? RectPolygon(Vec2(2 * layout.reach)) : OvalPolygon(Vec2(layout.reach), RIM_SIDES);
    for (const Coat& coat : layout.ground) {
      for (const Polygon& patch : coat.patches) Draw(patch, Lerp(coat.color, colors::WHITE, PALENESS).ToHex(), 0);
    }
    for (const Prop& prop : layout.scenery) {
      if (prop.kind->mapColor && layout.Overshoot(prop.spot.Ground()) < 0) DrawProp(prop);
    }
    Draw(rim, "none", RIM_WIDTH);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", size.x, size.y,
                       body);
  }

 private:
  void DrawProp(const Prop& prop) {
    const std::string fill = prop.kind->mapColor->ToHex();
    const auto draw = [&](const PropSolid& solid, float lineWidth) {
      Polygon outline = solid.Footprint();
      for (Vec2& corner : outline) corner = prop.spot.ToStage(corner);
      Draw(outline, fill, lineWidth);
    };
    // The bush is drawn first, so that a solid trunk shows on top of it.
    if (prop.kind->isBush) draw({prop.kind->model->extent.Size(), Vec2(0), true}, 0);
    if (prop.kind->solid) draw(*prop.kind->solid, PROP_LINE_WIDTH);
  }

  // What lies beyond the boundary is pulled onto it.
  Vec2 ToPicture(Vec2 point) const {
    // Leaves half the rim's width free at the border, or its line would be cut off. A 200 wide
    // picture with a scale of 2 holds at most (200 - 5) / 2 / 2 = 48.75, even if the stage reaches
    // 50.
    const float reach = std::min(layout.reach, (std::min(size.x, size.y) - RIM_WIDTH) / 2 / layout.mapScale);
    point = layout.isSquare ? glm::clamp(point, -reach, reach) : ClampLength(point, reach);
    // The picture's y grows downwards, hence the minus. In that picture, the point (10, 20) lands
    // at (120, 60).
    return size / 2.0f + Vec2(point.x, -point.y) * layout.mapScale;
  }

  void Draw(const Polygon& polygon, std::string_view fill, float lineWidth) {
    body += "<polygon points=\"";
    // Starting from the last corner closes the outline.
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
      // Long edges are cut up because ToPicture may bend them: with just the ends pulled onto a
      // round rim, the edge would cut straight across the stage. One 15 long gets 3 steps of 5,
      // and one without length adds no point.
      const float steps = std::ceil(Distance(from, to) / LONGEST_EDGE);
      for (float step = 1; step <= steps; ++step) {
        const Vec2 point = ToPicture(Lerp(from, to, step / steps));
        body += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
      }
      from = to;
    }
    body += fmt::format(R"(" fill="{}" stroke="{}" stroke-width="{}" stroke-linejoin="round"/>)", fill,
                        lineWidth > 0 ? INK.ToHex() : "none", lineWidth);
  }

  const StageLayout& layout;
  Vec2 size;
  std::string body;
};

}  // namespace

std::string DrawStageMap(const StageLayout& layout) { return MapPainter(layout).Paint(); }

}  // namespace qb
