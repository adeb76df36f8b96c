#include "shell/save/player_prefs.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace dunholt {
namespace {

// A binary date holds the ticks of the UTC instant below two bits that mark it as a local time.
constexpr std::uint64_t kLocalMark = 1ull << 63;
constexpr std::uint64_t kTicksMask = (1ull << 62) - 1;

std::int64_t ToBinaryDate(DateTime time) {
  return static_cast<std::int64_t>(kLocalMark | time.ToUtc().Ticks());
}

DateTime FromBinaryDate(std::int64_t binary) {
  return DateTime::FromTicks(binary & kTicksMask).ToLocal();
}

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kHighestLevel = 9999;
constexpr int kMostTestDays = 7;

}  // namespace

bool UserPrefs::IsFirstOpenApp() { return std::exchange(firstOpenApp, false); }

void UserPrefs::OnLoad() {
  if (IsFirstOpenApp()) {
    // A damaged save that lost the flag restarted the seven-day event's clock; a new game's stamp
    // is now either way.
    firstPlayGame = std::min(firstPlayGame, Clock::UtcNow().UnixSeconds());
    Log::Info("First Open App");
  }
  // Cash and tips never fall below 0, but a damaged save's negative amount was spent as it stood.
  money = std::max(money, 0.f);
  tip = std::max(tip, 0.f);
  Limit(level, 1, kHighestLevel);
  Limit(dayTest, 0, kMostTestDays);
  Limit(timePlayAllSession, 0, 100 * kLargestCount);
  for (int* count : {&exp, &rateApear, &timeCountDownEnergy, &cntRewardCurrency}) Limit(*count, 0);
}

bool DayPrefs::IsFirstOpenApp() { return std::exchange(firstOpenApp, false); }

void DayPrefs::OnLoad() {
  Limit(day, 0);
  const DateTime now = Clock::Now();
  if (firstTimeOpenApp == 0) firstTimeOpenApp = ToBinaryDate(now);
  const DateTime counted = FromBinaryDate(firstTimeOpenApp);
  // Part by part, as it has always been: some clocks that were set back count a day too.
  if (counted.Year() >= now.Year() && counted.Month() >= now.Month() &&
      counted.Day() >= now.Day()) {
    return;
  }
  ++day;
  firstTimeOpenApp = ToBinaryDate(now);
}

void DayGameplayPrefs::OnLoad() {
  Limit(day, 1);
  Limit(timeStart, 0, kMinutesPerDay);
  Limit(timeInGameplay, 0, kMinutesPerDay);
  for (int* count : {&cntLifting, &angryGuest, &happyGuest}) Limit(*count, 0);
}

void SettingPrefs::OnLoad() {
  // A value that no setting offers, from a damaged save, showed no chosen toggle and went as it
  // stood to the renderer, the frame cap, the look and the mixer.
  const SettingPrefs defaults;
  constexpr float kHighestSensitivity = 100;
  music = std::clamp(music, 0.f, 1.f);
  sound = std::clamp(sound, 0.f, 1.f);
  if (sensivity <= 0 || sensivity > kHighestSensitivity) sensivity = defaults.sensivity;
  if (graphicType < GraphicType::Low || graphicType > GraphicType::High) {
    graphicType = defaults.graphicType;
  }
  if (fPSType != FPSType::Sixty && fPSType != FPSType::Ninety) fPSType = defaults.fPSType;
}

DateTime PackPrefs::LastClaimTime() const {
  return DateTime::FromTicks(lastClaimTime, DateTime::Zone::Local);
}

void PackPrefs::SetLastClaimTime(DateTime time) { lastClaimTime = time.ToLocal().Ticks(); }

DateTime PackPrefs::ResetDailyMembershipReward() const {
  return DateTime::FromTicks(resetDailyMembershipReward, DateTime::Zone::Local);
}

void PackPrefs::SetResetDailyMembershipReward(DateTime time) {
  resetDailyMembershipReward = time.ToLocal().Ticks();
}

bool PackPrefs::CheckBuyAllBigSale() const {
  return buyBigSalesCash_1 && buyBigSalesMcoin_1 && buyBigSalesTicket_1;
}

int PackPrefs::GetTimeFromLastShowBigSale() const {
  return (Clock::UtcNow().Date() - LastTimeShowBigSale().Date()).Days();
}

void PackPrefs::ResetCashDailyBonus() { buyCashBonus.assign(kCurrencyRows, false); }
void PackPrefs::ResetMcoinDailyBonus() { buyMcoinBonus.assign(kCurrencyRows, false); }
void PackPrefs::ResetTicketDailyBonus() { buyTicketBonus.assign(kCurrencyRows, false); }

void PackPrefs::ResetCurrencyDailyBonus() {
  ResetCashDailyBonus();
  ResetMcoinDailyBonus();
  ResetTicketDailyBonus();
}

void PackPrefs::OnLoad() {
  showBigSale_2 = false;
  // A short row list was read past its end by the currency shop.
  Limit(cntShowBigSale, 0);
  for (std::vector<bool>* rows : {&buyTicketBonus, &buyMcoinBonus, &buyCashBonus}) {
    Pad(*rows, std::vector<bool>(kCurrencyRows));
  }
}

}  // namespace dunholt
