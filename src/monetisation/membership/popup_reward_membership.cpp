/*
 * Multiplies the daily rewards of the current membership effect by the number of days owed, shows
 * the results, and pays them out on a claim. Show stores the day count, Init turns it into the
 * four stored amounts, and Claim spends those, so that order has to hold.
 */
#include "monetisation/membership/popup_reward_membership.h"

#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "monetisation/membership/subscription_manager.h"
#include "monetisation/rewards/grants.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr float kStayAfterClaim = 2;

}  // namespace

void PopupRewardMembership::Show(int day) {
  // Set before the popup is shown, because Init multiplies by it: 3 days at 100 cash a day store
  // 300.
  Prepare().totalDay_ = day;
  Popup::Show();
}

void PopupRewardMembership::Init() {
  Popup::Init();
  const ISubscriptionEffect& effect = *SubscriptionManager::Instance()->subscriptionEffect;
  cashReward_ = effect.GetDailyCashReward() * totalDay_;
  ticketReward_ = effect.GetDailyTicketReward() * totalDay_;
  mcoinReward_ = effect.GetDailyMCoinReward() * totalDay_;
  boxReward_ = effect.GetDailyBoxReward() * totalDay_;
  cashParam->SetParameter("NUMBER", ShortestText(cashReward_));
  ticketParam->SetParameter("NUMBER", ShortestText(ticketReward_));
  mcoinParam->SetParameter("NUMBER", ShortestText(mcoinReward_));
  boxParam->SetParameter("NUMBER", std::to_string(boxReward_));
}

void PopupRewardMembership::Claim() {
  // Off first, so that a second press during the two-second stay cannot pay again.
  claimBtn->SetInteractable(false);
  DataManager::Instance()->PackPrefs().SetLastClaimTime(Clock::Now());
  CurrencyManager& currencies = *CurrencyManager::Instance();
  currencies.AddCash(cashReward_, cashIcon, CashInPoint::subcription);
  currencies.AddTicket(static_cast<int>(ticketReward_), ticketIcon);
  currencies.AddMcoin(static_cast<int>(mcoinReward_), mcoinIcon);
  Grants::DeliverRandomProducts(boxReward_);
  After(kStayAfterClaim, [this] {
    claimBtn->SetInteractable(true);
    Dismiss();
  });
}

}  // namespace dunholt
