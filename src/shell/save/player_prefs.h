// The saved sections about the player: profile and money, days, settings, packs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "shell/save/base_prefs.h"

namespace dunholt {

struct UserPrefs : BasePrefs {
  // The balances change through CurrencyManager.
  float money = 0;
  float mcoin = 0;
  float ticket = 0;
  int level = 1;
  int starRate = 0;  // 0 until the player has rated the game
  int rateApear = 0;
  bool survey = false;
  std::int64_t lastShowPopupRate = DateTime::kMinUnixSeconds;
  int exp = 0;
  int licenseUnlock = 1;  // unused: see LicensePrefs
  std::int64_t firstPlayGame = Clock::UtcNow().UnixSeconds();
  int dayTest = 0;  // days added to the seven-day event's clock by its test button
  bool firstOpenApp = true;
  int score = 0;
  float tip = 1;
  int lastDayRewardTip = 0;  // a store day
  std::int64_t lastOnline = Clock::UtcNow().UnixSeconds();
  int isBuyRemoveAds = 0;  // from 1 no interstitial or app-open ads, from 2 no banner either
  bool buyInApp = false;
  int timePlayAllSession = 0;   // seconds
  int timeCountDownEnergy = 0;  // seconds until the next regenerated mcoin
  bool buySaleFridge = false;
  int cntRewardCurrency = 0;
  int dayRealtime = -1;  // the DayPrefs::day that cntRewardCurrency belongs to

  DateTime LastShowPopupRate() const { return DateTime::FromUnixSeconds(lastShowPopupRate); }
  void SetLastShowPopupRate(DateTime time) { lastShowPopupRate = time.UnixSeconds(); }
  DateTime FirstPlayGame() const { return DateTime::FromUnixSeconds(firstPlayGame); }
  void SetFirstPlayGame(DateTime time) { firstPlayGame = time.UnixSeconds(); }
  // The last tick of the delivery queue.
  DateTime LastTimeDelivery() const { return DateTime::FromUnixSeconds(lastOnline); }
  void SetLastTimeDelivery(DateTime time) { lastOnline = time.UnixSeconds(); }

  // Returns the flag and clears it.
  bool IsFirstOpenApp();
  void OnLoad() override;

  void Fields(auto& field) {
    field("money", money);
    field("mcoin", mcoin);
    field("ticket", ticket);
    field("level", level);
    field("starRate", starRate);
    field("rateApear", rateApear);
    field("survey", survey);
    field("lastShowPopupRate", lastShowPopupRate);
    field("exp", exp);
    field("licenseUnlock", licenseUnlock);
    field("firstPlayGame", firstPlayGame);
    field("dayTest", dayTest);
    field("firstOpenApp", firstOpenApp);
    field("score", score);
    field("tip", tip);
    field("lastDayRewardTip", lastDayRewardTip);
    field("lastOnline", lastOnline);
    field("isBuyRemoveAds", isBuyRemoveAds);
    field("buyInApp", buyInApp);
    field("timePlayAllSession", timePlayAllSession);
    field("timeCountDownEnergy", timeCountDownEnergy);
    field("buySaleFridge", buySaleFridge);
    field("cntRewardCurrency", cntRewardCurrency);
    field("dayRealtime", dayRealtime);
  }
};

// Counts the calendar days on which the game was opened.
struct DayPrefs : BasePrefs {
  std::int64_t firstTimeOpenApp = 0;  // the first opening on the counted day, as a binary date
  int day = 0;
  std::string dayToString;
  bool firstOpenApp = true;

  // Returns the flag and clears it.
  bool IsFirstOpenApp();
  // Counts a new day.
  void OnLoad() override;

  void Fields(auto& field) {
    field("firstTimeOpenApp", firstTimeOpenApp);
    field("day", day);
    field("dayToString", dayToString);
    field("firstOpenApp", firstOpenApp);
  }
};

// The present store day.
struct DayGameplayPrefs : BasePrefs {
  int day = 1;
  bool open = false;
  bool isStartDay = false;  // the clock runs
  bool isEndDay = false;    // the clock has reached closing time
  float storeRate = 100;
  float clean = 100;
  int cntLifting = 0;
  int angryGuest = 0;
  int happyGuest = 0;
  float income = 0;
  float supplyCost = 0;
  float otherCost = 0;
  int timeInGameplay = 0;  // game minutes since timeStart
  int timeStart = 480;     // minute of the day

  void OnLoad() override;

  void Fields(auto& field) {
    field("day", day);
    field("open", open);
    field("isStartDay", isStartDay);
    field("isEndDay", isEndDay);
    field("storeRate", storeRate);
    field("clean", clean);
    field("cntLifting", cntLifting);
    field("angryGuest", angryGuest);
    field("happyGuest", happyGuest);
    field("income", income);
    field("supplyCost", supplyCost);
    field("otherCost", otherCost);
    field("timeInGameplay", timeInGameplay);
    field("timeStart", timeStart);
  }
};

// The numbers are the quality level and the frame rate themselves.
enum class GraphicType { Low = 1, Medium, High };
enum class FPSType { Thirty = 30, Sixty = 60, Ninety = 90 };

struct SettingPrefs : BasePrefs {
  float music = 1;
  float sound = 1;
  GraphicType graphicType = GraphicType::Medium;
  FPSType fPSType = FPSType::Thirty;
  float sensivity = 12;

