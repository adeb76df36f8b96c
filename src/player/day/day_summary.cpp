/*
 * Shows the day's guests and money when the day ends, takes the tax and clears the figures for the
 * next day. Init copies the saved figures into texts and into taxCost and totalProfitValue, which
 * the later steps work on. A waiver of the tax, claimed here or in advance, only changes what is
 * shown and sets freeTax; the money is settled in Close. Hide then asks whether to open the store.
 */
#include "player/day/day_summary.h"

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/gifts/ad_reward_invoker.h"
#include "monetisation/rewards/grants.h"
#include "player/hud/popup_game_play.h"
#include "shell/analytics/log_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kTaxPercent = 10;
constexpr float kFullRating = 100;
constexpr float kPauseBeforeProfit = 0.3f;
constexpr float kPauseBeforeNewProfit = 0.5f;
constexpr float kQuestionDelay = 0.5f;
// The seven-day milestone whose reward is a product every day.
constexpr int kDailyGiftMilestone = 6;
constexpr char kGain[] = "+ $";
constexpr char kLoss[] = "- $";

DayGameplayPrefs& Today() { return DataManager::Instance()->DayGameplayPrefs(); }
bool HasFreeTaxPack() { return DataManager::Instance()->PackPrefs().buyFreeTax; }
// Zero counts as a gain.
const char* PrefixOf(float amount) { return amount >= 0 ? kGain : kLoss; }

void LogBalance(event_analytics event) {
  LogEvent(event, {{parameter_name::amount_dola, DataManager::Instance()->UserPrefs().money}});
}

void ResetFigures(DayGameplayPrefs& day) {
  day.income = day.supplyCost = day.otherCost = 0;
  day.angryGuest = day.happyGuest = 0;
  day.storeRate = day.clean = kFullRating;
}

}  // namespace

void PopupDaySummary::Init() {
  BasePopup::Init();
  LogBalance(event_analytics::end_date);
  // Read before the rest, since the button below and the end of the profit's count both depend on
  // it.
  freeTax = AdRewardInvoker::Instance()->applyFreeTax;
  AudioManager::Instance()->PlayOneShot("End_day");

  // The day has been counted on already.
  title->SetParameter("day", std::to_string(Today().day - 1));
  ShowGuests();
  CountMoney();
  storeRate->SetValue(Today().storeRate);

  nothankBtn->On();
  // A tax already waived in advance would take a second ticket or ad for nothing.
  freeTaxBtn->SetActive(!HasFreeTaxPack() && !freeTax);
  // Just one of the two is shown: the ticket if the player has one, otherwise the plain offer.
  freetax->SetActive(!MaxAdsManager::HasTicket());
  ticket->SetActive(MaxAdsManager::HasTicket());
  detailSummary->Off();
}

void PopupDaySummary::ShowGuests() {
  const auto show = [](int count, Text& text, Text& detail) {
    text.SetText(std::to_string(count));
    detail.SetText(text.GetText());
  };
  const DayGameplayPrefs& day = Today();
  const int total = day.angryGuest + day.happyGuest;
  show(total, *totalGuest, *toalGuestDetail);
  show(day.angryGuest, *angryGuest, *angryGuestDetail);
  show(day.happyGuest, *happyGuest, *happyGuestDetail);
  // A day without guests would divide by zero. Example: 3 happy guests out of 4 fill 0.75.
  happyGuestFill->SetFill(total > 0 ? static_cast<float>(day.happyGuest) / total : 0);
}

Tween PopupDaySummary::CountUp(Text& text, float amount, const std::string& prefix,
                               float delay) const {
  // Set at once, so that no old amount stands there during the delay.
  text.SetText("$0");
  return UtilsOfPellin::RunAnimText(text, 0, amount, timeRunTextAnim, delay, prefix);
}

