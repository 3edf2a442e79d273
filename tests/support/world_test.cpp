/*
 * Reports caught failures that a test did not take, and steps the test world by a fixed time.
 */
#include "support/world_test.h"

#include "engine/base/guard.h"
#include "engine/base/random.h"

namespace qb {

FailureWatch::FailureWatch()
    : subscription(Failures::OnCaught().Add([this](const std::string& message) { messages.push_back(message); })) {}

FailureWatch::~FailureWatch() {
  // The callback holds `this`, so it must go before the messages do.
  Failures::OnCaught().Remove(subscription);
  for (const std::string& message : messages) ADD_FAILURE() << "Unexpected failure: " << message;
}

WorldTest::WorldTest() { Random::Seed(1); }

void WorldTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(Time::STEP);
}

}  // namespace qb
