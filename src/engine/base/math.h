// Vectors, rotations and the handful of scalar rules that play depends on.
//
// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace qb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }

// Unlike std::clamp this accepts crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Blends numbers, vectors or colours; `t` is held to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Wraps into 0..length, also from below zero.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
float MoveTowards(float from, float to, float maxStep);
float DeltaAngle(float from, float to);  // the short way round, -180..180

// Whole numbers from floats. Halves round to even; what does not fit saturates, and NaN gives 0.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

inline constexpr float VECTOR_TOLERANCE = 1e-5f;

template <int N>
using Vec = glm::vec<N, float>;

// clang-format off
template <int N> float Dot(Vec<N> a, Vec<N> b) { return glm::dot(a, b); }
template <int N> float SqrLength(Vec<N> v) { return glm::dot(v, v); }
template <int N> float Length(Vec<N> v) { return std::sqrt(SqrLength(v)); }
template <int N> float SqrDistance(Vec<N> a, Vec<N> b) { return SqrLength(a - b); }
template <int N> float Distance(Vec<N> a, Vec<N> b) { return Length(a - b); }
// Equality as the game means it. `==` on vectors is exact, and rarely what you want.
template <int N> bool Same(Vec<N> a, Vec<N> b) { return SqrDistance(a, b) < VECTOR_TOLERANCE * VECTOR_TOLERANCE; }
template <int N> bool IsZero(Vec<N> v) { return Same(v, Vec<N>(0)); }
// clang-format on

// Zero stays zero.
template <int N>
Vec<N> Normalized(Vec<N> v) {
  const float length = Length(v);
  return length > VECTOR_TOLERANCE ? v / length : Vec<N>(0);
}
template <int N>
Vec<N> ClampLength(Vec<N> v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
template <int N>
Vec<N> MoveTowards(Vec<N> from, Vec<N> to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float Angle(Vec3 a, Vec3 b);  // 0..180; 0 when either is zero

// Applies z (roll), then x (pitch, positive looks down), then y (yaw, +90 turns forward to +x).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 EulerAngles(Quat rotation);  // each in 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = UP);  // identity for a zero direction
Quat Slerp(Quat from, Quat to, float t);        // the short way round; `t` is held to 0..1
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace qb
