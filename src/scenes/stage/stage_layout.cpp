/*
 * Reads a stage file into a StageLayout, with every pattern turned into spots and polygons.
 * LayoutReader goes through the file in a fixed order: kinds, ground, treasures, points and then
 * placed props. Along the way it collects claims, the polygons that later scatters must keep clear
 * of, so what is read earlier has the first pick of the room. Props point to their kinds, which
 * therefore live in a container that never moves them.
 */
#include "scenes/stage/stage_layout.h"

#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"

namespace qb {
namespace {

using BreakType = BreakableObjectController::BreakType;

// Treasures take these in the order of their markers, so a stage can have no more markers than
// there are colours.
constexpr const char* TREASURE_COLORS[] = {Define::TREASURE_COLOR_0, Define::TREASURE_COLOR_1, Define::TREASURE_COLOR_2,
                                           Define::TREASURE_COLOR_3, Define::TREASURE_COLOR_4};
const std::map<std::string, BreakType> BREAK_TYPES{
    {"topples", BreakType::None}, {"crushes", BreakType::Crush}, {"explodes", BreakType::Exprosive}};

constexpr float SUN_STRENGTH = 1.06f;  // makes up for the ground patterns, which can only darken
constexpr int ROUND_SOLID_SIDES = 12;
constexpr int PATH_STEPS = 3;
constexpr float DEFAULT_EDGE_WIDTH = 0.6f;
constexpr float TREASURE_ROOM = 6;
constexpr float TREASURE_RING_RADIUS = 4.4f;
constexpr float TREASURE_RING_WIDTH = 0.9f;
constexpr float POINT_ROOM = 1;

// Larger circles get more sides, though fewer for their size: a radius of 4 gives 16, and a radius
// of 100 gives 56, cut to 48.
int SidesFor(float radius) { return Clamp(RoundToInt(5 * std::sqrt(radius) + 6), 6, 48); }

// The band between the two sides of a path.
Polygon Band(const std::vector<Vec2>& path, float width) {
  // Runs out along one side and back along the other, so that the outline doesn't cross itself.
  // For 3 points, corners 0, 1 and 2 lie on one side and 5, 4 and 3 opposite them.
  Polygon band(2 * path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction at a point runs from its neighbour before to its neighbour after, which shares
    // a bend between both legs. The ends use themselves in place of the missing neighbour.
    const Vec2 ahead = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
    const Vec2 aside = Vec2(ahead.y, -ahead.x) * (width / 2);
    band[i] = path[i] + aside;
    band[band.size() - 1 - i] = path[i] - aside;
  }
  return band;
}

// A ring, cut open at one place.
Polygon Hoop(float radius, float width) {
  const int sides = SidesFor(radius);
  Polygon hoop = OvalPolygon(Vec2(radius + width / 2), sides), inner = OvalPolygon(Vec2(radius - width / 2), sides);
  // The outer circle is closed, a seam leads to the inner one, and that is walked backwards. One
  // outline can thus describe a shape with a hole, which a Polygon has no other way to say.
  hoop.push_back(hoop.front());
  hoop.push_back(inner.front());
  hoop.insert(hoop.end(), inner.rbegin(), inner.rend());
  return hoop;
}

// The shape of a ground line, `swell` larger all round. `phase` decides where a disc bulges.
Polygon PatchShape(const Json& line, float swell, float phase) {
  // A swell of 0.6 makes a 10 by 6 rectangle 11.2 by 7.2, since it counts on both sides.
  if (line.contains("rect")) return RectPolygon(line["rect"].get<Vec2>() + 2 * swell);
  const float width = line.value("width", 1.0f) + 2 * swell;
  if (line.contains("loop")) return Hoop(line["loop"], width);
  if (line.contains("path")) return Band(SmoothPath(line["path"].get<std::vector<Vec2>>(), PATH_STEPS), width);

  const Vec2 radii = line.at("disc").get<Vec2>();
  // The sides are counted from the radii without the swell, so that a disc and its edge have
  // matching corners.
  Polygon disc = OvalPolygon(radii + swell, line.value("sides", SidesFor(std::max(radii.x, radii.y))));
  const float wobble = line.value("wobble", 0.0f);
  // Makes three bulges round the disc. A wobble of 0.1 moves corners to between 0.9 and 1.1 of
  // their distance from the middle.
  for (Vec2& corner : disc) corner *= 1 + wobble * std::sin(3 * std::atan2(corner.y, corner.x) + phase);
  return disc;
}

// Whether a point is inside a polygon or within `room` of it.
bool IsNear(const Polygon& polygon, Vec2 point, float room) {
  bool isInside = false;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    const Vec2 edge = to - from, offset = point - from;
    // Clamping keeps the nearest point on the edge itself and not on the line beyond its ends.
    // With a room of 0 this never holds, and only the inside counts.
    if (SqrLength(offset - edge * Clamp01(Dot(offset, edge) / SqrLength(edge))) < room * room) return true;
    // Counts the edges that a ray towards larger x crosses; an odd number means inside. Level
    // edges fail the first test, so there is no division by zero.
    if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) isInside = !isInside;
    from = to;
  }
  return isInside;
}

