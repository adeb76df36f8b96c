// The pictures of fixtures, taken from their models with some goods on them.
#include <algorithm>

#include "content/art/palette.h"
#include "content/stock/fixture_models.h"
#include "content/stock/product_models.h"
#include "engine/core/strings.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"
#include "shell/config/product_container.h"
#include "stock/products/product_spots.h"

namespace dunholt {
namespace {

// Stands quantityPerShelf units in the bay, at the poses that PoseOfSpot gives for the product's
// grid. Positions are the bay's own, so the caller must already have moved the builder there.
void AddGoods(MeshBuilder& m, const FixtureBay& bay, const ProductStat& product) {
  const glm::ivec3 grid = GridOf(product.shelfArrangement);
  for (int i = 0; i < product.quantityPerShelf; ++i) {
    const SpotPose pose = PoseOfSpot(i, grid, bay.room, kProductCell);
    m.At(pose.position,
         [&] { m.Scaled(Vec3(pose.scale), [&] { m.Append(*ProductMesh(product)); }); });
  }
}

void AddCartons(MeshBuilder& m, const FixtureBay& row, int count) {
  for (int i = 0; i < count; ++i) {
    // Filled from the +x end: middles 0.39 apart for cartons 0.36 wide leave 3 cm between them.
    m.Box({row.room.x / 2 - 0.2f - i * 0.39f, 0.13f, 0}, {0.36f, 0.26f, 0.5f}, palette::kCardboard,
          0.015f);
  }
}

MeshPtr StockedMesh(const ShelfStat& stat, int level) {
  MeshBuilder m;
  m.Append(*FixtureMesh(stat, level));
  const std::vector<ProductStat>& products = ProductContainer::Shipped().productContainer;
  auto next = products.begin();
  int cartons = 0;
  for (const FixtureBay& bay : PlanOf(stat).bays) {
    // Each bay takes the next product of this kind in the catalogue. Once none is left, `next`
    // stays at the end and the remaining bays get no goods.
    next = std::find_if(next, products.end(),
                        [&](const ProductStat& each) { return each.shelfType == stat.shelfType; });
    m.Turned(bay.position, {bay.tilt, 0, 0}, [&] {
      // Gives rows of 4, 3 and 2 cartons in turn, then 4 again.
      if (!IsSalesShelf(stat.shelfType)) AddCartons(m, bay, 4 - cartons++ % 3);
      if (next != products.end()) AddGoods(m, bay, *next++);
    });
  }
  return m.Build();
}

// Yields an empty painter for a null fixture or one without a model. Otherwise nothing is built
// until the painter runs, so `stat` must outlive it; the callers pass what they found in the
// shipped catalogue.
SpritePainter FixturePainter(const ShelfStat* stat, int level) {
  if (!stat || !HasFixtureModel(*stat)) return {};
  return [stat, level](int pixels) {
    return Renderer::RenderIcon(StockedMesh(*stat, level), {.pixels = pixels});
  };
}

// "item_Big_Shelf". Fixtures that are modelled elsewhere define their own.
SpritePainter ShopPicture(std::string_view name) {
  constexpr std::string_view kPrefix = "item_";
  if (!name.starts_with(kPrefix)) return {};
  return FixturePainter(ProductContainer::Shipped().FindShelf(name.substr(kPrefix.size())), 0);
}

// "Big_Shelf_1" to "Big_Shelf_5".
SpritePainter LevelPicture(std::string_view name) {
  // "Big_Shelf_5" gives the shelf "Big_Shelf" and level 5, which is 4 when counted from 0. A tail
  // that isn't a number becomes 0 and is refused.
  const std::size_t split = name.rfind('_');
  const ShelfStat* stat = ProductContainer::Shipped().FindShelf(name.substr(0, split));
  const int level = ParseInt(name.substr(split + 1)).value_or(0);
  if (!stat || level < 1 || level > std::ssize(stat->levelInfor)) return {};
  return FixturePainter(stat, level - 1);
}

// "icon_item_Fridge": a typical one of the kind.
SpritePainter KindPicture(std::string_view name) {
  constexpr std::string_view kPrefix = "icon_item_";
  if (!name.starts_with(kPrefix)) return {};
  const auto kind = ParseEnum<TypeContain>(name.substr(kPrefix.size()));
  if (!kind) return {};
  // Sales shelves are shown in the middle size at their second level, others small at the first.
  const bool isSales = IsSalesShelf(*kind);
  return FixturePainter(
      ProductContainer::Shipped().FindShelf(*kind, isSales ? ShelfSize::Middle : ShelfSize::Small),
      isSales ? 1 : 0);
}

const SpriteFolder kShopPictures("Shelves Icon/", ShopPicture);
const SpriteFolder kLevelPictures("Shelf Levels/", LevelPicture);
const SpriteFolder kKindPictures("Shelf Type Icon/", KindPicture);

}  // namespace
}  // namespace dunholt