  void OnLoad() override;

  void Fields(auto& field) {
    field("music", music);
    field("sound", sound);
    field("graphicType", graphicType);
    field("fPSType", fPSType);
    field("sensivity", sensivity);
  }
};

struct GameInfoPrefs : BasePrefs {
  int id = 0;

  void Fields(auto& field) { field("id", id); }
};

// Packs, the big sale, memberships, and grants that wait to be paid out.
struct PackPrefs : BasePrefs {
  static constexpr int kCurrencyRows = 5;

  bool buyNoAds1 = false;
  bool buyNoAds2 = false;
  bool buyNoAds3 = false;
  bool buyFreeTax = false;
  bool buyFreeDelivery = false;
  bool buyStarterPack = false;
  bool buyVIPPack = false;
  bool isReceiveCashier = false;
  bool buyBigSalesCash_1 = false;
  bool buyBigSalesMcoin_1 = false;
  bool buyBigSalesTicket_1 = false;
  bool showBigSale_2 = false;
  int cntShowBigSale = 0;
  std::int64_t firstShow = Clock::UtcNow().UnixSeconds();
  std::int64_t lastShow = firstShow;
  std::int64_t endShow = firstShow;
  bool buyWeekSub = false;
  bool buyMonthSub = false;
  std::int64_t lastClaimTime = 0;               // local ticks; 0 is never
  std::int64_t resetDailyMembershipReward = 0;  // likewise
  // Whether today's member bonus of each row of the currency shop has been used.
  std::vector<bool> buyTicketBonus = std::vector<bool>(kCurrencyRows);
  std::vector<bool> buyMcoinBonus = std::vector<bool>(kCurrencyRows);
  std::vector<bool> buyCashBonus = std::vector<bool>(kCurrencyRows);
  float cash = 0;
  float mcoin = 0;
  float ticket = 0;

  DateTime FirstTimeShowBigSale() const { return DateTime::FromUnixSeconds(firstShow); }
  void SetFirstTimeShowBigSale(DateTime time) { firstShow = time.UnixSeconds(); }
  DateTime LastTimeShowBigSale() const { return DateTime::FromUnixSeconds(lastShow); }
  void SetLastTimeShowBigSale(DateTime time) { lastShow = time.UnixSeconds(); }
  DateTime EndTimeShowBigSale() const { return DateTime::FromUnixSeconds(endShow); }
  void SetEndTimeShowBigSale(DateTime time) { endShow = time.UnixSeconds(); }
  // These two are local times.
  DateTime LastClaimTime() const;
  void SetLastClaimTime(DateTime time);
  DateTime ResetDailyMembershipReward() const;
  void SetResetDailyMembershipReward(DateTime time);

  bool IsMember() const { return buyWeekSub || buyMonthSub; }
  bool CheckBuyAllBigSale() const;
  // Whole UTC calendar days.
  int GetTimeFromLastShowBigSale() const;
  void ResetCashDailyBonus();
  void ResetMcoinDailyBonus();
  void ResetTicketDailyBonus();
  void ResetCurrencyDailyBonus();
  void OnLoad() override;

  void Fields(auto& field) {
    field("buyNoAds1", buyNoAds1);
    field("buyNoAds2", buyNoAds2);
    field("buyNoAds3", buyNoAds3);
    field("buyFreeTax", buyFreeTax);
    field("buyFreeDelivery", buyFreeDelivery);
    field("buyStarterPack", buyStarterPack);
    field("buyVIPPack", buyVIPPack);
    field("isReceiveCashier", isReceiveCashier);
    field("buyBigSalesCash_1", buyBigSalesCash_1);
    field("buyBigSalesMcoin_1", buyBigSalesMcoin_1);
    field("buyBigSalesTicket_1", buyBigSalesTicket_1);
    field("showBigSale_2", showBigSale_2);
    field("cntShowBigSale", cntShowBigSale);
    field("firstShow", firstShow);
    field("lastShow", lastShow);
    field("endShow", endShow);
    field("buyWeekSub", buyWeekSub);
    field("buyMonthSub", buyMonthSub);
    field("lastClaimTime", lastClaimTime);
    field("resetDailyMembershipReward", resetDailyMembershipReward);
    field("buyTicketBonus", buyTicketBonus);
    field("buyMcoinBonus", buyMcoinBonus);
    field("buyCashBonus", buyCashBonus);
    field("cash", cash);
    field("mcoin", mcoin);
    field("ticket", ticket);
  }
};

}  // namespace dunholt
