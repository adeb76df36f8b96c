/*
 * Implements the scalar, vector, rotation and box operations on top of glm. Directions too short
 * to normalise become zero, and AngleAxis and LookRotation turn that into no rotation.
 * LookRotation and ToEuler work through matrix columns, which are the rotated right, up and
 * forward axes.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dunholt {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Rounding noise just below zero reads as 0, not as 359.9999.
float WrapAngle(float radians) {
  const float degrees = glm::degrees(radians);
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
  // The equality test avoids 0/0. A reversed range works too: from 10 to 0, 2.5 gives 0.75.
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to length itself, which must read as 0.
  return wrapped < length ? std::max(wrapped, 0.f) : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn is +180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamping would pass NaN through, and converting that to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : kZero;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromYaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = WrapAngle(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn; call it yaw.
  if (level < 1e-4f) return {pitch, WrapAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
  // Yaw leaves heights alone, so roll is read from the heights of the right and up axes, where the
  // common cosine of pitch cancels.
  return {pitch, WrapAngle(std::atan2(axes[2].x, axes[2].z)),
          WrapAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With up parallel to z the cross product vanishes, so another axis, chosen not to be parallel
  // to z, takes its place.
  if (x == kZero) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : -kUp));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, point}); }

bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
  // The inverted limits of an empty box lose these comparisons, so the first point sets both
  // corners.
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 size = Size();
  // Each axis adds its absolute share of the size: a 2x1x4 box turned 90 degrees about y becomes
  // 4x1x2.
  return Around(Vec3(matrix * Vec4(Center(), 1)), glm::abs(Vec3(matrix[0])) * size.x +
                                                      glm::abs(Vec3(matrix[1])) * size.y +
                                                      glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace dunholt
