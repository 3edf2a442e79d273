// Heavy: include it from source files, and json_fwd.h from headers.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/json_fwd.h"
#include "engine/base/math.h"

namespace qb {

// Gives nothing for a text that is not JSON, or is nested absurdly deep. Comments and a comma before "]" are accepted.
std::optional<Json> ParseJson(std::string_view text);
// The same, but throws with the line and column of the fault.
Json ParseJsonOrThrow(std::string_view text);
// Without white space. Bytes that are not UTF-8 become U+FFFD.
std::string WriteJson(const Json& json);

// With these, `json.get<Vec3>()` and `json.value("tint", colors::WHITE)` work. A vector is an array, or one number
// for all its axes; a colour is a text that Color::Parse reads.
void from_json(const Json& json, Color& color);

}  // namespace qb

template <int N>
struct nlohmann::adl_serializer<qb::Vec<N>> {
  static void from_json(const qb::Json& json, qb::Vec<N>& vector) {
    for (int axis = 0; axis < N; ++axis) vector[axis] = (json.is_number() ? json : json.at(axis)).get<float>();
  }
};
