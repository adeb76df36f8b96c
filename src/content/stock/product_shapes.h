// The parametric shapes behind the product models. They are sized freely and fitted afterwards.
#pragma once

#include <string>

#include "engine/render/mesh_builder.h"
#include "shell/config/product_container.h"

namespace dunholt {

// A store holds thousands of units, so these cost about 12, 60 and 200 triangles.
enum class ProductDetail { Far, Near, Icon };

// Each adds the shape if it is one of its own, and says whether it was.
bool AddPackagedProduct(MeshBuilder& m, const ProductLook& look, std::string title,
                        ProductDetail detail);
bool AddLooseProduct(MeshBuilder& m, const ProductLook& look, ProductDetail detail);

}  // namespace dunholt