Sky ReadSky(const Json& json) {
  const Vec2 haze = json.at("haze").get<Vec2>();
  return {json.at("zenith"),
          json.at("horizon"),
          json.at("sun").get<Vec3>(),
          json.at("sunlight").get<Color>() * SUN_STRENGTH,
          json.at("shade"),
          haze.x,
          haze.y};
}

// A round solid is given as radius and height: [1.5, 4] becomes a block of 3 by 4 by 3, marked as
// round.
PropSolid ReadPropSolid(const Json& json) {
  const Vec2 center = json.value("at", Vec2(0));
  if (json.contains("box")) return {json["box"].get<Vec3>(), center};
  const Vec2 round = json.at("round").get<Vec2>();
  return {{2 * round.x, round.y, 2 * round.x}, center, true};
}

// Serves for one Read, since everything is appended to the layout. It keeps references to the file
// and the layout, which have to outlive it.
class LayoutReader {
 public:
  LayoutReader(const Json& file, StageLayout& layout) : file(file), layout(layout) {}

  void Read() {
    layout.id = file.at("id");
    // The id has to be read before this, and the map scale before the treasures, which divide by
    // it.
    layout.isSquare = GameDatas::GameStageDatas[layout.id].isSquare;
    layout.reach = file.at("reach");
    layout.mapScale = file.at("mapScale");
    layout.sky = ReadSky(file.at("sky"));
    // Kinds come first, because placed props look them up by name.
    for (const auto& [name, json] : file.at("props").items()) AddKind(name, json);

    for (const Json& line : file.at("ground")) AddCoats(line);
    // The treasures follow the ground, so that their rings are painted over it.
    for (const Vec2 marker : GameDatas::GameStageDatas[layout.id].miniMapTresurePositions) AddTreasure(marker);
    layout.hunters = ReadPoints("hunters");
    layout.survivors = ReadPoints("survivors");
    layout.bananas = ReadPoints("bananas");
    layout.escapes = ReadPoints("escapes");
    layout.corners = ReadPoints("corners");
    for (const Json& line : file.at("placed")) AddProps(line);
  }

 private:
  // The bounds are a quick test that spares most points the walk round the polygon.
  struct Claim {
    Polygon polygon;
    Rect bounds;
  };

  // Wraps one shape of the file in a small model description of its own, with the kind's palette.
  // Kinds can thus use the same shape in different colours.
  std::shared_ptr<const Model> BuildPiece(const std::string& piece, const Json& kind) const {
    const Json line{{"use", piece}, {"palette", kind.value("palette", Json::object())}};
    return std::make_shared<Model>(Model::FromJson(
        {{"import", file.at("import")}, {"material", file.at("material")}, {"shapes", Json::array({line})}}));
  }

