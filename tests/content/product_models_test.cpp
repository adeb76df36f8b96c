/*
 * Builds the mesh of every shipped product and checks its size, its triangle counts near and far,
 * and that its icon exists.
 */
#include "content/stock/product_models.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

TEST(ProductModelsTest, EveryProductFitsItsCellAndItsBudgetAndHasAnIcon) {
  for (const ProductStat& product : ProductContainer::Shipped().productContainer) {
    SCOPED_TRACE(product.productName);
    const MeshPtr mesh = ProductMesh(product);
    // The cell stands on the model's origin, so a mesh that reaches noticeably below y = 0 fails
    // too.
    const Bounds cell = Bounds::Around(kUp * kProductCell.y / 2.f, kProductCell + 0.001f);
    EXPECT_TRUE(cell.Contains(mesh->LocalBounds().min) && cell.Contains(mesh->LocalBounds().max));
    EXPECT_GT(mesh->Far()->TriangleCount(), 0);
    EXPECT_LE(mesh->Far()->TriangleCount(), 12);
    EXPECT_LE(mesh->TriangleCount(), 72);
    EXPECT_TRUE(Sprite("Products Icon/" + product.productName).Exists());
  }
}

}  // namespace
}  // namespace dunholt
