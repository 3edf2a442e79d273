#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace qb {

struct GearParamater;

// The collections in which the profile hands out what the player holds.
using IdList = std::vector<int>;
using IdMap = OrderedMap<int, int>;
using CustomTitles = OrderedMap<int, std::string>;
using GearList = std::vector<const GearParamater*>;  // rows of the gear table
using GearsByMoxtar = OrderedMap<int, GearList>;

}  // namespace qb
