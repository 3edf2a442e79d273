// The ways in which a line of a stage file says where: lists, rows, rings and scatters.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/json_fwd.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace qb {

class Node;

// A place on a stage. Points on the ground are (x, z).
struct Spot {
  Vec2 Ground() const { return {position.x, position.z}; }
  Vec2 ToStage(Vec2 local) const;
  Node& AddNode(Node& parent, std::string name) const;

  Vec3 position{0};
  float yaw = 0;
  Vec3 scale{1};
};

// The yaw that looks along a direction on the ground.
float YawOf(Vec2 direction);

// Whether a scatter may use a point, given the room that it wants around it.
using RoomTest = std::function<bool(Vec2 point, float room)>;

// A line that says nothing of where gives one spot at the origin.
std::vector<Spot> ReadSpots(const Json& line, RandomStream& random, const RoomTest& hasRoom);

}  // namespace qb
