#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qb {

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

}  // namespace qb
