/*
 * Angles, rotations and transforms, with angles in degrees at the interface. Rotations take z as
 * forward and y as the yaw axis, and Euler and EulerAngles must agree on the order of the turns.
 * Rounding can push a sine or cosine slightly past 1, so values are clamped before asin and acos,
 * which would otherwise give NaN.
 */
#include "engine/base/math.h"

#include <limits>

namespace qb {
namespace {

// Rounding noise just below zero reads as 0, not as 360.
float PositiveDegrees(double radians) {
  const auto degrees = static_cast<float>(radians * (180 / std::numbers::pi));
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the difference of 340 becomes -20, the short way round; an exact half turn
  // stays +180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a number outside int's range is undefined behaviour, so both are dealt with
  // first.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  // A vector of no length has no direction; the test also avoids dividing by zero.
  return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

Quat Euler(Vec3 degrees) {
  // The rightmost turn applies first: roll about z, then pitch about x, then yaw about y.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The third column is where z ends up, and in this order of turns its y is minus the sine of the
  // pitch.
  const double sinPitch = Clamp(-axes[2].y, -1, 1);
  const float pitch = PositiveDegrees(std::asin(sinPitch));
  // Looking straight up or down, yaw and roll are one turn: report it all as yaw.
  if (std::abs(sinPitch) > 0.9999999) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)), PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsZero(axis) ? Quat(1, 0, 0, 0) : glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsZero(forward)) return NO_ROTATION;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = Normalized(Cross(up, z));
  // `up` was zero or parallel to `forward`, so another axis has to stand in, chosen to be well
  // away from `forward`.
  if (IsZero(x)) x = Normalized(Cross(std::abs(z.y) > 0.5f ? -FORWARD * z.y : UP, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Turning 30 of 90 degrees is a third of the way.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// A quaternion and its negative are the same rotation, hence the absolute value; the dot product
// gives the cosine of half the angle.
float Angle(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns means that scale applies first, then rotation, then position.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace qb
