/*
 * Lets a caller choose at run time between an exact search for a substring and one that ignores
 * case.
 */
#pragma once

#include "engine/base/text.h"

namespace qb::StringExt {

enum class Comparison { Ordinal, OrdinalIgnoreCase };

inline bool Contains(std::string_view self, std::string_view value, Comparison comparisonType) {
  return comparisonType == Comparison::Ordinal ? text::Contains(self, value) : text::ContainsIgnoringCase(self, value);
}

}  // namespace qb::StringExt
