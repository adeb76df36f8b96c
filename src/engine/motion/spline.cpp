/*
 * Samples a Catmull-Rom curve into points tagged with the distance travelled so far, which lets a
 * lookup by distance give an even speed. The follower adds speed times frame time to its distance,
 * then places and turns its object from the spline. It stops following once the distance reaches
 * the length.
 */
#include "engine/motion/spline.h"

#include <algorithm>

#include "engine/core/time.h"

namespace dunholt {
namespace {

constexpr int kSamplesPerSpan = 24;

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) {
  if (points.empty()) return;
  const int last = static_cast<int>(points.size()) - 1;
  // Beyond its ends the path is taken to run straight on.
  const auto point = [&](int i) {
    // Not reached with a single point, which makes one sample and no spans, so `points[1]` exists.
    if (i < 0) return 2.f * points[0] - points[1];
    return i > last ? 2.f * points[last] - points[last - 1] : points[i];
  };
  samples_.push_back({0, points.front()});
  for (int i = 0; i < last; ++i) {
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSpan;
      const Vec3 next = CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      samples_.push_back({Length() + glm::distance(samples_.back().point, next), next});
    }
    // Puts the given point in place of the computed one, which may be slightly off by rounding.
    samples_.back().point = points[i + 1];
  }
}

Vec3 Spline::PointAt(float distance) const {
  if (IsEmpty()) return kZero;
  const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
  if (after == samples_.begin()) return after->point;
  const Sample& before = after[-1];
  if (after == samples_.end()) return before.point;
  // Here before.distance <= distance < after.distance, so the range is not zero even where points
  // repeat.
  return Lerp(before.point, after->point, InverseLerp(before.distance, after->distance, distance));
}

Vec3 Spline::DirectionAt(float distance) const {
  if (IsEmpty()) return kZero;
  // Looking a sample ahead and behind turns smoothly where the samples meet.
  const float reach = Length() / static_cast<float>(samples_.size());
  // Well past an end, both lookups would give the same point and so no direction.
  distance = std::clamp(distance, 0.f, Length());
  return Normalized(PointAt(distance + reach) - PointAt(distance - reach));
}

void SplineFollower::SetSpline(Spline spline) {
  spline_ = std::move(spline);
  distance_ = 0;
  following_ = !spline_.IsEmpty();
  if (following_) Place();
}

void SplineFollower::Frame() {
  if (!following_) return;
  distance_ += speed * Time::Delta();
  Place();
  if (distance_ < spline_.Length()) return;
  // Cleared before the event, so that a handler can call `SetSpline` and set off again.
  following_ = false;
  reachedEnd.Raise();
}

void SplineFollower::Place() {
  Object().SetPosition(spline_.PointAt(distance_));
  Object().SetRotation(LookRotation(spline_.DirectionAt(distance_)));
}

}  // namespace dunholt
