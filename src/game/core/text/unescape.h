#pragma once

#include <string>
#include <string_view>

namespace qb {

// Replaces the backslash escapes of a cell (\n, \t, \x41, \u00E9, \cA, \101, \\ and so on) by what they stand for.
// Throws std::invalid_argument on one that means nothing.
std::string Unescape(std::string_view cell);

}  // namespace qb
