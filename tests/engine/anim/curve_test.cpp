/*
 * Checks how a curve orders its keys and runs between them, and that easing functions are
 * continuous. Everything here is evaluated directly, without a world or a clock.
 */
#include "engine/anim/curve.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(Curve, SortsItsKeysKeepsTheFirstOfATimeAndHoldsItsEnds) {
  Curve curve;
  EXPECT_EQ(curve.Evaluate(1), 0);
  EXPECT_TRUE(curve.AddKey(3, 30));
  EXPECT_TRUE(curve.AddKey(1, 10));
  EXPECT_TRUE(curve.AddKey(2, 5));
  EXPECT_FALSE(curve.AddKey(2, 99));
  EXPECT_FALSE(curve.AddKey(3, 99));

  for (const auto& [time, value] : {std::pair{-5, 10}, {1, 10}, {2, 5}, {3, 30}, {50, 30}}) {
    EXPECT_EQ(curve.Evaluate(time), value) << "at " << time;
  }
}

TEST(Curve, KeepsASteadyPaceSteadyAndNeverSwingsPastASuddenStop) {
  // The pace is 2 per second up to the key at 5, over uneven gaps, then the curve is flat. A
  // tangent carried through that key would swing above 10 on either side.
  const Curve walk{{0, 0}, {1, 2}, {2, 4}, {4, 8}, {5, 10}, {6, 10}, {7, 10}};
  EXPECT_NEAR(walk.Evaluate(1.25f), 2.5f, 1e-5f);
  EXPECT_NEAR(walk.Evaluate(3.5f), 7, 1e-5f);
  for (float time = 4; time < 5; time += 0.05f) EXPECT_LE(walk.Evaluate(time), 10);
  EXPECT_EQ(walk.Evaluate(5.3f), 10);
}

TEST(Ease, EveryKindButHoldRunsFromZeroToOneWithoutAJump) {
  for (const char* name :
       {"smooth", "linear", "in", "out", "inOut", "outCubic", "inBack", "outBack", "outElastic", "outBounce"}) {
    const Ease ease = ParseEase(name).value();
    // Neighbouring samples may differ by 0.02 over a thousandth, so slopes up to about 20 pass and
    // a jump does not.
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << name << " at " << i;
    }
  }
}

}  // namespace
}  // namespace qb
