// The rewards of the gift list, each filed under its claim point, and the vouchers that wait to be
// used. Those are not saved: they end with the scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "framework/singleton.h"
#include "monetisation/ads/ads_point.h"

namespace dunholt {

class RewardAdItemUI;

class AdReward {
 public:
  virtual ~AdReward() = default;

  virtual void Execute() = 0;
  virtual bool CanClaim() const = 0;
  // Fills the parameters of its row's description.
  virtual void SetParam() {}

  void SetRewardAdItem(Ref<RewardAdItemUI> row) { rewardAdItem = std::move(row); }

 protected:
  // The row that shows it.
  Ref<RewardAdItemUI> rewardAdItem;
};

// Has one row for each line of the delivery queue.
class DeliveryAdReward final : public AdReward {
 public:
  void Execute() override;
  bool CanClaim() const override;

  void ExecuteIndex(int index);
  static void ShowLine(RewardAdItemUI& row, int index);
  // Seconds until that line arrives.
  static float GetRemainTimeCurrentProduct(int index);

 private:
  static void SpeedUpDelivery(int index);
};

struct RewardItemUiInfor {
  AdsPoint adsPoint = AdsPoint::claim_cash;
  Sprite icon;
  // Terms, without their prefix.
  std::string title;
  std::string description;
  bool hasParamDescription = false;
};

struct ListRewardItemUIStat {
  std::vector<RewardItemUiInfor> rewardsItemInfor;
};

class AdRewardInvoker : public SceneSingleton<AdRewardInvoker> {
 public:
  ListRewardItemUIStat rewarsStat;
  bool applyVoucherShop = false;
  bool applyFreeTax = false;
  bool applyVoucherBuildingShop = false;

  // All of these do nothing, or give nothing, for a point that has no reward.
  AdReward* GetAdReward(AdsPoint point) const;
  void SetUiAdReward(AdsPoint point, RewardAdItemUI& row);
  void SetParamAdReward(AdsPoint point);
  void ExecuteAdReward(AdsPoint point);
  void ExecuteDeliveryAdReward(int index);
  bool CanClaimRewardAd(AdsPoint point) const;
  const RewardItemUiInfor* GetRewardItemElement(AdsPoint point) const;

  // False for the deliveries, which are listed by line, and for what a pack has made pointless.
  static bool HasOwnRow(AdsPoint point);
  // For the badge of the gift button.
  int GetCanClaimRewardAdNumber() const;

 private:
  void Created() override;

  std::map<AdsPoint, std::unique_ptr<AdReward>> adReward;
};

}  // namespace dunholt
