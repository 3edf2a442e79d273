#pragma once

#include <initializer_list>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/json_fwd.h"
#include "engine/base/math.h"

namespace qb {

// A value over time, given by keys. Before the first key and after the last it holds their values.
//
//   const Curve pop{{0, 0}, {0.3f, 1, Ease::OutBack}};
template <class T>
class KeyCurve {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Smooth;  // of the way here from the key before
  };

  KeyCurve() = default;
  KeyCurve(std::initializer_list<Key> keys);
  // Reads a list of keys, each [time, value] or [time, x, y, z], with the name of an ease at the end if it has one.
  static KeyCurve Read(const Json& json);

  // Keeps the keys sorted, and refuses a time that already has one. Appending takes constant time.
  bool AddKey(float time, T value, Ease ease = Ease::Smooth);
  T Evaluate(float time) const;  // zero without keys

  const std::vector<Key>& Keys() const { return keys; }
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  T SlopeAt(size_t index) const;

  std::vector<Key> keys;
};

using Curve = KeyCurve<float>;
using VectorCurve = KeyCurve<Vec3>;

extern template class KeyCurve<float>;
extern template class KeyCurve<Vec3>;

}  // namespace qb