  const PropKind& AddKind(const std::string& name, const Json& json) {
    // A deque leaves its elements in place when it grows at the end, so the pointers that props
    // hold to earlier kinds stay valid.
    PropKind& kind = layout.kinds.emplace_back(PropKind{name, BuildPiece(json.value("use", name), json)});
    if (json.contains("box") || json.contains("round")) kind.solid = ReadPropSolid(json);
    if (json.contains("map")) kind.mapColor = json["map"].get<Color>();
    if (json.contains("sign")) kind.sign = json["sign"].get<Vec3>();
    kind.isBush = json.value("bush", false);
    if (json.contains("breaks")) {
      if (!kind.solid) throw std::runtime_error(name + " breaks, and so has to be solid");
      kind.breakable = {BREAK_TYPES.at(json["breaks"])};
      // The shard takes the palette of the kind that it breaks from.
      if (kind.breakable->type == BreakType::Crush) kind.breakable->shard = BuildPiece(json.at("shard"), json);
    }
    return kind;
  }

  // Each line draws from a stream of its own, so that adding one moves nothing that it does not crowd.
  static RandomStream StreamOf(const Json& line) {
    // The seed is a hash of the line's text: "ab" gives 97 * 31 + 98 = 3105. A stage comes out the
    // same at each load, but changing anything in a line deals its spots anew.
    const std::string text = WriteJson(line);
    return RandomStream(std::accumulate(text.begin(), text.end(), uint64_t{0},
                                        [](uint64_t hash, uint8_t letter) { return hash * 31 + letter; }));
  }

  // Tests against the claims made so far. The spots of one line are all worked out before any of
  // them is claimed.
  std::vector<Spot> SpotsOf(const Json& line, RandomStream& random) const {
    return ReadSpots(line, random, [&](Vec2 point, float room) {
      return std::ranges::none_of(claims, [&](const Claim& claim) {
        return Rect{claim.bounds.min - room, claim.bounds.max + room}.Contains(point) &&
               IsNear(claim.polygon, point, room);
      });
    });
  }

  static Polygon Placed(Polygon polygon, const Spot& spot) {
    for (Vec2& corner : polygon) corner = spot.ToStage(corner);
    return polygon;
  }

  void KeepFree(Polygon polygon) {
    Rect bounds{polygon.front(), polygon.front()};
    // The bounds are worked out before the polygon is moved into the claim.
    for (const Vec2 corner : polygon) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    claims.push_back({std::move(polygon), bounds});
  }

  // A line that joins the one before adds to its two coats, so that no edge runs across where they meet.
  void AddCoats(const Json& line) {
    // A joining line keeps the colours, pattern and swamp of the pair before it and ignores its
    // own. The first ground line has no pair to join.
    if (!line.value("joins", false)) {
      const std::string pattern = line.value("pattern", "plain");
      layout.ground.push_back({{}, line.value("edge", colors::CLEAR), pattern});
      layout.ground.push_back({{}, line.at("color"), pattern, line.value("swamp", false)});
    }
    // The references are taken after both coats are added, as growing the vector would leave them
    // dangling. The edge is the earlier of the two and so lies underneath.
    Coat &edge = At(layout.ground, Count(layout.ground) - 2), &coat = layout.ground.back();
    RandomStream random = StreamOf(line);
    for (const Spot& spot : SpotsOf(line, random)) {
      // The coat and its edge share the phase, or their bulges would not line up.
      const float phase = random.Range(0.0f, 2 * PI);
      const float edgeWidth = line.value("edgeWidth", DEFAULT_EDGE_WIDTH);
      coat.patches.push_back(Placed(PatchShape(line, 0, phase), spot));
      if (edge.color.a > 0) edge.patches.push_back(Placed(PatchShape(line, edgeWidth, phase), spot));
      // Ordinary ground claims nothing, so scatters may use it.
      if (coat.isSwamp || line.value("open", false)) KeepFree(coat.patches.back());
    }
  }

