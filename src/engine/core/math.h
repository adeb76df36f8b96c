// Vectors, rotations and the small geometric types. x is right, y up and z forward; yaw turns
// clockwise seen from above, positive pitch looks down, and angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace dunholt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

// Blends from a to b; t is clamped to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

// Where value lies between a and b, clamped to 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// Wraps value into [0, length).
float Repeat(float value, float length);
// The shortest signed turn between two angles.
float DeltaAngle(float from, float to);
// Rounds halves to the even neighbour and saturates; NaN gives 0.
int RoundToInt(double value);

inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline float SquaredDistance(Vec3 a, Vec3 b) { return SquaredLength(a - b); }
// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// Angles are (pitch, yaw, roll), applied roll first and yaw last. They read back in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose +z points along forward; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Blends along the shorter arc; t is clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle that includes its minimum and excludes its maximum.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box; empty until it includes a point.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  static Bounds Around(Vec3 center, Vec3 size) {
    return {center - size / 2.f, center + size / 2.f};
  }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const;
  bool Overlaps(const Bounds& other) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  // The smallest box around this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace dunholt
