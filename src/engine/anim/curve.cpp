/*
 * Stores keys in strictly rising order of time and works out the value between two of them. AddKey
 * keeps that order for both code and JSON, and Evaluate depends on it for its binary search and
 * for a span above zero. The ease of the later key shapes each stretch; Smooth also bends it to
 * the slopes of the neighbouring stretches.
 */
#include "engine/anim/curve.h"

#include <stdexcept>

#include "engine/base/json.h"

namespace qb {
namespace {

// The slope at a key between two stretches. Their harmonic mean keeps the curve within the keys, so a recorded unit
// that stops dead does not swing past its spot.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Vec3 SlopeBetween(Vec3 before, Vec3 after) {
  return {SlopeBetween(before.x, after.x), SlopeBetween(before.y, after.y), SlopeBetween(before.z, after.z)};
}

Ease ReadEase(const Json& key) {
  if (!key.back().is_string()) return Ease::Smooth;
  if (const auto ease = ParseEase(key.back().get<std::string>())) return *ease;
  throw std::runtime_error("unknown ease " + key.back().dump());
}

template <class T>
T ReadValue(const Json& key) {
  if constexpr (std::is_same_v<T, Vec3>) {
    if (key.size() > 3) return {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()};
  }
  return key.at(1).get<T>();
}

}  // namespace

template <class T>
KeyCurve<T>::KeyCurve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key.time, key.value, key.ease);
}

template <class T>
KeyCurve<T> KeyCurve<T>::Read(const Json& json) {
  KeyCurve curve;
  for (const Json& key : json) {
    // The value comes first because its at() throws for a key that is too short, before the
    // unchecked key[0] is read. When a time is repeated, the first key stays.
    const T value = ReadValue<T>(key);
    curve.AddKey(key[0].get<float>(), value, ReadEase(key));
  }
  return curve;
}

template <class T>
bool KeyCurve<T>::AddKey(float time, T value, Ease ease) {
  const bool isLast = keys.empty() || time > keys.back().time;
  const auto place = isLast ? keys.end() : std::ranges::lower_bound(keys, time, {}, &Key::time);
  // A time that is not past the last key has a key at or after it, so `place` can be read here.
  if (!isLast && place->time == time) return false;
  keys.insert(place, {time, value, ease});
  return true;
}

template <class T>
T KeyCurve<T>::Evaluate(float time) const {
  if (keys.empty()) return T(0);
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const T value = from.value + (to.value - from.value) * Eased(to.ease, t);
  if (to.ease != Ease::Smooth) return value;
  // The eased value is flat at both keys, and this term adds their slopes without moving the keys
  // themselves. With keys (0, 0), (1, 1), (2, 2) at time 0.5, the eased value is 0.5, the slopes
  // are 0 and 1, and the result is 0.5 - 0.125 = 0.375.
  return value + (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * (span * t * (1 - t));
}

template <class T>
T KeyCurve<T>::SlopeAt(size_t index) const {
  // The end keys are flat, so a smooth curve starts and finishes at rest.
  if (index == 0 || index + 1 == keys.size()) return T(0);
  const auto slope = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
  return SlopeBetween(slope(keys[index - 1], keys[index]), slope(keys[index], keys[index + 1]));
}

template class KeyCurve<float>;
template class KeyCurve<Vec3>;

}  // namespace qb
