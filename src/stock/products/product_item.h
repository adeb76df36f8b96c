// One unit of a product in the world. Units come from the pool "Products".
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

struct ProductStat;

class ProductItem : public Component {
 public:
  static constexpr const char* kPool = "Products";

  int id = 0;
  // The percentage of the shelf level that it stood on, which its buyer pays on top of the price.
  float profitValue = 0;

  // A unit of the product at the origin of `parent`.
  static ProductItem& Spawn(const ProductStat& stat, SceneObject& parent);
  // Returns it to its pool.
  void Despawn();

  // Thousands of units share their product's record, which lives for the whole run.
  void LoadStat(const ProductStat& productStat);
  const ProductStat& Stat() const;

 private:
  const ProductStat* stat = nullptr;
};

}  // namespace dunholt
