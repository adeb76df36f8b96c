// What a membership changes, as a chain: the values without one, wrapped by the plan that is held.
#pragma once

#include <memory>

#include "shell/config/product_container.h"

namespace dunholt {

class ISubscriptionEffect {
 public:
  virtual ~ISubscriptionEffect() = default;

  float GetDailyCashReward() const { return Stat().cashRewardDaily; }
  float GetDailyMCoinReward() const { return Stat().mcoinRewardDaily; }
  float GetDailyTicketReward() const { return Stat().ticketRewardDaily; }
  int GetDailyBoxReward() const { return Stat().boxRewardDaily; }
  // Fractions added to a currency pack, once a day for each row of the shop.
  float GetDailyCashBonus() const { return Stat().cashIapBonus; }
  float GetDailyMcoinBonus() const { return Stat().mcoinIapBonus; }
  float GetDailyTicketBonus() const { return Stat().ticketIapBonus; }
  bool RemoveInterstitialAds() const { return Stat().removeInter; }
  bool RemoveBannerAds() const { return Stat().removeBanner; }
  int GetMaxMcoinLimit() const { return Stat().maxMcoin; }
  float GetTipMultiplier() const { return Stat().tipMultiplier; }
  // Fractions.
  float GetPurchasePriceReduction() const { return Stat().purchasePriceReduction; }
  float GetDeliveryTimeReduction() const { return Stat().deliveryTimeReduction; }

  virtual const SubscriptionStat& Stat() const = 0;
};

class BaseSubscriptionEffect final : public ISubscriptionEffect {
 public:
  const SubscriptionStat& Stat() const override { return kNoPlan; }

 private:
  static constexpr SubscriptionStat kNoPlan{.maxMcoin = 90, .tipMultiplier = 1};
};

class SubscriptionEffectDecorator : public ISubscriptionEffect {
 public:
  explicit SubscriptionEffectDecorator(std::unique_ptr<ISubscriptionEffect> currentEffect)
      : currentEffect_(std::move(currentEffect)) {}

  const SubscriptionStat& Stat() const override { return currentEffect_->Stat(); }

 private:
  std::unique_ptr<ISubscriptionEffect> currentEffect_;
};

// Answers everything from a plan's record. The weekly plan uses it too.
class MonthlySubscriptionDecorator final : public SubscriptionEffectDecorator {
 public:
  MonthlySubscriptionDecorator(std::unique_ptr<ISubscriptionEffect> currentEffect,
                               const SubscriptionStat& stat)
      : SubscriptionEffectDecorator(std::move(currentEffect)), stat_(stat) {}

  const SubscriptionStat& Stat() const override { return stat_; }

 private:
  SubscriptionStat stat_;
};

}  // namespace dunholt
