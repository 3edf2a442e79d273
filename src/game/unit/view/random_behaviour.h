#pragma once

#include "engine/anim/animator.h"
#include "engine/base/random.h"

namespace qb {

// Draws the animator's "random" afresh whenever its state is entered, to choose among the idle clips.
class RandomBehaviour final : public StateBehaviour {
 public:
  static constexpr int VARIANT_COUNT = 4;

  void OnStateEnter(Animator& animator) const override { animator.SetInt(hashRandom, Random::Range(0, VARIANT_COUNT)); }

 private:
  NameId hashRandom = "random";
};

}  // namespace qb