  // It stands under its marker on the minimap, in a ring and before a landmark of its colour.
  void AddTreasure(Vec2 marker) {
    const char* color = At(TREASURE_COLORS, Count(layout.treasures));
    // With a map scale of 3, a marker at (60, -30) stands for the place (20, -10). The spot looks
    // towards the stage's centre.
    const Vec2 place = marker / layout.mapScale;
    const Spot& spot = layout.treasures.emplace_back(Spot{{place.x, 0, place.y}, YawOf(-place)});
    layout.ground.push_back(
        {{Placed(Hoop(TREASURE_RING_RADIUS, TREASURE_RING_WIDTH), spot)}, *Color::Parse(color), "plain"});
    KeepFree(Placed(RectPolygon(Vec2(2 * TREASURE_ROOM)), spot));

    // A copy, so that the file keeps its own colour. Each treasure adds a kind of its own, which
    // differs in the gem.
    Json landmark = file.at("landmark");
    landmark["palette"]["gem"] = color;
    AddProp({&AddKind("landmark", landmark), spot});
  }

  std::vector<Spot> ReadPoints(const char* key) {
    std::vector<Spot> points;
    for (const Json& line : file.at(key)) {
      RandomStream random = StreamOf(line);
      for (const Spot& spot : SpotsOf(line, random)) {
        points.push_back(spot);
        KeepFree(Placed(RectPolygon(Vec2(2 * POINT_ROOM)), spot));
      }
    }
    return points;
  }

  // A line that names several kinds takes them in turn.
  void AddProps(const Json& line) {
    const Json& named = line.at("prop");
    const auto names = named.is_array() ? named.get<std::vector<std::string>>() : std::vector{named.get<std::string>()};
    RandomStream random = StreamOf(line);
    size_t turn = 0;
    for (const Spot& spot : SpotsOf(line, random)) {
      // Two names over five spots go a, b, a, b, a. An empty list makes `at` throw instead of
      // dividing by zero.
      const std::string& name = names.at(turn++ % std::max<size_t>(names.size(), 1));
      const PropKind* kind = FindIf(layout.kinds, [&](const PropKind& known) { return known.name == name; });
      if (!kind) throw std::runtime_error("unknown prop \"" + name + "\"");
      AddProp({kind, spot});
    }
  }

  void AddProp(const Prop& prop) {
    (prop.kind->breakable ? layout.breakables : layout.scenery).push_back(prop);
    if (prop.kind->solid) KeepFree(Placed(prop.kind->solid->Footprint(), prop.spot));
    // The square is as wide as the bush reaches to one side. One that reaches 2 from its origin
    // claims just 1 each way, so scattered things may stand in its rim.
    if (prop.kind->isBush) KeepFree(Placed(RectPolygon(Vec2(prop.kind->model->extent.max.x)), prop.spot));
  }

  const Json& file;
  StageLayout& layout;
  std::vector<Claim> claims;
};

}  // namespace

// In the prop's own space; callers still have to place it with the spot.
Polygon PropSolid::Footprint() const {
  const Vec2 base{size.x, size.z};
  Polygon polygon = isRound ? OvalPolygon(base / 2.0f, ROUND_SOLID_SIDES) : RectPolygon(base);
  for (Vec2& corner : polygon) corner += center;
  return polygon;
}

// The layout is handed out only when ReadJson reports success; otherwise the result is null and
// what was read is dropped.
std::shared_ptr<StageLayout> StageLayout::Load(const std::string& name) {
  auto layout = std::make_shared<StageLayout>();
  const auto read = [&](const Json& file) { LayoutReader(file, *layout).Read(); };
  return Assets::ReadJson("stages/" + name + ".json", read) ? layout : nullptr;
}

// With a reach of 40, the point (30, 35) gives -5 on a square stage and about 6.1 on a round one.
float StageLayout::Overshoot(Vec2 point) const {
  return (isSquare ? std::max(std::abs(point.x), std::abs(point.y)) : Length(point)) - reach;
}

}  // namespace qb
