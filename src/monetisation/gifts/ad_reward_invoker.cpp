/*
 * Decides which gifts can be claimed and hands them out. AdRewardInvoker files one AdReward under
 * each claim point it supports, and its calls look the point up and pass on to that reward. The
 * rewards change the save data, the currencies or the invoker's own flags. SetUiAdReward has to
 * bind a row before SetParam or Execute, because several rewards use rewardAdItem without checking
 * it.
 */
#include "monetisation/gifts/ad_reward_invoker.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/gifts/gift_list.h"
#include "monetisation/membership/subscription_manager.h"
#include "monetisation/rewards/reward_box.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/item_utils.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr int kGiftAmount = 10;
constexpr int kVoucherPercent = 25;

DataManager& Data() { return *DataManager::Instance(); }
void Announce(const char* notice) { GamePlayEvent::ShowFastNoti.Raise(notice); }

std::string NameOf(const ItemCart& line) {
  if (line.itemCartID < static_cast<int>(ItemCartType::Furnite)) {
    return ItemUtils::GetFormattedProductName(line.productName);
  }
  return line.productName;
}

class BoxAdReward final : public AdReward {
  // A currentBoxExistTime of -1 means that there is no box to claim.
  bool CanClaim() const override { return Data().BoxRewardAdsPrefs().currentBoxExistTime != -1; }

  void Execute() override {
    const Ref<BoxAdsRewardManager> box = BoxAdsRewardManager::Instance();
    if (!box) return;
    box->ClaimByAdPopup();
    Announce("getBoxAdReward");
  }

  // Without a box, the row counts down to the next one. A negative wait starts no countdown, and
  // the row keeps its "Not now" text.
  void SetParam() override {
    if (!CanClaim())
      rewardAdItem->StartClaimCoundown(Data().BoxRewardAdsPrefs().currentWaitForApear);
  }
};

class TipAdReward final : public AdReward {
  bool CanClaim() const override {
    // Once per game day: a tip claimed on day 4 can be claimed again on day 5.
    const UserPrefs& user = Data().UserPrefs();
    return user.lastDayRewardTip < Data().DayGameplayPrefs().day &&
           user.level >= ConfigExtension::GetConfigGameplay().levelShowTip;
  }

  void Execute() override {
    UserPrefs& user = Data().UserPrefs();
    // Paid before the reset below, which would otherwise cut the payment to 1.
    CurrencyManager::Instance()->AddCash(user.tip, rewardAdItem->RewardIcon(),
                                         CashInPoint::tip_reward);
    user.tip = 1;
    user.lastDayRewardTip = Data().DayGameplayPrefs().day;
    GameEvent::ClaimTipReward.Raise();
    Announce("getTipAdReward");
  }

  void SetParam() override { rewardAdItem->LoadParam({ShortestText(Data().UserPrefs().tip)}); }
};

class VoucherShopAdReward final : public AdReward {
  // While one voucher waits to be used, a second cannot be claimed.
  bool CanClaim() const override { return !AdRewardInvoker::Instance()->applyVoucherShop; }

  void Execute() override {
    AdRewardInvoker::Instance()->applyVoucherShop = true;
    Announce("getVoucherAdRewrad");
  }

  void SetParam() override { rewardAdItem->LoadParam({std::to_string(kVoucherPercent)}); }
};

class CurrencyAdReward : public AdReward {
  // These gifts never run out, so cash and mcoin add 2 to the gift button's count whatever else
  // can be claimed.
  bool CanClaim() const override { return true; }
  void SetParam() override { rewardAdItem->LoadParam({std::to_string(kGiftAmount)}); }
};

class CashAdReward final : public CurrencyAdReward {
  void Execute() override {
    CurrencyManager::Instance()->AddCash(kGiftAmount, rewardAdItem->RewardIcon(),
                                         CashInPoint::reward);
  }
};

class McoinAdReward final : public CurrencyAdReward {
  void Execute() override {
    CurrencyManager::Instance()->AddMcoin(kGiftAmount, rewardAdItem->RewardIcon());
  }
};

class FreeTaxAdReward final : public AdReward {
  bool CanClaim() const override { return !AdRewardInvoker::Instance()->applyFreeTax; }

  void Execute() override {
    AdRewardInvoker::Instance()->applyFreeTax = true;
    Announce("getFreeTaxAdReward");
  }
};

}  // namespace

bool DeliveryAdReward::CanClaim() const { return Data().DeliveryPrefs().remainingTime > 0; }

// The line at the front is completed through the HUD, so without a HUD nothing is delivered.
void DeliveryAdReward::Execute() {
  const Ref<PopupGamePlay> hud = PopupGamePlay::Instance();
  if (!hud) return;
  hud->CompleteOneOrderNow();
  hud->CheckShowDeliveryState();
}

// Index 0 is the line whose time is running. Those behind it have not started, so they can simply
// be taken out of the queue.
void DeliveryAdReward::ExecuteIndex(int index) {
  index == 0 ? Execute() : SpeedUpDelivery(index);
  Announce("getDeliveryAdReward");
}

