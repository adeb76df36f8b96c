/*
 * Spawns pooled units bound to their product's shared record and returns them. Each spawn reloads
 * the record, so a reused unit keeps no id or profit percentage from before.
 */
#include "stock/products/product_item.h"

#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/scene/pool.h"
#include "shell/config/product_container.h"

namespace dunholt {

ProductItem& ProductItem::Spawn(const ProductStat& stat, SceneObject& parent) {
  ProductItem& unit = *Pool::Named(kPool).Spawn(stat.productName, parent).Get<ProductItem>();
  unit.LoadStat(stat);
  return unit;
}

void ProductItem::Despawn() {
  Pool& pool = Pool::Named(kPool);
  // Without a market the unit goes under the pool's own holder.
  const auto market = MarketManager::Instance();
  pool.Despawn(Object(), market ? market->poolProducts : Ref(pool.Holder()));
}

void ProductItem::LoadStat(const ProductStat& productStat) {
  stat = &productStat;
  id = productStat.id;
  profitValue = 0;
}

const ProductStat& ProductItem::Stat() const {
  if (!stat) Fail("{} has no product record", Object().Path());
  return *stat;
}

}  // namespace dunholt
