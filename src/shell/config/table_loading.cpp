// Reads the tables of the configuration database and checks what the game's rules take for granted
// about them, so that a bad cell stops the launch with its name instead of breaking play later.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/csv.h"
#include "shell/config/product_container.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"

namespace dunholt {
namespace {

constexpr int kExperiencePerCustomer = 100;
// The first payment lesson serves three customers; with the second it is eight and one delivery.
constexpr int kFirstLessonExperience = 3 * kExperiencePerCustomer;
constexpr int kBothLessonsExperience = 8 * kExperiencePerCustomer + 10;
constexpr int kFirstLessonUnits = 7;
constexpr int kRegisterLevels[] = {7, 13, 26, 41};
constexpr int kStartupRows = 24;
constexpr int kStartupPackEvery = 6;
constexpr int kBaseMcoinCap = 90;
// Resale brings 70 % of the list price, so a larger reduction would print money.
constexpr float kLargestPriceReduction = 0.3f;

int IntFrom(const CsvRow& row, std::string_view column, int least) {
  const int value = row.Int(column);
  row.Require(value >= least, column, fmt::format("must be at least {}", least));
  return value;
}

float FloatFrom(const CsvRow& row, std::string_view column, float least) {
  const float value = row.Float(column);
  row.Require(value >= least, column, fmt::format("must be at least {}", least));
  return value;
}

int Exactly(const CsvRow& row, std::string_view column, std::size_t expected) {
  row.Require(row.Int(column) == static_cast<int>(expected), column,
              fmt::format("must be {}", expected));
  return static_cast<int>(expected);
}

std::string Name(const CsvRow& row, std::string_view column) {
  row.Require(!row.IsEmpty(column), column, "must not be empty");
  return row.Text(column);
}

void RequireRows(const CsvTable& table, std::size_t least, std::size_t most) {
  table.Require(table.size() >= least && table.size() <= most,
                least == most ? fmt::format("needs exactly {} rows", least)
                              : fmt::format("needs {} to {} rows", least, most));
}

template <class Record, class Member>
void RequireNew(const CsvRow& row, std::string_view column, const std::vector<Record>& earlier,
                const Record& record, Member member) {
  row.Require(std::ranges::count(earlier, record.*member, member) == 0, column, "is used twice");
}

TypeSizeContain Arrangement(const CsvRow& row, std::string_view column) {
  const auto arrangement = ParseEnum<TypeSizeContain>("_" + row.Text(column));
  row.Require(arrangement.has_value(), column, "is not an arrangement");
  return *arrangement;
}

class Loader {
 public:
  explicit Loader(ProductContainer& tables) : tables_(tables) {}

  void Levels(const CsvTable& table) {
    table.Require(std::ssize(table) >= std::ranges::max(kRegisterLevels),
                  "ends before the level of the last register");
    for (const CsvRow& row : table) {
      LevelStat level{.level = Exactly(row, "level", tables_.levelContainer.size() + 1),
                      .xpRequire = IntFrom(row, "xpRequire", 1)};
      if (!row.IsEmpty("featureName")) {
        level.featureUnlock = FeatureUnlock{row.IntOr("featureId", -1), row.Text("featureName")};
      }
      const bool addsRegister =
          level.featureUnlock.value_or(FeatureUnlock()).featureId == ServiceId::kRegisters;
      row.Require(addsRegister == (std::ranges::count(kRegisterLevels, level.level) > 0),
                  "featureId", "must be 1 at the levels 7, 13, 26 and 41, and only there");
      tables_.levelContainer.push_back(std::move(level));
    }
    const int first = tables_.levelContainer[0].xpRequire;
    table[0].Require(first > kFirstLessonExperience && first <= kBothLessonsExperience, "xpRequire",
                     "must be reached during the second payment lesson: 301 to 810");
    table[1].Require(first + tables_.levelContainer[1].xpRequire > kBothLessonsExperience,
                     "xpRequire", "would bring level 3 before the payment lessons are over");
  }

