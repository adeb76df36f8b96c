// The places on which units stand, in a compartment or in a box.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class SpotPlaceProduct : public Component {
 public:
  // Its index among its siblings.
  int id = 0;
  TypeSizeContain typeSizeContain = TypeSizeContain::None;
  bool isHaveProduct = false;
};

using ProductSpots = std::vector<Ref<SpotPlaceProduct>>;

// Empty when all are taken.
Ref<SpotPlaceProduct> FirstFreeSpot(const ProductSpots& spots);
// Marks the spot free that the unit is a child of.
void FreeSpotOf(const SceneObject& unit);

// How many places an arrangement has across (x), high (y) and deep (z).
glm::ivec3 GridOf(TypeSizeContain arrangement);

struct SpotPose {
  Vec3 position;
  float scale;
};

// Where a spot of the grid lies in a room, as SpotGrid describes it.
SpotPose PoseOfSpot(int index, glm::ivec3 grid, Vec3 room, Vec3 cell);

// A room whose floor is centred on this object. It lays out the spots of an arrangement when they
// are asked for, so only those that are used ever exist. A box from the pool, or a compartment,
// that takes other goods lays its free spots out anew rather than gathering a set for every
// product it ever held.
class SpotGrid : public Component {
 public:
  Vec3 room = kOne;
  // What one unit needs. Where the room is too tight, the spots are scaled down.
  Vec3 cell = kOne;

  // Children of this object: the back row first, layer by layer. The same spots while the
  // arrangement stays; another arrangement takes over those without a product.
  const ProductSpots& SpotsOf(TypeSizeContain arrangement);

 private:
  TypeSizeContain arrangement_ = TypeSizeContain::None;
  ProductSpots laidOut_;
  ProductSpots all_;
};

}  // namespace dunholt
