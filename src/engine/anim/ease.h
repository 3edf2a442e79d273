#pragma once

#include <optional>
#include <string_view>

namespace qb {

// The manner in which a value travels from one key to the next.
enum class Ease {
  Smooth,  // flows through the neighbouring keys without overshooting; on its own, the same as InOut
  Linear,
  Hold,  // jumps on arrival
  In,    // starts slowly
  Out,   // arrives slowly
  InOut,
  OutCubic,    // starts fast, and arrives very slowly
  InBack,      // winds up first
  OutBack,     // overshoots once
  OutElastic,  // wobbles to rest
  OutBounce,   // drops and bounces
};

// The share of the way covered at `t`, which is held to 0..1. It is exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

// Reads the names above as files write them: "outBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace qb
