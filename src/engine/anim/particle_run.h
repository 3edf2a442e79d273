#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/anim/particle_style.h"

namespace qb {

// A particle at one moment, in its emitter's units.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size;
  float roll;
  Color color;
  float age;
};

// One play of a style. A particle's whole flight follows from the seed and its number, so nothing is stored or stepped
// and a run that nobody looks at costs nothing. Times are on the emitter's clock.
struct ParticleRun {
  bool IsOver(const ParticleStyle& style, double now) const;
  // Adds the particles that are alive, oldest first. `startColor`, if any, replaces the style's colours.
  void Collect(const ParticleStyle& style, double now, std::optional<Color> startColor,
               std::vector<Particle>& alive) const;

  uint64_t seed = 0;
  double start = 0;
  double stop = std::numeric_limits<double>::infinity();  // no births from then on
};

}  // namespace qb
