/*
 * Works out the spots that a line of a stage file describes. ReadSpots has Arrange choose a
 * pattern by the key that the line holds, then lays down copies of it turned about the stage's
 * origin, and Vary shifts each spot by chance. All draws come from the one stream passed in, so
 * their order is part of the result: moving a draw changes the stage.
 */
#include "scenes/stage/spots.h"

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/world/node.h"

namespace qb {
namespace {

constexpr int TRIES_FOR_EACH = 30;
constexpr float DEFAULT_ROOM = 2;

// Turns from the second axis towards the first, as YawOf measures: (0, 1) turned by 90 becomes (1,
// 0).
Vec2 Turned(Vec2 point, float yaw) {
  const float sine = std::sin(Radians(yaw)), cosine = std::cos(Radians(yaw));
  return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

Spot SpotAt(Vec2 point, float yaw) { return {{point.x, 0, point.y}, yaw}; }

std::vector<Spot> Listed(const Json& points) {
  std::vector<Spot> spots;
  for (const Json& point : points) {
    // A third number is the yaw, so [4, 7, 90] looks along x and [4, 7] keeps a yaw of 0.
    spots.push_back(SpotAt(point.get<Vec2>(), point.size() > 2 ? point[2].get<float>() : 0));
  }
  return spots;
}

// Each leg is cut into even lengths with a spot in the middle of each, its x axis along the leg.
std::vector<Spot> Row(const Json& line) {
  const auto points = line["along"].get<std::vector<Vec2>>();
  const float every = line.at("every");
  std::vector<Spot> spots;
  for (int leg = 1; leg < Count(points); ++leg) {
    const Vec2 way = points[leg] - points[leg - 1];
    // A leg 9 long with a spot every 4 gives 2.25, so 2 spots, at 2.25 and 6.75. With "fit" they
    // are stretched to 9 / 2 / 4 = 1.125, which closes the gaps. Even the shortest leg gets one
    // spot.
    const float count = std::max(1.0f, std::round(Length(way) / every));
    for (float i = 0.5f; i < count; ++i) {
      Spot& spot = spots.emplace_back(SpotAt(points[leg - 1] + way * (i / count), YawOf(way) - 90));
      if (line.value("fit", false)) spot.scale.x = Length(way) / count / every;
    }
  }
  return spots;
}

// Facing the middle.
std::vector<Spot> Ring(const Json& line) {
  const Vec2 middle = line.value("around", Vec2(0)), arc = line.value("arc", Vec2(0, 360));
  const float count = line.at("count"), radius = line["ring"];
  std::vector<Spot> spots;
  // The half steps keep the first and last spots of a full circle apart: 4 of them stand at 45,
  // 135, 225 and 315.
  for (float i = 0.5f; i < count; ++i) {
    const float bearing = Lerp(arc.x, arc.y, i / count);
    spots.push_back(SpotAt(middle + Turned({0, radius}, bearing), bearing + 180));
  }
  return spots;
}

// Gives fewer than asked for when the room runs out.
std::vector<Spot> Scatter(const Json& line, RandomStream& random, const RoomTest& hasRoom) {
  const int count = line["scatter"];
  const Vec2 middle = line.value("around", Vec2(0)), within = line.at("within").get<Vec2>();
  const float room = line.value("room", DEFAULT_ROOM);
  std::vector<Spot> spots;
  // The tries are a common pool: 5 spots have 150 between them, and a crowded stage ends the loop
  // rather than hanging it.
  for (int tries = count * TRIES_FOR_EACH; tries > 0 && Count(spots) < count; --tries) {
    // The root of an even draw between the squares spreads points evenly over the area. Within 0
    // to 10, half of them land beyond 7.07; an even draw of the radius would crowd the middle.
    const float radius = std::sqrt(random.Range(within.x * within.x, within.y * within.y));
    const Vec2 point = middle + Turned({0, radius}, random.Range(0.0f, 360.0f));
    // These spots are not yet known to `hasRoom`, so they are kept apart here, each with its own
    // room.
    const auto crowds = [&](const Spot& other) { return Distance(other.Ground(), point) < 2 * room; };
    if (std::ranges::any_of(spots, crowds) || !hasRoom(point, room)) continue;
    spots.push_back(SpotAt(point, random.Range(0.0f, 360.0f)));
  }
  return spots;
}

// The first key found wins. Only a scatter asks for room; the other patterns go where they are
// told.
std::vector<Spot> Arrange(const Json& line, RandomStream& random, const RoomTest& hasRoom) {
  if (line.contains("at")) return Listed(line["at"]);
  if (line.contains("along")) return Row(line);
  if (line.contains("ring")) return Ring(line);
  if (line.contains("scatter")) return Scatter(line, random, hasRoom);
  return {Spot()};
}

void Vary(Spot& spot, const Json& line, RandomStream& random) {
  const Vec2 scale = line.value("scale", Vec2(1)), turn = line.value("turn", Vec2(0)), y = line.value("y", Vec2(0));
  const float jitter = line.value("jitter", 0.0f);
  spot.scale *= random.Range(scale.x, scale.y);
  spot.yaw += random.Range(turn.x, turn.y);
  // The jitter runs along the stage's axes, as the spot has already been turned.
  spot.position.x += random.Range(-jitter, jitter);
  spot.position.y += random.Range(y.x, y.y);
  spot.position.z += random.Range(-jitter, jitter);
}

}  // namespace

// Scales, turns and then moves, as the node does. At (10, 0) with a yaw of 90 and a scale of 2,
// the local point (0, 1) becomes (12, 0).
Vec2 Spot::ToStage(Vec2 local) const { return Ground() + Turned(local * Vec2(scale.x, scale.z), yaw); }

Node& Spot::AddNode(Node& parent, std::string name) const {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(position);
  node.SetLocalRotation(AngleAxis(yaw, UP));
  node.SetLocalScale(scale);
  return node;
}

float YawOf(Vec2 direction) { return Degrees(std::atan2(direction.x, direction.y)); }

std::vector<Spot> ReadSpots(const Json& line, RandomStream& random, const RoomTest& hasRoom) {
  const std::vector<Spot> pattern = Arrange(line, random, hasRoom);
  const float copies = line.value("copies", 1.0f);
  std::vector<Spot> spots;
  for (float copy = 0; copy < copies; ++copy) {
    const float yaw = 360 * copy / copies;
    for (const Spot& original : pattern) {
      // Three copies are turned by 0, 120 and 240. SpotAt starts with a plain scale, so the
      // pattern's own is put back before Vary multiplies it.
      Spot& spot = spots.emplace_back(SpotAt(Turned(original.Ground(), yaw), original.yaw + yaw));
      spot.scale = original.scale;
      Vary(spot, line, random);
    }
  }
  return spots;
}

}  // namespace qb
