// A target of several roads: an input's first byte picks one, and the rest is what that road takes. Every failure
// that the game catches is a finding. A target defines the two functions below; road_target.cpp is its entry point.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "frame_seeds.h"

namespace qb::fuzz {

Seeds RoadSeeds();                                           // written when the target runs with QUELLBROOK_WRITE_SEEDS
void PlayRoad(uint8_t road, std::span<const uint8_t> rest);  // one input

// A seed's input for `road`.
inline std::vector<uint8_t> WithRoad(uint8_t road, std::span<const uint8_t> rest) {
  std::vector<uint8_t> input{road};
  input.insert(input.end(), rest.begin(), rest.end());
  return input;
}
inline std::vector<uint8_t> WithRoad(uint8_t road, std::string_view rest) {
  return WithRoad(road, std::span(reinterpret_cast<const uint8_t*>(rest.data()), rest.size()));
}

}  // namespace qb::fuzz
