#include "engine/nav/nav_agent.h"

#include "engine/nav/detail/ground.h"
#include "engine/physics/physics.h"

namespace qb {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float PARTIAL_DISTANCE = 0.5f;  // a path that ends farther than this from the destination falls short
constexpr float TELEPORT_DISTANCE = 3;    // moved farther than this from outside, it plans afresh
constexpr float OFF_MESH_DISTANCE = 0.01f;
constexpr float GIVE_WAY_SHARE = 0.4f;  // of its stride, so that it always gains ground
constexpr float KEEP_DISTANCE = 5;      // a chase moves its point about this far between two thoughts at most

nav::Ground& TheGround() { return World::Get<nav::Ground>(); }

}  // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
  TheGround().Add(*this);
  const auto mesh = TheGround().MeshFor(agentType);
  if (const auto spot = mesh ? mesh->Landing(GetNode().Position()) : std::nullopt) StandAt(spot->position);
}

void NavAgent::OnDisable() {
  TheGround().Remove(*this);
  route.reset();
  velocity = Vec3(0);
  pace = 0;
}

bool NavAgent::SetDestination(Vec3 point) {
  if (!IsLive() || !IsFinite(point)) return false;
  destination = point;
  Plan();
  return route != nullptr;
}

bool NavAgent::HasPath() {
  CatchUp();
  return route != nullptr;
}

PathStatus NavAgent::Status() {
  if (!IsLive() || !TheGround().MeshFor(agentType)) return PathStatus::Invalid;
  const bool fallsShort = HasPath() && Length(Flat(route->Corners().back() - destination)) > PARTIAL_DISTANCE;
  return fallsShort ? PathStatus::Partial : PathStatus::Complete;
}

std::vector<Vec3> NavAgent::Corners() { return HasPath() ? route->Corners() : std::vector<Vec3>(); }

float NavAgent::RemainingDistance() { return HasPath() ? route->Length() : 0; }

// The search judges a way by the middles of the polygons' edges, so that from two places a few steps apart it can
// choose the two ways round one obstacle in turn. So when it chases a point that has moved a little, the way that it
// has been walking is kept, aimed at the new point, unless the new one costs less. A way that it has not set foot on
// yet is never kept: whoever tries several destinations in turn gets each one's own way, whatever the order. Both are
// priced at the agent's own costs, so that an area that is dear only because it stands there does not turn it back.
void NavAgent::Plan() {
  const auto mesh = TheGround().MeshFor(agentType);
  const bool isOnRoute = route && mesh && hasWalked && route->HoldsOn(*mesh) &&
                         Length(Flat(route->Position() - GetNode().Position())) <= OFF_MESH_DISTANCE;
  const bool isChase = Length(Flat(destination - plannedDestination)) <= KEEP_DISTANCE;
  knownPosition = GetNode().Position();
  plannedDestination = destination;
  hasWalked = false;
  const nav::AreaCosts costs = TheGround().CostsFor(*this);
  auto fresh = mesh ? nav::Route::Plan(mesh, costs, knownPosition, destination) : nullptr;
  if (isOnRoute && isChase && fresh) {
    auto kept = nav::Route::Aim(*route, costs, destination);
    const bool isAsFar = Length(Flat(kept->Corners().back() - fresh->Corners().back())) <= PARTIAL_DISTANCE;
    if (isAsFar && kept->Price() <= fresh->Price()) fresh = std::move(kept);
  }
  route = std::move(fresh);
}

// Brings the route in line with the mesh, and with whatever else has moved the node.
void NavAgent::CatchUp() {
  if (!route) return;
  const Vec3 position = GetNode().Position();
  const auto mesh = TheGround().MeshFor(agentType);
  if (!mesh || !route->HoldsOn(*mesh) || !(Distance(position, knownPosition) < TELEPORT_DISTANCE)) return Plan();
  if (std::exchange(knownPosition, position) != position) route->Shift(position);
}

void NavAgent::Walk(float seconds) {
  velocity = Vec3(0);
  if (!HasPath() || isStopped || speed <= 0) {
    pace = 0;
    if (route && Length(Flat(route->Position() - knownPosition)) > OFF_MESH_DISTANCE) StandAt(route->Position());
    return;
  }
  pace = std::min(pace + acceleration * seconds, speed);
  if (autoBraking) pace = std::min(pace, std::sqrt(2 * acceleration * route->Length()));

  const Vec3 start = route->Position();
  GiveWay(pace * seconds);
  route->Advance(pace * seconds);
  hasWalked = hasWalked || pace > 0;
  StandAt(route->Position());
  velocity = (route->Position() - start) / seconds;
  if (const Vec3 heading = Flat(velocity); !IsZero(heading)) {
    GetNode().SetRotation(RotateTowards(GetNode().Rotation(), LookRotation(heading), turnSpeed * seconds));
  }
  if (route->Length() < ARRIVAL_DISTANCE) route.reset();
}

// Steps aside, across its own way, from the agents that it overlaps. Close to the end it no longer does, so that
// several can arrive at one point.
void NavAgent::GiveWay(float stride) {
  if (route->Corners().size() < 2 || route->Length() < 2 * radius) return;
  const Vec3 side = Cross(UP, Normalized(Flat(route->Corners()[1] - route->Position())));
  float urge = 0;
  for (const NavAgent* other : TheGround().Agents()) {
    const Vec3 away = knownPosition - other->GetNode().Position();
    if (other == this || other->agentType != agentType || std::abs(away.y) > height) continue;
    urge += std::copysign(InverseLerp(radius + other->radius, 0, Length(Flat(away))), Dot(away, side));
  }
  if (urge != 0) route->Shift(route->Position() + side * (Clamp(urge, -1, 1) * GIVE_WAY_SHARE * stride));
}

// The mesh is only roughly as high as the ground, so the feet are put on the scenery itself.
void NavAgent::StandAt(Vec3 point) {
  const NavSettings& settings = TheGround().MeshFor(agentType)->Settings();
  const Vec3 reach = UP * (settings.climb + settings.height / 4);
  if (const auto floor = Physics::LinecastScenery(point + reach, point - reach, settings.layers)) {
    point.y = floor->point.y;
  }
  GetNode().SetPosition(point);
  knownPosition = GetNode().Position();
}

}  // namespace qb
