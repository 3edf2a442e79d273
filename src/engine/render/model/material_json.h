#pragma once

#include <memory>

#include "engine/base/json_fwd.h"
#include "engine/render/material.h"

namespace qb {

// The material that a model document describes under "material". Models that describe it alike share one, so that
// their meshes can be merged.
std::shared_ptr<Material> ModelMaterial(const Json& document);

}  // namespace qb
