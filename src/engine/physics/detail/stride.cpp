#include "engine/physics/detail/stride.h"

#include <algorithm>

namespace qb::physics {
namespace {

constexpr btScalar WALKABLE_NORMAL_Y = 0.7;  // slopes of up to 45 degrees
constexpr btScalar SLACK = 0.01;
constexpr btScalar NO_DISTANCE = 1e-4;
constexpr btScalar EDGE_PROBE = 0.1;
constexpr btScalar LEAST_GROUND_REACH = 0.3;
constexpr int ROUNDS = 4;

btVector3 Up(btScalar height) { return {0, height, 0}; }
btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }
bool IsWalkable(const btVector3& normal) { return normal.y() >= WALKABLE_NORMAL_Y; }

}  // namespace

Stride::Stance Stride::Take(Stance stance, const btVector3& displacement) {
  PushOut(stance.center);
  Walk(stance, Level(displacement));
  if (displacement.y() <= 0) {
    Descend(stance, -displacement.y());
    return stance;
  }
  if (const auto ceiling = Advance(stance.center, Up(displacement.y()))) bumps.push_back(*ceiling);
  return {stance.center};
}

Figure Stride::At(const btVector3& center) const { return {capsule, btTransform(btMatrix3x3::getIdentity(), center)}; }

// A capsule that grew, turned about an offset centre or was put down by hand may start inside something.
void Stride::PushOut(btVector3& center) const {
  bool isClear = false;
  for (int round = 0; round < ROUNDS && !isClear; ++round) {
    isClear = true;
    for (const Obstacle& obstacle : obstacles) {
      if (obstacle.isLoose || !Intersect(At(center).Bounds(SKIN), obstacle.figure.Bounds())) continue;
      if (const auto gap = FindGap(At(center), obstacle.figure, SKIN - SLACK)) {
        center += gap->normal * (SKIN - gap->distance);
        isClear = false;
      }
    }
  }
}

// Moves straight on, as far as the first obstacle.
std::optional<Stride::Bump> Stride::Advance(btVector3& center, const btVector3& travel) const {
  btDbvtVolume swept = At(center).Bounds(SKIN);
  swept.SignedExpand(travel);
  std::optional<Bump> first;
  for (size_t i = 0; i < obstacles.size(); ++i) {
    if (!Intersect(swept, obstacles[i].figure.Bounds())) continue;
    const auto impact = Sweep(At(center), travel, obstacles[i].figure, SKIN);
    if (impact && (!first || impact->fraction < first->impact.fraction)) first = {i, *impact, travel.normalized()};
  }
  center += travel * (first ? first->impact.fraction : 1);
  return first;
}

// The round foot meets the edge of a step at a steep angle, so it is the surface behind the edge that decides.
bool Stride::IsFooting(const Bump& bump) const {
  const Impact& impact = bump.impact;
  if (IsWalkable(impact.normal)) return true;
  if (impact.normal.y() <= 0) return false;
  const btVector3 behind = impact.point - Level(impact.normal).normalized() * (EDGE_PROBE / 2);
  const auto top = CastLine(behind + Up(EDGE_PROBE), behind - Up(EDGE_PROBE), obstacles[bump.obstacle].figure);
  return top && IsWalkable(top->normal);
}

Stride::Stance Stride::StandOn(const btVector3& center, const Bump& ground) const {
  return {center, true, ground.impact.point.y() - (center.y() - halfHeight)};
}

// Follows slopes at full speed and glides along anything steeper. Tells whether a wall was in the way.
bool Stride::Slide(btVector3& center, btVector3 travel, std::vector<Bump>& met) const {
  const btVector3 wish = travel;
  bool isBlocked = false;
  for (int round = 0; round < ROUNDS && travel.length() > NO_DISTANCE && travel.dot(wish) > 0; ++round) {
    const auto bump = Advance(center, travel);
    if (!bump) break;
    met.push_back(*bump);
    const btVector3& normal = bump->impact.normal;
    travel = Level(travel) * (1 - bump->impact.fraction);
    if (IsWalkable(normal)) {
      travel.setY(-travel.dot(normal) / normal.y());
      continue;
    }
    isBlocked = true;
    const btVector3 wall = Level(normal).safeNormalize();
    travel -= wall * travel.dot(wall);
  }
  return isBlocked;
}

// Tries the way along the ground first and, when that is blocked, the same way lifted by the step offset.
void Stride::Walk(Stance& stance, const btVector3& travel) {
  const Stance start = stance;
  const bool isBlocked = Slide(stance.center, travel, bumps);
  if (!isBlocked || !start.isGrounded || stepOffset <= 0) return;

  btVector3 over = start.center;
  std::vector<Bump> met;
  Advance(over, Up(stepOffset));
  Slide(over, travel, met);
  if ((over - stance.center).dot(travel.normalized()) < NO_DISTANCE) return;
  const auto ground = Advance(over, Up(start.center.y() - over.y() - SLACK));
  const btScalar highestStep = start.center.y() - halfHeight + start.supportHeight + stepOffset + SLACK;
  if (!ground || ground->impact.point.y() > highestStep || !IsFooting(*ground)) return;
  stance = StandOn(over, *ground);
  bumps.insert(bumps.end(), met.begin(), met.end());
}

// A capsule that stood on the ground follows it down slopes and steps; any other falls by `drop` and no more.
void Stride::Descend(Stance& stance, btScalar drop) {
  const btScalar reach = stance.isGrounded ? std::max(stepOffset, LEAST_GROUND_REACH) + SLACK : SLACK;
  btVector3 below = stance.center;
  if (const auto ground = Advance(below, Up(-drop - reach)); ground && IsFooting(*ground)) {
    bumps.push_back(*ground);
    stance = StandOn(below, *ground);
    return;
  }

  const btScalar startHeight = stance.center.y();
  stance = {stance.center};
  btVector3 travel = Up(-drop);
  for (int round = 0; round < ROUNDS && travel.y() < -NO_DISTANCE; ++round) {
    const auto bump = Advance(stance.center, travel);
    if (!bump) return;
    bumps.push_back(*bump);
    if (IsFooting(*bump)) {
      stance = StandOn(stance.center, *bump);
      return;
    }
    travel *= 1 - bump->impact.fraction;
    travel -= bump->impact.normal * travel.dot(bump->impact.normal);
  }
  // Wedged between steep sides it can fall no further, and has to be able to walk away.
  stance.isGrounded = drop > SLACK && startHeight - stance.center.y() < drop * SLACK;
}

}  // namespace qb::physics
