// The one shape behind every collider: an oriented box, rounded by a radius. A box has no radius, a
// sphere no extent, and a capsule extends along y only.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace dunholt {

// A distance to a surface, and the surface's outward normal there.
struct SurfaceDistance {
  float distance = 0;
  Vec3 normal = kUp;
};

struct Solid {
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Vec3 halfSize = kZero;
  float radius = 0;

  bool IsRound() const { return radius > 0; }
  Bounds Extent() const;
  // Negative inside.
  SurfaceDistance DistanceTo(Vec3 point) const;
  // The same for a sphere or capsule: moving it along the normal widens the gap.
  SurfaceDistance DistanceToRound(const Solid& round) const;
  // The direction must be of unit length. A ray that starts inside misses.
  std::optional<SurfaceDistance> Raycast(const Ray& ray, float maxDistance) const;
  // Merely touching is not overlapping.
  bool Overlaps(const Solid& other) const;

  bool operator==(const Solid&) const = default;
};

}  // namespace dunholt
