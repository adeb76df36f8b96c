// A bounding-volume tree that finds the colliders near a box or along a ray.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

struct btDbvt;

namespace dunholt {

struct ColliderProxy;

class ColliderTree {
 public:
  ColliderTree();
  ~ColliderTree();

  // Inserts the collider, or follows its new extent.
  void Place(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);

  // These append candidates, in no particular order.
  void Collect(const Bounds& bounds, std::vector<ColliderProxy*>& found);
  void Collect(Vec3 from, Vec3 to, std::vector<ColliderProxy*>& found);

 private:
  void Balance();

  std::unique_ptr<btDbvt> tree_;
  int balancedLeaves_ = 0;
};

}  // namespace dunholt
