// The dialogs that hand over a one-time reward. Each is offered once, so none can be closed
// without claiming.
#pragma once

#include "framework/popups/popup.h"
#include "monetisation/rewards/grants.h"

namespace dunholt {

class Button;
class Text;
enum class XPRewardType;

// After the third level: some cash, or five times as much for an ad.
class PopupBonusCash : public Popup<PopupBonusCash> {
 public:
  static constexpr int kCash = 30;
  static constexpr int kCashForAd = 150;

  Ref<Button> btn_claim;
  Ref<Button> btn_claim_x5;

  void Hide() override;

 private:
  void AddListener() override;
  void Claim(int cash);
};

// After the warehouse has been unlocked: a storage rack.
class PopupBonusWarehouse : public Popup<PopupBonusWarehouse> {
 public:
  static void Claim();
};

// A milestone of the seven-day event that is neither mcoin nor tickets.
class PopupReward : public Popup<PopupReward> {
 public:
  // In place of the shelf stocker, for a player who has one.
  static constexpr Bundle kGift{.cash = 1000, .mcoin = 200, .ticket = 20};

  // Each has its own entrance, as a TweenClip.
  Ref<SceneObject> boxReward;
  Ref<SceneObject> staffReward;
  Ref<SceneObject> giftReward;
  BundleOrigins origins;

  static void Show(XPRewardType rewardType);
  void Init() override;
  void Claim();

 private:
  XPRewardType _rewardType{};
};

}  // namespace dunholt
