#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/color.h"
#include "engine/base/json_fwd.h"

namespace qb {

// How an emitter's particles are born, move and look. assets/effects/README.md describes each field as files write it.
// Lengths are in the emitter's units, times in seconds and angles in degrees.
struct ParticleStyle {
  // Each particle draws its own value.
  struct Range {
    float low = 0, high = 0;
  };
  // Where particles start; they fly outwards from there.
  enum class Shape { Sphere, Dome, Ring, Wheel };  // a ring lies flat, a wheel stands in the x-y plane
  enum class Facing { Viewer, Ground, Upright, Travel };

  static ParticleStyle Read(const Json& json);

  std::string name;

  float delay = 0;
  float duration = 1;  // of the stream; for a loop, the time from one burst to the next
  bool loops = false;
  int burst = 0;
  float rate = 0;
  Range life{1, 1};

  Vec3 origin{0};
  Shape shape = Shape::Sphere;
  bool isEven = false;  // a burst is spaced evenly round its ring or wheel
  Range radius, height, speed, rise;
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  bool trails = false;       // particles stay where they were born when the emitter moves on
  bool needsMotion = false;  // of a trail: only those born on the move are shown

  std::string sprite;
  Facing facing = Facing::Viewer;
  bool glows = false;
  Range size{1, 1}, roll, spin;
  float stretch = 1;
  Curve grow{{0, 1}};
  Curve fade{{0.6f, 1}, {1, 0}};
  std::vector<Color> colors{colors::WHITE};
  std::optional<Color> endColor;
  bool isTintable = false;
};

}  // namespace qb
