#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/world/world.h"

namespace qb {

// Collects the failures that the engine and the game catch, and fails the test for any that it did not take.
class FailureWatch {
 public:
  FailureWatch();
  ~FailureWatch();

  std::vector<std::string> Take() { return std::exchange(messages, {}); }

 private:
  std::vector<std::string> messages;
  Event<const std::string&>::Id subscription;
};

// An empty world on a virtual clock, with a fixed seed.
class WorldTest : public testing::Test {
 protected:
  WorldTest();

  void RunFrames(int count = 1);  // of one physics step each
  void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::STEP)); }

  FailureWatch failures;
  World world;
};

}  // namespace qb
