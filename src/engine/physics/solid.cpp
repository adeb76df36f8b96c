#include "engine/physics/solid.h"

namespace dunholt {
namespace {

// Shapes must be deeper in each other than this to overlap, so that rounding cannot make a shelf
// overlap the floor it stands on.
constexpr float kTouching = 0.001f;
constexpr float kOnSurface = 0.0001f;
constexpr int kMostRaySteps = 24;
constexpr int kBisections = 14;

// The separating-axis test.
bool BoxesOverlap(const Solid& a, const Solid& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.rotation);
  const glm::mat3 axesB = glm::mat3_cast(b.rotation);
  const auto separates = [&](Vec3 axis) {
    const float length = glm::length(axis);
    if (length < 0.001f) return false;  // parallel edges give no axis
    const float reach =
        glm::dot(glm::abs(axis * axesA), a.halfSize) + glm::dot(glm::abs(axis * axesB), b.halfSize);
    return std::abs(glm::dot(b.center - a.center, axis)) > reach - kTouching * length;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(axesA[i], axesB[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Bounds Solid::Extent() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vec3 reach(radius);
  for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * halfSize[i];
  return {center - reach, center + reach};
}

SurfaceDistance Solid::DistanceTo(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - center);
  const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
  if (const float length = glm::length(outside); length > 0) {
    return {length - radius, rotation * (outside / length)};
  }
  const Vec3 depth = halfSize - glm::abs(local);
  const int face = depth.x <= depth.y && depth.x <= depth.z ? 0 : (depth.y < depth.z ? 1 : 2);
  Vec3 normal = kZero;
  normal[face] = local[face] < 0 ? -1 : 1;
  return {-depth[face] - radius, rotation * normal};
}

// The distance is convex along the capsule's axis, so its slope leads to the nearest point.
SurfaceDistance Solid::DistanceToRound(const Solid& round) const {
  Vec3 point = round.center;
  Vec3 stride = round.rotation * (kUp * round.halfSize.y);
  SurfaceDistance here = DistanceTo(point);
  SurfaceDistance nearest = here;
  for (int i = 0; i < kBisections; ++i) {
    const float slope = glm::dot(here.normal, stride);
    if (std::abs(slope) < kOnSurface) break;
    stride *= 0.5f;
    point += slope > 0 ? -stride : stride;
    here = DistanceTo(point);
    if (here.distance <= nearest.distance) nearest = here;
  }
  return {nearest.distance - round.radius, nearest.normal};
}

// Newton's method: on a convex shape it never oversteps, and it meets a flat face exactly.
std::optional<SurfaceDistance> Solid::Raycast(const Ray& ray, float maxDistance) const {
  SurfaceDistance gap = DistanceTo(ray.origin);
  if (gap.distance <= 0) return std::nullopt;
  float travelled = 0;
  for (int i = 0; i < kMostRaySteps; ++i) {
    const float approach = -glm::dot(gap.normal, ray.direction);
    if (approach <= 0) break;
    travelled += gap.distance / approach;
    if (travelled > maxDistance) break;
    gap = DistanceTo(ray.At(travelled));
    if (gap.distance < kOnSurface) return SurfaceDistance{travelled, gap.normal};
  }
  return std::nullopt;
}

bool Solid::Overlaps(const Solid& other) const {
  if (other.IsRound()) return DistanceToRound(other).distance < -kTouching;
  if (IsRound()) return other.Overlaps(*this);
  return BoxesOverlap(*this, other);
}

}  // namespace dunholt
