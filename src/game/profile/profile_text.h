#pragma once

#include "engine/base/json_fwd.h"
#include "game/profile/holdings.h"

namespace qb {

// The texts in which the profile keeps its values. A float has at most seven digits, a flag is "True" or "False", and
// collections are compact JSON.
std::string ToProfileText(int value);
std::string ToProfileText(float value);
std::string ToProfileText(bool value);
inline std::string ToProfileText(const std::string& value) { return value; }
std::string ToProfileText(const IdList& ids);
std::string ToProfileText(const std::vector<std::string>& texts);
std::string ToProfileText(const IdMap& numbers);
std::string ToProfileText(const CustomTitles& titles);

// Reads any of the types above back. Throws std::invalid_argument when the text holds no such value.
template <class T>
T FromProfileText(const std::string& source);
template <>
int FromProfileText(const std::string& source);
template <>
float FromProfileText(const std::string& source);
template <>
bool FromProfileText(const std::string& source);
template <>
std::string FromProfileText(const std::string& source);
template <>
IdList FromProfileText(const std::string& source);
template <>
std::vector<std::string> FromProfileText(const std::string& source);
template <>
IdMap FromProfileText(const std::string& source);
template <>
CustomTitles FromProfileText(const std::string& source);

// A JSON string as it is, or a number's decimal text. Throws std::invalid_argument for anything else.
std::string ScalarText(const Json& value);

}  // namespace qb
