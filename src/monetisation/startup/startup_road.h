// The start-up event's road: rows that zigzag from left to right, each with one to three rewards.
#pragma once

#include <array>
#include <vector>

#include "monetisation/ads/claim_buttons.h"

namespace dunholt {

class CurrencyViewBtn;
class ListCurrencyViewBtn;
class ScrollView;
class Text;
class TweenClip;
enum class RewardType;
struct StartUpRewardStat;

class StartupRewardItem : public Component {
 public:
  // By RewardType: the icon, and the panel that explains it.
  std::vector<Ref<SceneObject>> icons;
  std::vector<Ref<SceneObject>> explanations;
  Ref<CurrencyViewBtn> viewBtn;
  Ref<SceneObject> claimable;
  Ref<SceneObject> claimed;
  Ref<Text> rewardValue;

  void LoadInfor(RewardType type, int value);
  // For the row of that id.
  void SetState(int id);
  void Claim();

 private:
  RewardType type{};
  int value = 0;
};

// A button that can still be tapped while it looks locked. The packs' rows use it too.
class ButtonFreeRewardStartup : public Component, public ILockButton {
 public:
  Ref<SceneObject> lockButton;
  Ref<SceneObject> unlockButton;
  Ref<Button> button;

  void SetLockState(bool locked) override;
  void AddListenOnLick(std::function<void()> callBack);
};

// A row; pooled as "Items UI/StartupReward".
class StartupReward : public Component {
 public:
  // With one, two and three items; each clip is its group's animation.
  std::vector<Ref<TweenClip>> groupRewards;
  Ref<ButtonFreeRewardStartup> freeButton;
  Ref<ButtonAdsRewardCanLock> adsButton;
  Ref<ButtonFreeRewardStartup> iapButton;
  Ref<SceneObject> claimed;
  // Their children point down, right and up.
  Ref<SceneObject> normalArrowGroup;
  Ref<SceneObject> iapArrowGroup;
  Ref<SceneObject> iapBg;
  Ref<SceneObject> bgClaimed;
  Ref<ListCurrencyViewBtn> viewBtns;
  Ref<StartupReward> nextReward;

  void LoadInfor(const StartUpRewardStat& stat);
  void SetState();
  void ClaimFree();
  void ClaimByAds();
  // False, with a notice, while an earlier row waits.
  bool CheckCanClaimOffer() const;

 private:
  void Created() override;
  void LoadItems();
  void ShowArrow();
  void BuyPack();
  void Claim();

  const StartUpRewardStat* startupStat = nullptr;
  Ref<TweenClip> currentGroupReward;
  std::vector<Ref<StartupRewardItem>> currentRewardItems;
};

// On the scroll view's content.
class StartupRewardContainer : public Component {
 public:
  Ref<ScrollView> scrollRect;
  float spacingX = 20.5f;
  float spacingY = 15;

 private:
  void Shown() override;
  void BuildRows();
  void LayOutRows();
  void ScrollToCurrent();
  void CloseHiddenInfoPanels();

  std::vector<Ref<StartupReward>> listStartupReward;
};

}  // namespace dunholt
