// The configuration database: the read-only tables of the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/decor/put_down_position_type.h"
#include "engine/core/color.h"
#include "monetisation/packs/pack_type.h"
#include "stock/boxes/box_types.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class CsvTable;

DUNHOLT_ENUM(RewardType, Cash, Mcoin, Ticket);

struct BaseItemStat {
  // Of one unit of a product; for a fixture, its price.
  float marketPrice = 0;
  // Seconds for one order line.
  float deliveryTime = 0;
};

// Packaging first, then from Apple on what is sold loose: Round like an orange, Oval like a lemon,
// Curved like bananas, Root like a carrot, Long like a cucumber, Bulb like an aubergine, Bunch like
// grapes, Pair like cherries, Head like a cabbage, Nut like a coconut, Stick like a baguette.
DUNHOLT_ENUM(ProductShape, Box, FlatBox, Packet, Carton, Bag, Tray, EggBox, Loaf, Rolls, Bottle,
             Flask, Jug, Can, Jar, Tub, Apple, Round, Tomato, Oval, Pear, Curved, Root, Long, Bulb,
             Bunch, Pair, Head, Melon, Nut, Stick);

struct ProductLook {
  ProductShape shape = ProductShape::Box;
  Color color;
  Color accent;       // of the lid, band, stem or leaf
  std::string emoji;  // the picture on the label
};

struct ProductStat : BaseItemStat {
  int id = 0;
  // Also the name of its template and its icon. For display see ItemUtils.
  std::string productName;
  int quantityPerBox = 0;
  int quantityPerShelf = 0;
  TypeContain shelfType = TypeContain::None;
  TypeSizeContain boxArrangement = TypeSizeContain::None;
  TypeSizeContain shelfArrangement = TypeSizeContain::None;
  BoxType boxType = BoxType::None;
  float purchasePricePerBox = 0;
  float minPrice = 0;
  float maxPrice = 0;
  int deliveryEnegy = 0;
  // An index into LicensePrefs::listUnlock and ProductContainer::licenseContainer.
  int licenseUnlock = 0;
  ProductLook look;

  float UnitCost() const { return purchasePricePerBox / quantityPerBox; }
};

struct ShelfLevelInfor {
  // The percentage that customers pay on top of the set price.
  float profit = 0;
  // The picture's path: "Shelf Levels/Big_Shelf_1" to "_5".
  std::string img;
  // The price of reaching this level.
  RewardType type = RewardType::Cash;
  int cashRequire = 0;
  int mcoinRequire = 0;
};

struct ShelfStat : BaseItemStat {
  static constexpr int kLevels = 5;

  std::string shelfName;
  TypeContain shelfType = TypeContain::None;
  ShelfSize shelfSize = ShelfSize::None;
  // For a rack its rows, for a decoration shelf its slots.
  int quantityOfShelfCompartment = 0;
  int deliveryEnegy = 0;
  // Empty unless it is a sales shelf.
  std::vector<ShelfLevelInfor> levelInfor;
};

struct LicenseStat {
  static constexpr int kProducts = 4;

  int licenseLevel = 0;  // its position + 1
  int levelUnlock = 0;
  float cash = 0;
};

// The ids of ServiceStat, which index ServicePrefs::listUnlock.
namespace ServiceId {
enum : int { kRegisters = 1, kCashier, kCamera, kWarehouse, kDecoration, kGate, kGuard };
}

struct ServiceStat {
  int id = 0;
  // These three are whole terms.
  std::string serviceName;
  std::string des;
  std::string unlockDes;
  // The picture's name, and the analytics point of the purchase.
  std::string imgName;
  // In mcoin; only the gate costs cash.
  int cash = 0;
  int levelUnlock = 0;
};

// The ids of Mission: the kinds of action that GamePlayEvent::UpdateMissionProcess reports.
namespace MissionId {
enum : int {
  kLogin = 1,
  kLevel,
  kHappyCustomer,
  kOrderFruit,
  kOrderShelfGoods,
  kOrderChilled,
  kOrderFrozen,
  kBuyLicense,
  kSpendMcoin,
  kSpendTicket,
  kBuyFruitShelf,
  kBuyShelf,
  kBuyFreezer,
  kBuyFridge,
  kBuySection,
  kBuyWarehouse,
  kBuyRegister,
  kHireCashier,
};
}  // namespace MissionId

enum class MissionProcessType { AddValue, ReplaceValue };

struct Mission {
  int id = 0;
  // With a lone "X" for the target; "Mission/" + des is its term.
  std::string des;
  int xpReward = 0;
  int cashReward = 0;
  int target = 0;
  MissionProcessType processType = MissionProcessType::AddValue;
};