  void Licenses(const CsvTable& table) {
    RequireRows(table, 3, LicensePrefs::kLicenses);
    for (const CsvRow& row : table) {
      const int level = Exactly(row, "licenseLevel", tables_.licenseContainer.size() + 1);
      // The first licence is owned and the tutorial buys the second, at level 2.
      if (level <= 2) Exactly(row, "levelUnlock", level);
      const int unlock =
          level == 1 ? 1 : Announce(row, "levelUnlock", &LevelStat::licenseUnlock, level);
      tables_.licenseContainer.push_back({level, unlock, FloatFrom(row, "cash", 0)});
    }
  }

  void Sections(const CsvTable& table) {
    RequireRows(table, 1, SeactionPrefs::kSections);
    for (const CsvRow& row : table) {
      const int id = Exactly(row, "id", tables_.seactionContainer.size());
      const int level = id == 0 ? Exactly(row, "levelRequire", 1)
                                : Announce(row, "levelRequire", &LevelStat::seactionUnlock, id);
      tables_.seactionContainer.push_back({id, level, IntFrom(row, "cash", 0)});
    }
  }

  void Warehouses(const CsvTable& table) {
    RequireRows(table, 1, WarehousePrefs::kWarehouses - 1);
    for (const CsvRow& row : table) {
      const int id = Exactly(row, "id", tables_.warehouseContainer.size() + 1);
      const int level = Announce(row, "levelRequire", &LevelStat::warehouseUnlock, id);
      tables_.warehouseContainer.push_back({id, level, IntFrom(row, "cash", 0)});
    }
  }

  void Services(const CsvTable& table) {
    RequireRows(table, ServiceId::kGuard, ServicePrefs::kServices - 1);
    for (const CsvRow& row : table) {
      const ServiceStat& service = tables_.serviceContainer.emplace_back(
          ServiceStat{.id = Exactly(row, "id", tables_.serviceContainer.size() + 1),
                      .serviceName = Name(row, "serviceName"),
                      .des = Name(row, "des"),
                      .unlockDes = Name(row, "unlockDes"),
                      .imgName = Name(row, "imgName"),
                      .cash = IntFrom(row, "cash", 0),
                      .levelUnlock = IntFrom(row, "levelUnlock", 1)});
      const auto& feature = tables_.Level(service.levelUnlock).featureUnlock;
      row.Require(feature && feature->featureId == service.id, "levelUnlock",
                  "is not the level at which levels.csv has this featureId");
    }
    // The hiring dialogs sell these two services as well, on terms of their own.
    Exactly(table[ServiceId::kCashier - 1], "levelUnlock", 9);
    Exactly(table[ServiceId::kCashier - 1], "cash", 50);
    Exactly(table[ServiceId::kWarehouse - 1], "levelUnlock", 11);
    Exactly(table[ServiceId::kWarehouse - 1], "cash", 80);
  }

  void Shelves(const CsvTable& table) {
    for (const CsvRow& row : table) {
      ShelfStat shelf = ReadShelf(row);
      row.Require(!tables_.FindShelf(shelf.shelfType, shelf.shelfSize), "shelfSize",
                  "is listed twice for this kind");
      tables_.shelfContainer.push_back(std::move(shelf));
    }
    // The game hands these out by itself.
    using enum TypeContain;
    constexpr std::pair<TypeContain, ShelfSize> kNeeded[] = {
        {Shelf, ShelfSize::Big},          {Fruit_Shelf, ShelfSize::Small},
        {Fridge, ShelfSize::Small},       {Warehouse_shelves, ShelfSize::Small},
        {Cash_register, ShelfSize::None}, {Broom, ShelfSize::None}};
    for (const auto& [type, size] : kNeeded) {
      table.Require(tables_.FindShelf(type, size),
                    "needs a row for " + ShelfTemplateName(type, size));
    }
    table.Require(tables_.FindShelf(Fridge, ShelfSize::Small) == &tables_.shelfContainer.back(),
                  "the small fridge must be the last row");
  }

  void Products(const CsvTable& table) {
    const std::size_t count = tables_.licenseContainer.size() * LicenseStat::kProducts;
    RequireRows(table, count, count);
    for (const CsvRow& row : table) tables_.productContainer.push_back(ReadProduct(row));

    // The story delivers product 1, and the first order is product 3.
    const ProductStat& first = tables_.productContainer[0];
    table[0].Require(first.shelfType == TypeContain::Fruit_Shelf, "shelfType",
                     "must be Fruit_Shelf");
    table[0].Require(first.boxType == BoxType::Box_Fruit, "boxType", "must be Box_Fruit");
    table[0].Require(
        first.quantityPerBox >= kFirstLessonUnits && first.quantityPerBox == first.quantityPerShelf,
        "boxArrangement", "must fill exactly one compartment, with at least 7 units");
    table[2].Require(tables_.productContainer[2].shelfType == TypeContain::Shelf, "shelfType",
                     "must be Shelf");
  }

