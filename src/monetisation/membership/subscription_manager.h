// Holds the effect of the membership and offers its daily reward. Reward days begin at 02:00 local
// time.
#pragma once

#include <memory>

#include "framework/singleton.h"
#include "monetisation/membership/subscription_effect.h"

namespace dunholt {

class SubscriptionManager : public SingletonDontDestroy<SubscriptionManager> {
 public:
  // Never null. Read it when a value is needed: it is replaced when the plan changes.
  std::unique_ptr<ISubscriptionEffect> subscriptionEffect;

  // Call after a change of the plan flags of PackPrefs. Raises UpdatePremiumMember.
  void RebuildEffect();
  // For a plan that has just been granted. A new member is owed the first day's reward at once.
  void BeginPlan(bool monthly);
  void ApplyMonthlySubscription();
  void ApplyWeeklySubscription();

  bool CanClaimReward() const { return GetDaysSinceLastClaim() >= 1; }
  int GetDaysSinceLastClaim() const;
  // Frees the currency packs' bonuses when a reward day has begun since one was used.
  void CheckResetDailyTimeCurrencyBonus();

 private:
  void Created() override;
  void Started() override;

  void BuildChain();
  void ApplyPlan(int index);
  void OfferDailyReward();
};

}  // namespace dunholt
