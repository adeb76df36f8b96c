/*
 * Loads the gameplay tuning once and checks it against itself and the product tables before anyone
 * can read it. A broken rule stops the load with a message naming the file, so callers of
 * GetConfigGameplay can rely on these limits.
 */
#include "shell/config/config_gameplay.h"

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

constexpr std::string_view kFile = "config_gameplay.json";
// The complaint in Check spells out the same 4, so the two must change together.
constexpr std::size_t kShelfFloors = 4;

void Require(bool holds, std::string_view complaint) {
  if (!holds) Fail("{}: {}", kFile, complaint);
}

void Check(const ConfigGameplay& config, const ProductContainer& tables) {
  Require(config.heightFill.size() >= kShelfFloors,
          "heightFill needs an entry for each of 4 floors");
  for (const ShelfStat& shelf : tables.shelfContainer) {
    // Only warehouse racks are measured: one with 3 compartments needs at least 3 entries in
    // heightWarehouse.
    Require(shelf.shelfType != TypeContain::Warehouse_shelves ||
                shelf.quantityOfShelfCompartment <= std::ssize(config.heightWarehouse),
            "heightWarehouse needs an entry for each row of the tallest rack");
  }
  Require(config.minRealTimeOnDay > 0, "minRealTimeOnDay must be above 0");
  Require(config.timeSpawnNpc > 0, "timeSpawnNpc must be above 0");
  Require(config.IDPickMax >= 2, "IDPickMax must be at least 2");
  Require(config.paymentTut1 == 3, "paymentTut1 must be 3: the lesson has three set customers");
  Require(config.maxLevel >= 1 && config.maxLevel <= std::ssize(tables.levelContainer),
          "maxLevel must be a level of levels.csv");
  // Both features may unlock at the same level.
  Require(config.levelShowFishingFeature <= config.levelToUnlockLand,
          "levelToUnlockLand must not come before fishing, whose lesson the house waits for");
  Require(config.bigSaleTimSpan <= 24, "bigSaleTimSpan must fit a countdown without days");
  Require(config.eventRareFishingTimSpan < 24, "eventRareFishingTimSpan must be less than a day");
  Require(config.minStartRareFishingMinute <= config.maxStartRareFishingMinute,
          "minStartRareFishingMinute must not be above maxStartRareFishingMinute");
}

}  // namespace

const ConfigGameplay& ConfigExtension::GetConfigGameplay() {
  static const ConfigGameplay cached = [] {
    auto config = LoadTuning<ConfigGameplay>(kFile);
    // Runs inside the static's initialiser, so loading the tables must not call GetConfigGameplay.
    // If the check throws, nothing is cached and the next call loads again.
    Check(config, ProductContainer::Shipped());
    return config;
  }();
  return cached;
}

}  // namespace dunholt
