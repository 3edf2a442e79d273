#pragma once

#include <memory>
#include <vector>

#include "engine/world/node.h"

namespace qb {

namespace nav {
class Ground;
class Route;
}  // namespace nav

enum class PathStatus {
  Complete,  // also without a path, as long as there is a mesh to walk on
  Partial,   // it ends at the nearest point that can be reached
  Invalid,   // the agent is disabled, or there is no mesh of its type
};

// Walks and turns its node along a navigation mesh, once a frame. Enabling it puts the node on the mesh, beside any
// prop's top that it stands on; disabling it drops the path. Others may move the node too: an agent with a path goes on
// from there, held to its mesh, and one without leaves the node alone. Every call is harmless on a disabled agent.
class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  // All of these may be changed at any time.
  int agentType = 0;    // which surface's mesh it walks
  float radius = 0.5f;  // radius and height keep agents of one type from walking inside each other
  float height = 2;
  float speed = 6;           // units per second; 0 stops it at once and keeps the path
  float acceleration = 40;   // units per second squared
  float turnSpeed = 600;     // degrees per second
  bool autoBraking = false;  // slows down towards the end of the path
  bool isStopped = false;    // stands still and keeps the path

  // Plans the path at once, to the nearest point that it can reach. Given a point a few metres from the last one, it
  // keeps the way that it has been walking unless a new one costs less. An area that it keeps dear by standing there
  // costs it no more than open ground (see `Navigation::NoteAreaHolder`). False when it is disabled or has no mesh.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const { return destination; }  // as it was last asked for

  // The path is dropped on arrival.
  bool HasPath();
  PathStatus Status();
  std::vector<Vec3> Corners();  // from where it stands to the end; none without a path
  float RemainingDistance();    // along the path; 0 without one

  Vec3 Velocity() const { return velocity; }  // of its own walking in the last frame; exactly zero at rest

 private:
  friend class nav::Ground;

  void OnEnable() override;
  void OnDisable() override;

  void Plan();
  void CatchUp();
  void Walk(float seconds);
  void GiveWay(float stride);
  void StandAt(Vec3 point);

  std::unique_ptr<nav::Route> route;
  Vec3 destination;
  Vec3 plannedDestination;  // the one that the route was planned for
  bool hasWalked = false;   // along the route, since it was planned
  Vec3 knownPosition;       // of the node, when the route last agreed with it
  Vec3 velocity;
  float pace = 0;  // the speed that it has reached
};

}  // namespace qb
