#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/world/node.h"

namespace qb {

// A square picture, `pixels` wide, of what `subject` builds, in daylight on a clear ground. It is seen along +z, and
// shows `halfSize` units to each side of the subject's origin. The picture fills in when the screen is next drawn, and
// the subject is then cleared away; where nobody watches, it is never built.
std::shared_ptr<Texture> Photograph(const Template& subject, float halfSize, int pixels);

}  // namespace qb
