#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace qb {

// Makes bad input out of good: near enough to get past the first check, and wrong enough to find the missing second.
class Mangler {
 public:
  explicit Mangler(uint64_t seed) : chance(seed) {}

  // One value somewhere inside is replaced, dropped or doubled. A text that holds JSON counts as what it holds.
  Json Twisted(Json value);
  // Bytes are changed, lost or added.
  std::string Garbled(std::string bytes);
  // Either of the two for a JSON text, and the second for any other.
  std::string Damaged(const std::string& text);

  bool OnceIn(int times) { return Below(times) == 0; }
  int Below(int limit) { return chance.Range(0, limit); }
  auto Pick(const auto& choices) { return *std::next(std::begin(choices), Below(Count(choices))); }

 private:
  void TwistInside(Json& list);
  Json OddNumber(bool isWhole);
  Json OddValue();

  RandomStream chance;
};

}  // namespace qb