  void Missions(const CsvTable& table) {
    for (int day = 1; day <= OneDayStat::kDays; ++day) tables_.sevenDaysStat.push_back({day});
    for (const CsvRow& row : table) {
      const int day = IntFrom(row, "day", 1);
      row.Require(day <= OneDayStat::kDays, "day", "must be at most 7");
      Mission mission{.id = IntFrom(row, "id", MissionId::kLogin),
                      .des = Name(row, "des"),
                      .xpReward = IntFrom(row, "xpReward", 0),
                      .cashReward = IntFrom(row, "cashReward", 0),
                      .target = IntFrom(row, "target", 1)};
      row.Require(mission.id <= MissionId::kHireCashier, "id", "is reported by nothing");
      if (mission.id == MissionId::kLogin) {
        Exactly(row, "target", 1);
        mission.processType = MissionProcessType::ReplaceValue;
      }
      std::vector<Mission>& missions = tables_.sevenDaysStat[day - 1].dailyMisison;
      RequireNew(row, "id", missions, mission, &Mission::id);
      missionExperience_ += mission.xpReward;
      missions.push_back(std::move(mission));
    }
    for (const OneDayStat& day : tables_.sevenDaysStat) {
      table.Require(std::ranges::count(day.dailyMisison, MissionId::kLogin, &Mission::id) > 0,
                    fmt::format("day {} has no login mission", day.day));
    }
  }

  void Milestones(const CsvTable& table) {
    RequireRows(table, 2, SevenDayPrefs::kMilestones);
    std::vector<SevenDayXPStat>& track = tables_.listSevenDayXP;
    for (const CsvRow& row : table) {
      track.push_back(
          {.xpRewardType = row.Enum<XPRewardType>("xpRewardType"),
           .id = Exactly(row, "id", track.size() + 1),
           .target = IntFrom(row, "target", track.empty() ? 1 : track.back().target + 1),
           .bonus = row.Text("bonus"),
           .amount = IntFrom(row, "amount", 0)});
      row.Require(track.back().target <= missionExperience_, "target",
                  "is more than all missions give");
    }
  }

  void StartupRewards(const CsvTable& table) {
    RequireRows(table, kStartupRows, kStartupRows);
    for (const CsvRow& row : table) {
      StartUpRewardStat reward{.id = Exactly(row, "id", tables_.startupContainer.size() + 1),
                               .rewardType = row.Enum<StartupRewardType>("rewardType"),
                               .iapRequire = row.FloatOr("iapRequire", 0)};
      const auto amount = [&](std::string_view column) {
        if (row.IsEmpty(column)) return -1;
        ++reward.groupType;
        return IntFrom(row, column, 1);
      };
      reward.cashReward = amount("cashReward");
      reward.mcoinReward = amount("mcoinReward");
      reward.ticketReward = amount("ticketReward");
      row.Require(reward.groupType > 0, "cashReward", "leaves the row without any reward");
      const bool isPack = reward.rewardType == StartupRewardType::Iap;
      row.Require(reward.rewardType != StartupRewardType::None &&
                      isPack == (reward.id % kStartupPackEvery == 0),
                  "rewardType", "must be Iap in every sixth row, and Free or Ads_Reward elsewhere");
      tables_.startupContainer.push_back(reward);
    }
  }

  void Packs(const CsvTable& table) {
    constexpr auto kPacks = static_cast<std::size_t>(PackType::None);
    RequireRows(table, kPacks, kPacks);
    for (const CsvRow& row : table) {
      const auto type = static_cast<PackType>(tables_.packContainer.size());
      row.Require(row.Enum<PackType>("type") == type, "type", "must be " + EnumName(type));
      tables_.packContainer.push_back({type, row.Bool("isSale")});
    }
  }

