/*
 * Keeps one effect object in step with the plan flags in PackPrefs, and works out how many reward
 * days a member is owed. At start, and when a plan begins, the effect is rebuilt before the reward
 * is offered, since the reward dialog reads its amounts from it. Days are counted by calendar date
 * on a shifted clock, not by elapsed hours.
 */
#include "monetisation/membership/subscription_manager.h"

#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/membership/popup_reward_membership.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr int kWeeklyPlan = 0;
constexpr int kMonthlyPlan = 1;
constexpr int kRewardDayStartHour = 2;

PackPrefs& Packs() { return DataManager::Instance()->PackPrefs(); }

// Shifts both times back two hours and subtracts their dates. A claim at 01:30 belongs to the day
// before, so at 02:10 the same night the result is already 1; from 02:10 to 23:00 it is 0.
int RewardDaysSince(DateTime localTime) {
  const auto rewardDay = [](DateTime time) { return time.AddHours(-kRewardDayStartHour).Date(); };
  return (rewardDay(Clock::Now()) - rewardDay(localTime)).Days();
}

}  // namespace

void SubscriptionManager::Created() {
  SingletonDontDestroy::Created();
  BuildChain();
}

void SubscriptionManager::Started() {
  RebuildEffect();
  if (!Packs().IsMember()) return;
  CheckResetDailyTimeCurrencyBonus();
  OfferDailyReward();
}

void SubscriptionManager::OfferDailyReward() {
  if (CanClaimReward()) PopupRewardMembership::Show(GetDaysSinceLastClaim());
}

void SubscriptionManager::BeginPlan(bool monthly) {
  // Asked before the flag below is set, to tell a newcomer from a member who changes plans.
  // Yesterday's claim time gives the newcomer one owed day; a member keeps the days already
  // counted.
  if (!Packs().IsMember()) Packs().SetLastClaimTime(Clock::Now().AddDays(-1));
  (monthly ? Packs().buyMonthSub : Packs().buyWeekSub) = true;
  RebuildEffect();
  MaxAdsManager::Instance()->HideBanner();
  OfferDailyReward();
}

void SubscriptionManager::RebuildEffect() {
  BuildChain();
  GamePlayEvent::UpdatePremiumMember.Raise();
}

void SubscriptionManager::BuildChain() {
  // Starts again from the base, so that plans do not pile up over repeated rebuilds. With both
  // flags set, the monthly plan wins.
  subscriptionEffect = std::make_unique<BaseSubscriptionEffect>();
  if (Packs().buyMonthSub) {
    ApplyMonthlySubscription();
  } else if (Packs().buyWeekSub) {
    ApplyWeeklySubscription();
  }
}

void SubscriptionManager::ApplyMonthlySubscription() { ApplyPlan(kMonthlyPlan); }
void SubscriptionManager::ApplyWeeklySubscription() { ApplyPlan(kWeeklyPlan); }

void SubscriptionManager::ApplyPlan(int index) {
  subscriptionEffect = std::make_unique<MonthlySubscriptionDecorator>(
      std::move(subscriptionEffect), ProductContainer::Shipped().subscriptionStats[index]);
}

int SubscriptionManager::GetDaysSinceLastClaim() const {
  // A member who has never claimed is owed one day, not every day since the year 1.
  return Packs().lastClaimTime <= 0 ? 1 : RewardDaysSince(Packs().LastClaimTime());
}

void SubscriptionManager::CheckResetDailyTimeCurrencyBonus() {
  if (RewardDaysSince(Packs().ResetDailyMembershipReward()) >= 1) Packs().ResetCurrencyDailyBonus();
}

}  // namespace dunholt
