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

const ProductSpots& SpotGrid::SpotsOf(TypeSizeContain arrangement) {
  const auto [entry, isNew] = sets.try_emplace(arrangement);
  ProductSpots& spots = entry->second;
  if (!isNew || arrangement == TypeSizeContain::None) return spots;

  const glm::ivec3 grid = GridOf(arrangement);
  const Vec3 pitch = room / Vec3(grid);
  const float scale = std::min({1.f, pitch.x / cell.x, pitch.y / cell.y, pitch.z / cell.z});
  for (int i = 0; i < CapacityOf(arrangement); ++i) {
    const int column = i % grid.x, row = i / grid.x % grid.z, layer = i / (grid.x * grid.z);
    SceneObject& place =
        Object().AddChild("Spot", {room.x / 2 - (column + 0.5f) * pitch.x, layer * cell.y * scale,
                                   (row + 0.5f) * pitch.z - room.z / 2});
    place.SetLocalScale(scale);
    auto& spot = place.Add<SpotPlaceProduct>();
    spot.id = Object().ChildCount() - 1;
    spot.typeSizeContain = arrangement;
    spots.push_back(spot);
  }
  return spots;
}

}  // namespace dunholt
