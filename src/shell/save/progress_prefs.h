// The saved sections about how far the player has come: lessons, unlocks, events, deliveries.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"
#include "engine/data/unknown_members.h"
#include "shell/save/base_prefs.h"
#include "stock/shop/item_cart.h"
#include "stock/shop/shop_type.h"

namespace dunholt {

struct TutorialPrefs : BasePrefs {
  int step = 0;  // the last step reached in this launch; not saved
  bool chooseLanguageSetting = false;
  bool showStory = false;
  bool moveCam = false;
  bool move = false;
  bool focusTut = false;
  bool boxCarrier1 = false;
  int boxCarrierCount = 0;
  bool putItem = false;
  bool throwBox = false;
  bool setUpPrice = false;
  bool openStore = false;
  bool intoCashRegister = false;
  int payment1 = 0;
  bool pickItemPayment = false;
  bool pickCashOrCreditCard = false;
  bool firstCheckoutPayment = false;
  bool order = false;
  bool pickItemShop = false;
  bool speedUpDeivery = false;
  bool boxCarrier2 = false;
  int payment2 = 0;
  bool putItem2 = false;
  bool unlockNewLicense = false;
  bool gotoViewShelf = false;
  bool buyShelfOrFreezer = false;
  bool openBox = false;
  int boxSpawn = 0;
  bool isTrailCashier = false;

  // Marks the lessons up to the second payment as done, except walking.
  void CompleteTut();
  void OnLoad() override;

  void Fields(auto& field) {
    field("chooseLanguageSetting", chooseLanguageSetting);
    field("showStory", showStory);
    field("moveCam", moveCam);
    field("move", move);
    field("focusTut", focusTut);
    field("boxCarrier1", boxCarrier1);
    field("boxCarrierCount", boxCarrierCount);
    field("putItem", putItem);
    field("throwBox", throwBox);
    field("setUpPrice", setUpPrice);
    field("openStore", openStore);
    field("intoCashRegister", intoCashRegister);
    field("payment1", payment1);
    field("pickItemPayment", pickItemPayment);
    field("pickCashOrCreditCard", pickCashOrCreditCard);
    field("firstCheckoutPayment", firstCheckoutPayment);
    field("order", order);
    field("pickItemShop", pickItemShop);
    field("speedUpDeivery", speedUpDeivery);
    field("boxCarrier2", boxCarrier2);
    field("payment2", payment2);
    field("putItem2", putItem2);
    field("unlockNewLicense", unlockNewLicense);
    field("gotoViewShelf", gotoViewShelf);
    field("buyShelfOrFreezer", buyShelfOrFreezer);
    field("openBox", openBox);
    field("boxSpawn", boxSpawn);
    field("isTrailCashier", isTrailCashier);
  }
};

struct MissionPrefs {
  float currentProcess = 0;
  bool claimed = false;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("currentProcess", currentProcess);
    field("claimed", claimed);
  }
};

struct SevenDayPrefs : BasePrefs {
  static constexpr int kMilestones = 8;

  int sevenDayXp = 0;
  std::vector<bool> claimedXPReward = std::vector<bool>(kMilestones);  // by milestone id - 1
  // By mission id + 100 x (day - 1).
  OrderedMap<int, MissionPrefs> missionPrefs;

  void OnLoad() override;

  void Fields(auto& field) {
    field("sevenDayXp", sevenDayXp);
    field("claimedXPReward", claimedXPReward);
    field("missionKeys", "missionProcess", missionPrefs);
  }
};

struct LicensePrefs : BasePrefs {
  static constexpr int kLicenses = 30;

  std::vector<bool> listUnlock = OnlyFirstSet(kLicenses);  // by licence level - 1

  void OnLoad() override;

  void Fields(auto& field) { field("listUnlock", listUnlock); }
};

struct SeactionPrefs : BasePrefs {
  static constexpr int kSections = 30;

  std::vector<bool> listUnlock = OnlyFirstSet(kSections);  // by section id

  void OnLoad() override;

