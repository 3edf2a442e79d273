/*
 * Maps progress through a stretch to the share of the way covered, and reads the names of the
 * eases. Eased settles both ends before it picks a formula, so the helpers need not land exactly
 * on 1: Wobble would miss it by 1/1024.
 */
#include "engine/anim/ease.h"

#include "engine/base/math.h"

namespace qb {
namespace {

float WindUp(float t) {
  constexpr float PULL = 1.70158f;  // goes back by a tenth of the way
  // Negative until t reaches about 0.63; at 0.5 it gives -0.088. OutBack runs it backwards, so it
  // passes 1 by the same amount.
  return t * t * ((PULL + 1) * t - PULL);
}

float Wobble(float t) {
  constexpr float SWINGS = 10.0f / 3;
  return 1 - std::exp2(-10 * t) * std::cos(2 * PI * SWINGS * t);
}

// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
  // The fall takes 1 unit and the bounces 1, 0.5 and 0.25, hence 2.75. At t = 0.5 this is 1.375,
  // past the fall, so it becomes -0.125 from the apex of a bounce of half width 0.5, and the
  // result is 1 - 0.25 + 0.0156 = 0.766.
  float fromApex = t * 2.75f;
  float halfWidth = 1;
  while (fromApex > halfWidth && halfWidth > 0.125f) {
    fromApex -= 1.5f * halfWidth;
    halfWidth /= 2;
  }
  return 1 - halfWidth * halfWidth + fromApex * fromApex;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Hold: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::Smooth:
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InBack: return WindUp(t);
    case Ease::OutBack: return 1 - WindUp(left);
    case Ease::OutElastic: return Wobble(t);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> NAMES[] = {
      {"smooth", Ease::Smooth},
      {"linear", Ease::Linear},
      {"hold", Ease::Hold},
      {"in", Ease::In},
      {"out", Ease::Out},
      {"inOut", Ease::InOut},
      {"outCubic", Ease::OutCubic},
      {"inBack", Ease::InBack},
      {"outBack", Ease::OutBack},
      {"outElastic", Ease::OutElastic},
      {"outBounce", Ease::OutBounce},
  };
  for (const auto& [known, ease] : NAMES) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace qb
