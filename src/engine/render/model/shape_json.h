// Reads the shape on one line of a model. `scale` is how much the shape will be enlarged: what ends up small gets
// fewer sides.
#pragma once

#include <optional>

#include "engine/base/json_fwd.h"
#include "engine/render/model/solids.h"

namespace qb {

// Nothing when the line has no shape with a body.
std::optional<Solid> ReadSolid(const Json& line, float scale);

// The outline of a flat shape; nothing when the line has none.
std::optional<Polygon> ReadPolygon(const Json& line, float scale);

}  // namespace qb
