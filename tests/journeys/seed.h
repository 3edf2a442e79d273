#pragma once

#include <gtest/gtest.h>

namespace qb {

// The journeys go the same way every time. With --gtest_random_seed=N they go another.
inline uint64_t JourneySeed(int variant = 0) { return GTEST_FLAG_GET(random_seed) * uint64_t{1000} + variant + 1; }

}  // namespace qb
