// The shapes of shelves, fruit stands, fridges, freezers and storage racks. Each is worked out from
// its kind and its number of compartments, stands centred on y = 0 and is used from its +z side.
#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace dunholt {

struct ShelfStat;

// One compartment, or one row of a rack.
struct FixtureBay {
  // The middle of its floor, which slopes to the front by `tilt` degrees.
  Vec3 position = kZero;
  float tilt = 0;
  Vec3 room = kOne;
  // These two are relative to `position`: where it can be aimed at, and its tag or label.
  Bounds aim{};
  Vec3 tag = kZero;
};

struct FixturePlan {
  Vec3 size = kOne;
  int columns = 1;
  // Column by column from the customer's left, each from the top. A rack's run from the bottom.
  std::vector<FixtureBay> bays;

  float ColumnX(int column) const;
};

// False for registers, brooms and decoration shelves.
bool HasFixtureModel(const ShelfStat& stat);
FixturePlan PlanOf(const ShelfStat& stat);
// The level counts from 0. A rack has only that one.
MeshPtr FixtureMesh(const ShelfStat& stat, int level);

}  // namespace dunholt
