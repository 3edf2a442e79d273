// The entry point of every target of roads.
#include "road_target.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qb::fuzz::WriteSeedsIfAsked(qb::fuzz::RoadSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Made once and never destroyed, so that it outlives whatever the game leaves running at exit.
  static const auto* failures = new qb::fuzz::FailureCheck([] { return false; });
  (void)failures;
  qb::fuzz::PlayRoad(data[0], {data + 1, size - 1});
  return 0;
}
