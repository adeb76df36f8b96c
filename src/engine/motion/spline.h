// A smooth path through points, and the component that travels along one.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

// A Catmull-Rom curve through world points, measured along its length.
class Spline {
 public:
  Spline() = default;
  explicit Spline(const std::vector<Vec3>& points);

  bool IsEmpty() const { return samples_.empty(); }
  float Length() const { return IsEmpty() ? 0 : samples_.back().distance; }
  // The distance is clamped to the path.
  Vec3 PointAt(float distance) const;
  Vec3 DirectionAt(float distance) const;

 private:
  struct Sample {
    float distance;
    Vec3 point;
  };

  std::vector<Sample> samples_;
};

// Moves its object along a spline at an even speed, facing the way it goes.
class SplineFollower : public Component {
 public:
  float speed = 1;
  // Raised once; the object then rests at the end.
  Event<> reachedEnd;

  // Puts the object at the start.
  void SetSpline(Spline spline);

 private:
  void Frame() override;
  void Place();

  Spline spline_;
  float distance_ = 0;
  bool following_ = false;
};

}  // namespace dunholt
