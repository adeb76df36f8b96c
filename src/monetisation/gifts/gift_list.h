// The dialog that gathers what can be claimed for an ad or a ticket, its rows and its HUD button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/popups/popup.h"
#include "monetisation/gifts/ad_reward_invoker.h"
#include "stock/shop/item_cart.h"

namespace dunholt {

class Button;
class Image;
class RewardAdItemUIList;
class Text;

// Pooled as "Items UI/Reward Ad Item".
class RewardAdItemUI : public Component {
 public:
  Ref<Image> rewardIcon;
  Ref<Button> adsBtn;
  Ref<Button> ticketBtn;
  Ref<SceneObject> notClaim;
  Ref<Text> title;
  Ref<Text> des;
  // Inside notClaim: how long until it can be claimed, where that is known.
  Ref<Text> claim;

  // `index` is that of a delivery row's line, and -1 for any other row.
  void LoadInfor(const RewardItemUiInfor& data, RewardAdItemUIList& list, int index);
  void SetState();
  AdsPoint Point() const { return data.adsPoint; }
  SceneObject& RewardIcon() const;

  void LoadParam(const std::vector<std::string>& values);
  void StartCoundownParam(float time);
  void StartClaimCoundown(float time);
  void StopCoundownParam() { paramCountdown.Stop(); }
  void StopClaimCoundownParam() { claimCountdown.Stop(); }

  void ClaimByTicket();
  void ClaimByRewardAd();

 private:
  // A delivery row's line, and where it stood in the queue.
  struct Delivery {
    ItemCart line;
    int delIndex = 0;

    // Where it stands now; nothing once it has arrived.
    std::optional<int> Find() const;
  };
  // What a tap asked for, checked again before it is granted: a row may show another line by the
  // time that its ad has closed, and a line that has arrived or a reward already taken would
  // otherwise cost a ticket or an ad for nothing, or deliver another line.
  struct Request {
    AdsPoint point;
    std::optional<Delivery> delivery;

    bool CanBeMet() const;
  };

  void Shown() override;
  Request MakeRequest() const { return {Point(), delivery}; }
  void ClaimAction(const Request& request);
  void Refresh(const Request& request);
  void SetAdShowing(bool showing);
  Routine CountDown(float time, std::function<void(std::string)> show, std::function<void()> done);

  RewardItemUiInfor data;
  Ref<RewardAdItemUIList> list;
  std::optional<Delivery> delivery;
  std::string baseText;
  std::string subParam;
  RoutineHandle paramCountdown;
  RoutineHandle claimCountdown;
};

// Its rows are its children: the rewards, and then the deliveries.
class RewardAdItemUIList : public Component {
 public:
  void SetStateRewardAdItem();
  void RefreshDelivery();

 private:
  void Shown() override;
  RewardAdItemUI& AddRow(const RewardItemUiInfor& data, int index);
  void CheckCurrentDelivery();

  std::vector<Ref<RewardAdItemUI>> rewardAdItems;
  std::vector<Ref<RewardAdItemUI>> deliveryAdItems;
};

class PopupAdRewardInfor : public Popup<PopupAdRewardInfor> {
 public:
  static void CloseBtn() { Dismiss(); }
};

class BtnGiftAdReward : public Component {
 public:
  Ref<SceneObject> notiIcon;
  Ref<Text> rewardAdNumber;

  static void ClickBtn() { PopupAdRewardInfor::Show(); }
  void LoadBtnInfor();

 private:
  void Shown() override;
};

}  // namespace dunholt
