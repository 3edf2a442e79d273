/*
 * Builds the error that `At` throws for a bad index.
 */
#include "engine/base/lists.h"

#include <fmt/core.h>

#include <stdexcept>

namespace qb {

void ThrowBadIndex(int index, int count) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace qb
