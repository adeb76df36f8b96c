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
  const int column = index % grid.x, row = index / grid.x % grid.z;
  const int layer = index / (grid.x * grid.z);
  return {{room.x / 2 - (column + 0.5f) * pitch.x, layer * cell.y * scale,
           (row + 0.5f) * pitch.z - room.z / 2},
          scale};
}

const ProductSpots& SpotGrid::SpotsOf(TypeSizeContain arrangement) {
  const auto [entry, isNew] = sets.try_emplace(arrangement);
  ProductSpots& spots = entry->second;
  if (!isNew || arrangement == TypeSizeContain::None) return spots;

  const glm::ivec3 grid = GridOf(arrangement);
  for (int i = 0; i < CapacityOf(arrangement); ++i) {
    const SpotPose pose = PoseOfSpot(i, grid, room, cell);
    SceneObject& place = Object().AddChild("Spot", pose.position);
    place.SetLocalScale(pose.scale);
    auto& spot = place.Add<SpotPlaceProduct>();
    spot.id = Object().ChildCount() - 1;
    spot.typeSizeContain = arrangement;
    spots.push_back(spot);
  }
  return spots;
}

}  // namespace dunholt
