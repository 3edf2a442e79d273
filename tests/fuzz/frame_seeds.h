// Real frames of every event that a client receives, as seeds for the match's fuzz targets.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace qb::fuzz {

using Seeds = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// `others` are the sender ids of the other players' seats; "me" stands for the local player's.
Seeds FrameSeeds(const std::array<std::string, 3>& others);

}  // namespace qb::fuzz

namespace qb::fuzz {

// A mutation that knows frames: it puts a telling number in place of one in a frame's body, and mends the lengths
// around it, which byte mutations seldom manage. Gives the new size, or 0 when the input holds no such number.
size_t MutateNumberInFrames(uint8_t* data, size_t size, size_t maxSize, unsigned seed);

}  // namespace qb::fuzz