void DeliveryAdReward::SpeedUpDelivery(int index) {
  std::vector<ItemCart>& queue = Data().DeliveryPrefs().itemsCart;
  // A copy, because after the erase a reference would name the next line or none. An index outside
  // the queue throws here, before anything is changed.
  const ItemCart line = queue.at(index);
  queue.erase(queue.begin() + index);
  GamePlayEvent::DeliveryComplete.Raise(line);
}

// Adds the reduced times of the lines behind the front one to what is left of that one. With 20 s
// left, a second line of 60 s and a reduction of 0.25, index 1 gives 20 + 60 * 0.75 = 65 s, and
// index 0 gives 20 s.
float DeliveryAdReward::GetRemainTimeCurrentProduct(int index) {
  const DeliveryPrefs& delivery = Data().DeliveryPrefs();
  const float share =
      1 - SubscriptionManager::Instance()->subscriptionEffect->GetDeliveryTimeReduction();
  float seconds = delivery.remainingTime;
  for (int i = 1; i <= index; ++i) seconds += delivery.itemsCart.at(i).deliveryTime * share;
  return seconds;
}

void DeliveryAdReward::ShowLine(RewardAdItemUI& row, int index) {
  const ItemCart& line = Data().DeliveryPrefs().itemsCart.at(index);
  const float seconds = GetRemainTimeCurrentProduct(index);
  // Has to precede the countdown, which repeats the first value stored by LoadParam and renews
  // only the time.
  row.LoadParam({std::to_string(line.number) + " " + NameOf(line), ShortestText(seconds)});
  row.StartCoundownParam(seconds);
}

void AdRewardInvoker::Created() {
  SceneSingleton::Created();
  // Has to be a DeliveryAdReward, because ExecuteDeliveryAdReward casts this entry without a
  // check.
  adReward[AdsPoint::skip_delivery] = std::make_unique<DeliveryAdReward>();
  adReward[AdsPoint::claim_mystery_box] = std::make_unique<BoxAdReward>();
  adReward[AdsPoint::free_cash_tip] = std::make_unique<TipAdReward>();
  adReward[AdsPoint::voucher_in_shop] = std::make_unique<VoucherShopAdReward>();
  adReward[AdsPoint::claim_cash] = std::make_unique<CashAdReward>();
  adReward[AdsPoint::claim_mcoin] = std::make_unique<McoinAdReward>();
  adReward[AdsPoint::free_tax_end_day] = std::make_unique<FreeTaxAdReward>();
}

// The invoker keeps ownership, so the pointer must not outlive it.
AdReward* AdRewardInvoker::GetAdReward(AdsPoint point) const {
  const auto found = adReward.find(point);
  return found == adReward.end() ? nullptr : found->second.get();
}

void AdRewardInvoker::SetUiAdReward(AdsPoint point, RewardAdItemUI& row) {
  if (AdReward* reward = GetAdReward(point)) reward->SetRewardAdItem(row);
}

void AdRewardInvoker::SetParamAdReward(AdsPoint point) {
  if (AdReward* reward = GetAdReward(point)) reward->SetParam();
}

// Does not ask CanClaim, so callers must do so first. A tip executed twice in a day would pay
// again.
void AdRewardInvoker::ExecuteAdReward(AdsPoint point) {
  if (AdReward* reward = GetAdReward(point)) reward->Execute();
}

void AdRewardInvoker::ExecuteDeliveryAdReward(int index) {
  static_cast<DeliveryAdReward&>(*adReward.at(AdsPoint::skip_delivery)).ExecuteIndex(index);
}

bool AdRewardInvoker::CanClaimRewardAd(AdsPoint point) const {
  const AdReward* reward = GetAdReward(point);
  return reward && reward->CanClaim();
}

// Points into rewarsStat, so it holds only until that list is changed. Null when the point has no
// entry.
const RewardItemUiInfor* AdRewardInvoker::GetRewardItemElement(AdsPoint point) const {
  const auto& rows = rewarsStat.rewardsItemInfor;
  const auto found = std::ranges::find(rows, point, &RewardItemUiInfor::adsPoint);
  return found == rows.end() ? nullptr : &*found;
}

bool AdRewardInvoker::HasOwnRow(AdsPoint point) {
  if (point == AdsPoint::free_tax_end_day) return !Data().PackPrefs().buyFreeTax;
  return point != AdsPoint::skip_delivery;
}

int AdRewardInvoker::GetCanClaimRewardAdNumber() const {
  // Each queued line counts as one gift, and HasOwnRow keeps skip_delivery from being counted
  // again below. Three lines plus cash and mcoin make 5.
  int count = std::ssize(Data().DeliveryPrefs().itemsCart);
  for (const auto& [point, reward] : adReward) count += HasOwnRow(point) && reward->CanClaim();
  return count;
}

}  // namespace dunholt