// The supply cost and the tax are subtracted, but otherCost carries its own sign and is added.
// Example: an income of 200, supplies of 50 and an otherCost of -20 give a tax of 20 and a profit
// of 200 - 50 - 20 - 20 = 110.
void PopupDaySummary::CountMoney() {
  const DayGameplayPrefs& day = Today();
  taxCost = HasFreeTaxPack() ? 0 : day.income * kTaxPercent / 100;
  totalProfitValue = day.income - day.supplyCost - taxCost + day.otherCost;

  const float delay = timeDelayToStartAnimText;
  CountUp(*totalIncome, day.income, kGain, delay);
  CountUp(*supply, day.supplyCost, kLoss, delay);
  CountUp(*tax, taxCost, kLoss, delay);
  other->SetColor(ColorOf(day.otherCost));
  CountUp(*other, day.otherCost, PrefixOf(day.otherCost), delay);
  totalProfit->SetColor(ColorOf(totalProfitValue));
  // The profit starts to count only after the other amounts have finished. A tax waived in advance
  // is taken off after that, so the player first sees the profit with the tax.
  CountUp(*totalProfit, totalProfitValue, PrefixOf(totalProfitValue),
          delay + timeRunTextAnim + kPauseBeforeProfit)
      .OnComplete(*this, [this] {
        if (freeTax) ApplyFreeTax();
      });
}

// Changes the profit and the texts but leaves taxCost as it is; freeTax is what keeps Close from
// charging it. Example: with a tax of 20, a profit of 110 counts up to 130 once the tax has
// counted down to 0.
void PopupDaySummary::ApplyFreeTax() {
  const float oldProfit = std::exchange(totalProfitValue, totalProfitValue + taxCost);
  UtilsOfPellin::RunAnimText(*tax, taxCost, 0, timeRunTextAnim, 0, kLoss);
  // In the new profit's sign and colour: a loss that the waived tax turns into a gain would read as
  // a loss.
  UtilsOfPellin::RunAnimText(*totalProfit, oldProfit, totalProfitValue, timeRunTextAnim,
                             timeRunTextAnim + kPauseBeforeNewProfit, PrefixOf(totalProfitValue))
      .OnStart(*this, [this] { totalProfit->SetColor(ColorOf(totalProfitValue)); })
      .OnComplete(*this, [this] { nothankBtn->On(); });
  // The player can't leave by this button until the new profit has been counted, when OnComplete
  // brings it back. The free tax button stays away, as there is nothing left to waive.
  nothankBtn->Off();
  freeTaxBtn->Off();
}

void PopupDaySummary::FreeTax() {
  // Locked before the claim starts, so that a second tap can't start another one. Both outcomes
  // have to unlock it.
  freeTaxBtn->SetInteractable(false);
  MaxAdsManager::Instance()->ClaimByTicketOrAd(
      *this, AdsPoint::free_tax_end_day,
      [this] {
        ApplyFreeTax();
        freeTax = true;
        // Init reads the waiver from here, and it stays set until Close clears it.
        AdRewardInvoker::Instance()->applyFreeTax = true;
        freeTaxBtn->SetInteractable(true);
      },
      [this] {
        Log::Info("ad_reward_skipped");
        freeTaxBtn->SetInteractable(true);
      });
}

void PopupDaySummary::ShowDetail() { detailSummary->SetActive(!detailSummary->IsActiveSelf()); }

// The figures can be reset first because the tax to charge is held in taxCost. With the free tax
// pack that is 0, so the event is raised with nothing to spend.
void PopupDaySummary::Close() {
  ResetFigures(Today());
  if (std::exchange(freeTax, false)) {
    AdRewardInvoker::Instance()->applyFreeTax = false;
  } else {
    GameEvent::SpendMoney.Raise(taxCost);
  }
  PopupGamePlay::Instance()->ConvertTimeFormat(0);
  if (DataManager::Instance()->SevenDayPrefs().claimedXPReward.at(kDailyGiftMilestone)) {
    Grants::OrderMysteryBox();
  }
  // Logged after the tax is charged, unlike the balance in Init, which is logged before it.
  LogBalance(event_analytics::start_date);
  Dismiss();
}

void PopupDaySummary::Hide() {
  BasePopup::Hide();
  GameEvent::TutWithEndDay.Raise(false);
  // The question waits for a moment after this popup has begun to hide.
  AfterReal(kQuestionDelay, [] { PopupNotificationOpenStore::Show(); });
}

// Both answers dismiss the question; only yes can touch the store's sign.
void PopupNotificationOpenStore::AddListener() {
  yesButton->onClick.Subscribe(*this, [] {
    // The sign may have been turned in the moment before the question came, and the opposite would
    // close the store that the player has just opened.
    if (!Today().open) GamePlayEvent::OpenOrCloseMarket.Raise(true);
    Dismiss();
  });
  noButton->onClick.Subscribe(*this, [] { Dismiss(); });
}

}  // namespace dunholt
