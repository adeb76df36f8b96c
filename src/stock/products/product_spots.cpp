/*
 * Decides where units stand and tracks which places are taken. SpotsOf turns an arrangement into a
 * grid with GridOf, asks PoseOfSpot for each place and moves or creates children to match;
 * FirstFreeSpot and FreeSpotOf work on the isHaveProduct flag that those children carry.
 */
#include "stock/products/product_spots.h"

#include <algorithm>
#include <cstdio>

namespace dunholt {

Ref<SpotPlaceProduct> FirstFreeSpot(const ProductSpots& spots) {
  const auto free = std::ranges::find_if(spots, [](auto& spot) { return !spot->isHaveProduct; });
  return free == spots.end() ? nullptr : *free;
}

void FreeSpotOf(const SceneObject& unit) {
  if (const auto spot = unit.Parent()->Get<SpotPlaceProduct>()) spot->isHaveProduct = false;
}

glm::ivec3 GridOf(TypeSizeContain arrangement) {
  const int capacity = CapacityOf(arrangement);
  int across = 0, deep = 0, high = 0;
  // The name lists across, deep, high, while the result is x, y, z: "_4x3x2" gives {4, 2, 3},
  // provided the capacity is 24.
  if (std::sscanf(EnumName(arrangement).c_str(), "_%dx%dx%d", &across, &deep, &high) == 3 &&
      across * deep * high == capacity) {
    return {across, high, deep};
  }
  // The few that are not named after their shape stand in two rows.
  return {capacity / 2, 1, 2};
}

SpotPose PoseOfSpot(int index, glm::ivec3 grid, Vec3 room, Vec3 cell) {
  const Vec3 pitch = room / Vec3(grid);
  const float scale = std::min({1.f, pitch.x / cell.x, pitch.y / cell.y, pitch.z / cell.z});
  // With grid {3, 2, 2}, index 7 is column 1, row 0, layer 1. The position's x falls as the column
  // rises.
  const int column = index % grid.x, row = index / grid.x % grid.z;
  const int layer = index / (grid.x * grid.z);
  return {{room.x / 2 - (column + 0.5f) * pitch.x, layer * cell.y * scale,
           (row + 0.5f) * pitch.z - room.z / 2},
          scale};
}

const ProductSpots& SpotGrid::SpotsOf(TypeSizeContain arrangement) {
  if (arrangement == arrangement_) return laidOut_;
  arrangement_ = arrangement;
  laidOut_.clear();
  const int capacity = arrangement == TypeSizeContain::None ? 0 : CapacityOf(arrangement);
  for (const Ref<SpotPlaceProduct>& spot : all_) {
    // A spot still holding a unit stays in all_ but outside the new layout, so its unit is not
    // moved.
    if (std::ssize(laidOut_) < capacity && !spot->isHaveProduct) laidOut_.push_back(spot);
  }
  while (std::ssize(laidOut_) < capacity) {
    auto& spot = Object().AddChild("Spot").Add<SpotPlaceProduct>();
    spot.id = Object().ChildCount() - 1;
    all_.push_back(spot);
    laidOut_.push_back(spot);
  }
  const glm::ivec3 grid = GridOf(arrangement);
  for (int i = 0; i < capacity; ++i) {
    const SpotPose pose = PoseOfSpot(i, grid, room, cell);
    SceneObject& place = laidOut_[i]->Object();
    place.SetLocalPosition(pose.position);
    place.SetLocalScale(pose.scale);
    laidOut_[i]->typeSizeContain = arrangement;
  }
  return laidOut_;
}

}  // namespace dunholt
