#pragma once

#include "engine/world/node.h"

namespace qb {

namespace nav {
class Ground;
struct Stamp;
}  // namespace nav

// A box that changes every navigation mesh while it is live. Size and centre are in its node's space; it stays upright.
// Switching it counts at once; when it moves, the meshes follow within a quarter of a second.
class NavVolume : public Component {
 protected:
  NavVolume(Vec3 size, Vec3 center, int area) : area(area), size(size), center(center) {}

  const int area;

 private:
  friend class nav::Ground;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  nav::Stamp AsStamp() const;

  Vec3 size;
  Vec3 center;
};

// Carves a hole that agents keep their mesh's radius away from. Those who were going through it find another way.
class NavObstacle : public NavVolume {
 public:
  explicit NavObstacle(Vec3 size, Vec3 center = {});
};

// Gives the ground inside it an area type, from 1 to NAV_AREA_COUNT - 1.
class NavModifierVolume : public NavVolume {
 public:
  NavModifierVolume(int area, Vec3 size, Vec3 center = {});

  int Area() const { return area; }
};

namespace Navigation {

// What a unit of distance in an area costs every agent that plans a path from now on: 1 unless set, and never less.
void SetAreaCost(int area, float cost);
// Whoever sets an area's cost by who stands in it says who does: `body` is the one standing, or a part of it, and
// `isThere` false says that it has left. An agent whose own standing is all that keeps the area dear, the first of
// those there, plans there as on open ground, and so does one that left a moment ago while nobody stands there: a price
// that its own presence raises does not turn it back, and the others still go round.
void NoteAreaHolder(int area, Node& body, bool isThere);

}  // namespace Navigation
}  // namespace qb