  void Memberships(const CsvTable& table) {
    RequireRows(table, 2, 2);
    for (const CsvRow& row : table) {
      const SubscriptionStat& plan = tables_.subscriptionStats.emplace_back(
          SubscriptionStat{.cashRewardDaily = FloatFrom(row, "cashRewardDaily", 0),
                           .mcoinRewardDaily = FloatFrom(row, "mcoinRewardDaily", 0),
                           .ticketRewardDaily = FloatFrom(row, "ticketRewardDaily", 0),
                           .boxRewardDaily = IntFrom(row, "boxRewardDaily", 0),
                           .removeBanner = row.Bool("removeBanner"),
                           .removeInter = row.Bool("removeInter"),
                           .cashIapBonus = FloatFrom(row, "cashIapBonus", 0),
                           .mcoinIapBonus = FloatFrom(row, "mcoinIapBonus", 0),
                           .ticketIapBonus = FloatFrom(row, "ticketIapBonus", 0),
                           .maxMcoin = IntFrom(row, "maxMcoin", kBaseMcoinCap),
                           .tipMultiplier = FloatFrom(row, "tipMultiplier", 1),
                           .purchasePriceReduction = FloatFrom(row, "purchasePriceReduction", 0),
                           .deliveryTimeReduction = FloatFrom(row, "deliveryTimeReduction", 0)});
      row.Require(plan.purchasePriceReduction < kLargestPriceReduction, "purchasePriceReduction",
                  "would make buying and reselling pay");
      row.Require(plan.deliveryTimeReduction <= 1, "deliveryTimeReduction", "must be at most 1");
    }
  }

  void Decorations(const CsvTable& table) {
    for (const CsvRow& row : table) {
      DecorStat decor{.id = Exactly(row, "id", tables_.decorContainer.size()),
                      .nameDecor = Name(row, "nameDecor"),
                      .positionType = row.Enum<PutDownPositionType>("positionType"),
                      .cash = FloatFrom(row, "cash", 0),
                      .timeDelivery = IntFrom(row, "timeDelivery", 0),
                      .icon = "Decor Icon/" + row.Text("nameDecor")};
      RequireNew(row, "nameDecor", tables_.decorContainer, decor, &DecorStat::nameDecor);
      tables_.decorContainer.push_back(std::move(decor));
    }
  }

  void Roofs(const CsvTable& table) {
    RequireRows(table, 1, DecorPrefs::kRoofColors);
    for (const CsvRow& row : table) {
      tables_.roofContainer.push_back({Exactly(row, "id", tables_.roofContainer.size()),
                                       FloatFrom(row, "cash", 0), row.Colour("color")});
    }
  }

 private:
  // Enters an unlock in the record of the level that the cell names, so the two cannot disagree.
  int Announce(const CsvRow& row, std::string_view column, int LevelStat::*unlock, int id) {
    const int level = IntFrom(row, column, 2);
    std::vector<LevelStat>& levels = tables_.levelContainer;
    row.Require(level <= std::ssize(levels), column, "is not a level of levels.csv");
    row.Require(std::all_of(levels.begin() + level - 1, levels.end(),
                            [&](const LevelStat& later) { return later.*unlock == -1; }),
                column, "must be above the level of the row before");
    levels[level - 1].*unlock = id;
    return level;
  }

  static ShelfStat ReadShelf(const CsvRow& row) {
    ShelfStat shelf;
    shelf.shelfType = row.Enum<TypeContain>("shelfType");
    row.Require(
        shelf.shelfType != TypeContain::None && shelf.shelfType != TypeContain::Fire_extinguisher,
        "shelfType", "cannot be ordered");
    const bool sells = IsSalesShelf(shelf.shelfType);
    const bool isSized = sells || shelf.shelfType == TypeContain::Warehouse_shelves;
    shelf.shelfSize = row.Enum<ShelfSize>("shelfSize");
    row.Require(isSized == (shelf.shelfSize != ShelfSize::None), "shelfSize",
                "must be a size for shelves and racks, and None for the rest");
    shelf.shelfName = ShelfTemplateName(shelf.shelfType, shelf.shelfSize);
    shelf.quantityOfShelfCompartment = IntFrom(row, "compartments", isSized ? 2 : 0);
    shelf.marketPrice = FloatFrom(row, "marketPrice", 0);
    shelf.deliveryTime = FloatFrom(row, "deliveryTime", 0);
    shelf.deliveryEnegy = IntFrom(row, "deliveryEnegy", 0);
    for (int level = 1; sells && level <= ShelfStat::kLevels; ++level) {
      ShelfLevelInfor info{.profit = FloatFrom(row, fmt::format("profit{}", level), 0),
                           .img = fmt::format("Shelf Levels/{}_{}", shelf.shelfName, level)};
      if (level == ShelfStat::kLevels) {
        info.type = RewardType::Mcoin;
        info.mcoinRequire = IntFrom(row, "mcoin5", 1);
      } else if (level > 1) {
        info.cashRequire = IntFrom(row, fmt::format("cash{}", level), 1);
      }
      shelf.levelInfor.push_back(std::move(info));
    }
    return shelf;
  }

