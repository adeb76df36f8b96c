/*
 * Hands over one-time rewards from three dialogs: cash, a warehouse box, or a milestone's reward.
 * Each claim first checks that its dialog still exists, then dismisses it and only then pays, so a
 * repeated tap finds no instance and gets nothing.
 */
#include "monetisation/rewards/bonus_popups.h"

#include "engine/core/log.h"
#include "engine/motion/tween_clip.h"
#include "engine/ui/controls.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "staff/hiring/cashier.h"
#include "staff/spawm_object_manager.h"
#include "stock/delivery/delivery_controller.h"

namespace dunholt {
namespace {

// A reference, so that a claim can read and set the saved flag in one step.
bool& HasStocker() { return DataManager::Instance()->WarehousePrefs().isBuyStaff; }

}  // namespace

void PopupBonusCash::AddListener() {
  btn_claim->onClick.Subscribe(*this, [this] { Claim(kCash); });
  btn_claim_x5->onClick.Subscribe(*this, [this] {
    MaxAdsManager::Instance()->ShowReward(
        *this, [this] { Claim(kCashForAd); }, [] { Log::Info("ad_reward_skipped"); });
  });
}

void PopupBonusCash::Claim(int cash) {
  // A second finger may have taken the plain amount while the ad was opening.
  if (!Instance()) return;
  Dismiss();
  CurrencyManager::Instance()->AddCash(cash, Object(), CashInPoint::bonus_cash);
}

void PopupBonusCash::Hide() {
  Popup::Hide();
  const Ref<CashierManager> cashiers = CashierManager::Instance();
  if (!cashiers || DataManager::Instance()->TutorialPrefs().isTrailCashier) return;
  if (!CashierManager::CheckCashierActiveInCashRegister()) cashiers->LoadCashierReward();
}

void PopupBonusWarehouse::Claim() {
  // A second tap while the dialog closes would deliver a second rack.
  if (!Instance()) return;
  Dismiss();
  DeliveryController::Instance()->SpawnWarehouseBox();
}

// The type has to be stored before the dialog is shown, because Init picks the visible panel by
// it.
void PopupReward::Show(XPRewardType rewardType) {
  Prepare()._rewardType = rewardType;
  Popup::Show();
}

void PopupReward::Init() {
  Popup::Init();
  // Tests the same flag as Claim, so the panel on show matches what will be handed over.
  staffReward->SetActive(_rewardType == XPRewardType::Human && !HasStocker());
  giftReward->SetActive(_rewardType == XPRewardType::Human && HasStocker());
  boxReward->SetActive(_rewardType == XPRewardType::Item);
  for (const Ref<TweenClip>& clip : GetAllInChildren<TweenClip>()) clip->Restart();
}

void PopupReward::Claim() {
  // A second tap while the dialog closes would grant the milestone twice.
  if (!Instance()) return;
  Dismiss();
  if (_rewardType == XPRewardType::Item) Grants::OrderMysteryBox();
  if (_rewardType != XPRewardType::Human) return;
  // The exchange sets the flag and returns its old value. The first Human claim finds false and
  // goes on to GrantShocker; a later one finds true and gets kGift: 1000 cash, 200 mcoin and 20
  // tickets.
  if (std::exchange(HasStocker(), true)) {
    Grants::Credit(kGift, origins, CashInPoint::seven_day, PointType::free_staff);
    return;
  }
  SpawmObjectManager::GrantShocker();
}

}  // namespace dunholt
