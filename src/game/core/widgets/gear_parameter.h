#pragma once

#include "engine/world/component.h"

namespace qb {

// Marks a node as a piece of gear. It has no behaviour; the gear's data is a `GearParamater`.
class GearParameter : public Component {};

}  // namespace qb