struct OneDayStat {
  static constexpr int kDays = 7;

  int day = 0;  // its position + 1
  std::vector<Mission> dailyMisison;
};

DUNHOLT_ENUM(XPRewardType, Mcoin, Ticket, Item, Human, None);

struct SevenDayXPStat {
  XPRewardType xpRewardType = XPRewardType::None;
  int id = 0;  // its position + 1
  int target = 0;
  std::string bonus;
  int amount = 0;
};

struct FeatureUnlock {
  // The service that is marked as new; -1 for none.
  int featureId = -1;
  // "LevelUp/" + featureName is its term.
  std::string featureName;
};

struct LevelStat {
  int level = 0;
  // To pass this level.
  int xpRequire = 0;
  // The licence level, section id and warehouse id that it opens; -1 for none.
  int licenseUnlock = -1;
  int seactionUnlock = -1;
  int warehouseUnlock = -1;
  std::optional<FeatureUnlock> featureUnlock;
};

// Ids run from 0, the first room.
struct SeactionStat {
  int id = 0;
  int levelRequire = 0;
  int cash = 0;
};

// Ids run from 1.
struct WarehouseStat {
  int id = 0;
  int levelRequire = 0;
  int cash = 0;
};

struct DecorStat {
  int id = 0;  // its position
  // Also the name of its template; "Decor/" + nameDecor is its term.
  std::string nameDecor;
  PutDownPositionType positionType = PutDownPositionType::Ground;
  float cash = 0;
  int timeDelivery = 0;
  // The picture's path: "Decor Icon/" + nameDecor.
  std::string icon;
};

struct RoofStat {
  int id = 0;  // its position
  float cash = 0;
  Color color;
};

DUNHOLT_ENUM(StartupRewardType, Free, Ads_Reward, Iap, None);

struct StartUpRewardStat {
  int id = 0;  // its position + 1
  StartupRewardType rewardType = StartupRewardType::None;
  // -1 when the row gives none.
  int cashReward = -1;
  int mcoinReward = -1;
  int ticketReward = -1;
  // How many of the three it gives.
  int groupType = 0;
  float iapRequire = 0;
};

struct ShopPackStat {
  PackType type = PackType::None;
  bool isSale = false;
};

// Bonuses and reductions are fractions.
struct SubscriptionStat {
  float cashRewardDaily = 0;
  float mcoinRewardDaily = 0;
  float ticketRewardDaily = 0;
  int boxRewardDaily = 0;
  bool removeBanner = false;
  bool removeInter = false;
  float cashIapBonus = 0;
  float mcoinIapBonus = 0;
  float ticketIapBonus = 0;
  int maxMcoin = 0;
  float tipMultiplier = 1;
  float purchasePriceReduction = 0;
  float deliveryTimeReduction = 0;
};

struct ProductContainer {
  // Ids run from 1 without gaps, four to a licence.
  std::vector<ProductStat> productContainer;
  // In the order of the furniture shop.
  std::vector<ShelfStat> shelfContainer;
  std::vector<LicenseStat> licenseContainer;
  std::vector<ServiceStat> serviceContainer;
  std::vector<OneDayStat> sevenDaysStat;
  std::vector<SevenDayXPStat> listSevenDayXP;
  std::vector<LevelStat> levelContainer;
  std::vector<SeactionStat> seactionContainer;
  std::vector<WarehouseStat> warehouseContainer;
  std::vector<DecorStat> decorContainer;
  std::vector<RoofStat> roofContainer;
  std::vector<StartUpRewardStat> startupContainer;
  // In the order of PackType.
  std::vector<ShopPackStat> packContainer;
  // Weekly, then monthly.
  std::vector<SubscriptionStat> subscriptionStats;

  // The tables of the data folder, read on first use.
  static const ProductContainer& Shipped();
  // Throws, naming the file, row and column, for anything that the game could not play with.
  static ProductContainer Load(const std::function<CsvTable(std::string_view file)>& table);

  // These give null for what no record has, which a damaged save can ask for.
  const ProductStat* FindProduct(int id) const;
  const ShelfStat* FindShelf(TypeContain type, ShelfSize size) const;
  // By its template's name, ignoring case.
  const ShelfStat* FindShelf(std::string_view templateName) const;
  const ServiceStat* FindService(int id) const;
  const DecorStat* FindDecor(int id) const;
  // Levels beyond the table share its last record, and those below it the first: a level out of
  // the table, from a damaged save, was read past its ends.
  const LevelStat& Level(int level) const;
};

}  // namespace dunholt
