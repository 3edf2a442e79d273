#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/world/component.h"

namespace qb {

// The backdrop, the light and the air of a place. The defaults are a fine afternoon.
struct Sky {
  Color zenith{0.25f, 0.60f, 0.96f, 1};
  Color horizon{0.82f, 0.93f, 1, 1};  // Also the colour of the haze.

  Vec3 toSun{-0.45f, 0.8f, -0.4f};      // Need not be of unit length.
  Color sunlight{1.04f, 1, 0.92f, 1};   // Multiplies the surfaces that the sun reaches,
  Color shade{0.64f, 0.66f, 0.84f, 1};  // and this the others.

  float hazeStart = 45;  // The distance at which things begin to fade into the horizon,
  float hazeEnd = 220;   // and that at which they are gone.
};

// Gives the world its sky. Of several enabled ones the last in the hierarchy counts; with none, the default `Sky` does.
class Atmosphere : public Component {
 public:
  Sky sky;
};

}  // namespace qb