  ProductStat ReadProduct(const CsvRow& row) const {
    const std::size_t position = tables_.productContainer.size();
    ProductStat product;
    product.id = Exactly(row, "id", position + 1);
    product.productName = Name(row, "productName");
    RequireNew(row, "productName", tables_.productContainer, product, &ProductStat::productName);
    product.licenseUnlock = Exactly(row, "licenseUnlock", position / LicenseStat::kProducts);
    product.shelfType = row.Enum<TypeContain>("shelfType");
    row.Require(IsSalesShelf(product.shelfType) &&
                    std::ranges::count(tables_.shelfContainer, product.shelfType,
                                       &ShelfStat::shelfType) > 0,
                "shelfType", "is not a kind of sales shelf of shelves.csv");
    product.boxType = row.Enum<BoxType>("boxType");
    row.Require(product.boxType != BoxType::None, "boxType", "must be a box model");
    product.boxArrangement = Arrangement(row, "boxArrangement");
    product.shelfArrangement = Arrangement(row, "shelfArrangement");
    product.quantityPerBox = CapacityOf(product.boxArrangement);
    product.quantityPerShelf = CapacityOf(product.shelfArrangement);
    product.deliveryTime = FloatFrom(row, "deliveryTime", 0);
    product.deliveryEnegy = IntFrom(row, "deliveryEnegy", 0);
    product.look = {row.Enum<ProductShape>("shape"), row.Colour("color"), row.Colour("accent"),
                    Name(row, "emoji")};
    ReadPrices(row, product);
    return product;
  }

  static void ReadPrices(const CsvRow& row, ProductStat& product) {
    constexpr float kCentTolerance = 0.01f;
    product.purchasePricePerBox = FloatFrom(row, "purchasePricePerBox", 0.01f);
    product.marketPrice = row.Float("marketPrice");
    product.minPrice = FloatFrom(row, "minPrice", 0);
    product.maxPrice = row.Float("maxPrice");
    const float cents = product.UnitCost() * 100;
    row.Require(std::abs(cents - std::round(cents)) < kCentTolerance, "purchasePricePerBox",
                "must give a unit cost in whole cents");
    row.Require(product.minPrice * 100 < cents + kCentTolerance, "minPrice",
                "must not be above the unit cost");
    row.Require(product.marketPrice > product.UnitCost(), "marketPrice",
                "must be above the unit cost");
    row.Require(product.maxPrice > product.marketPrice, "maxPrice", "must be above marketPrice");
  }

  ProductContainer& tables_;
  int missionExperience_ = 0;
};

}  // namespace

ProductContainer ProductContainer::Load(
    const std::function<CsvTable(std::string_view file)>& table) {
  ProductContainer tables;
  Loader load(tables);
  // Each table is checked against those before it.
  load.Levels(table("levels.csv"));
  load.Licenses(table("licenses.csv"));
  load.Sections(table("sections.csv"));
  load.Warehouses(table("warehouses.csv"));
  load.Services(table("services.csv"));
  load.Shelves(table("shelves.csv"));
  load.Products(table("products.csv"));
  load.Missions(table("missions.csv"));
  load.Milestones(table("milestones.csv"));
  load.StartupRewards(table("startup_rewards.csv"));
  load.Packs(table("packs.csv"));
  load.Memberships(table("memberships.csv"));
  load.Decorations(table("decorations.csv"));
  load.Roofs(table("roofs.csv"));
  return tables;
}

}  // namespace dunholt
