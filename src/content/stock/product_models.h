// The model of every product, made from the look columns of the product table, and the sprites
// "Products Icon/" + productName that are pictures of them.
#pragma once

#include "engine/render/mesh.h"

namespace dunholt {

struct ProductStat;

// Every unit fits in this, whatever its arrangement. Where there is less room, scale the spot.
inline constexpr Vec3 kProductCell{0.19f, 0.26f, 0.18f};

// Stands on the middle of its base with the label towards +z. It has a far version.
MeshPtr ProductMesh(const ProductStat& product);

}  // namespace dunholt