  void Fields(auto& field) { field("listUnlock", listUnlock); }
};

enum class TypeCleaner { None, Hour, Day, Forever };

struct WarehousePrefs : BasePrefs {
  static constexpr int kWarehouses = 20;

  std::vector<bool> listUnlock = std::vector<bool>(kWarehouses);  // by id, which starts at 1
  bool isBuyService = false;
  bool isBuyStaff = false;  // the shelf stocker
  bool isActiveCleaner = false;
  TypeCleaner typeCleaner = TypeCleaner::None;
  int timeRemaining = -1;  // the cleaner's game minutes

  void OnLoad() override;

  void Fields(auto& field) {
    field("listUnlock", listUnlock);
    field("isBuyService", isBuyService);
    field("isBuyStaff", isBuyStaff);
    field("isActiveCleaner", isActiveCleaner);
    field("typeCleaner", typeCleaner);
    field("timeRemaining", timeRemaining);
  }
};

struct ServicePrefs : BasePrefs {
  static constexpr int kServices = 15;

  std::vector<bool> listUnlock = std::vector<bool>(kServices);  // by ServiceId
  bool isBuyCamera = false;
  bool isBuySecurityGate = false;
  bool isActiveSecurityStaff = false;      // a guard is on duty
  bool isBuySecurityStaff = false;         // for good
  int timeRemainingSecurity = -1;          // game minutes
  bool isBuyServiceSecurityStaff = false;  // guards can be hired

  void OnLoad() override;

  void Fields(auto& field) {
    field("listUnlock", listUnlock);
    field("isBuyCamera", isBuyCamera);
    field("isBuySecurityGate", isBuySecurityGate);
    field("isActiveSecurityStaff", isActiveSecurityStaff);
    field("isBuySecurityStaff", isBuySecurityStaff);
    field("timeRemainingSecurity", timeRemainingSecurity);
    field("isBuyServiceSecurityStaff", isBuyServiceSecurityStaff);
  }
};

struct StartupPrefs : BasePrefs {
  int currentProcess = 0;  // the id of the next row to claim; 0 before the event is first shown
  std::int64_t firstPlayGame = Clock::UtcNow().UnixSeconds();

  DateTime FirstTimeShow() const { return DateTime::FromUnixSeconds(firstPlayGame); }
  void SetFirstTimeShow(DateTime time) { firstPlayGame = time.UnixSeconds(); }

  void OnLoad() override;

  void Fields(auto& field) {
    field("currentProcess", currentProcess);
    field("firstPlayGame", firstPlayGame);
  }
};

// The reward box's timers, in seconds; -1 when one is not running.
struct BoxRewardAdsPrefs : BasePrefs {
  float currentBoxExistTime = -1;
  float currentWaitForApear = -1;
  int currentProductId = -1;
  float maxWaitforApear = 120;

  void Fields(auto& field) {
    field("currentBoxExistTime", currentBoxExistTime);
    field("currentWaitForApear", currentWaitForApear);
    field("currentProductId", currentProductId);
    field("maxWaitforApear", maxWaitforApear);
  }
};

// Badges.
struct GameplayNotiPrefs : BasePrefs {
  // The index of the new item of each shop tab that has one.
  OrderedMap<ShopType, int> shopTypesNoti;
  // The keys of missions that are complete and not yet claimed.
  std::set<int> missionNotClaim;

  void AddNew(ShopType type, int id) { shopTypesNoti[type] = id; }

  void Fields(auto& field) {
    field("shopTypesNotiSerilized", "shopTypesId", shopTypesNoti);
    field("missionNotClaimSerilized", missionNotClaim);
  }
};

struct DeliveryPrefs : BasePrefs {
  std::vector<ItemCart> itemsCart;  // the first line is on its way
  float remainingTime = 0;          // its seconds

  void OnLoad() override;

  void Fields(auto& field) {
    field("itemsCart", itemsCart);
    field("remainingTime", remainingTime);
  }
};

}  // namespace dunholt
