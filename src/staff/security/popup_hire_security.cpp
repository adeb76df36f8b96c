/*
 * Offers the guard for cash, mcoin, a ticket or a watched ad, and announces the hire as an event
 * instead of recording it. Each tab calls LoadInfor to swap the payment controls, and both ways to
 * pay end in Rent, which closes the dialog. The security camera is on from Init to Hide.
 */
#include "staff/security/popup_hire_security.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/currency/currency_manager.h"
#include "staff/hiring/cashier.h"
#include "staff/security/security_manager.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {

void PopupHireSecurity::Init() {
  BasePopup::Init();
  salary->slideSound = false;
  SpawmObjectManager::Instance()->SetStateSecurityCam(true);
}

void PopupHireSecurity::Hide() {
  BasePopup::Hide();
  SpawmObjectManager::Instance()->SetStateSecurityCam(false);
}

void PopupHireSecurity::LoadInfor(RentCashierType type) {
  // A guard for good comes only in a pack, so that tab has nothing to pay with.
  const bool isForGood = type == RentCashierType::IAP;
  rentByCash->SetActive(type == RentCashierType::Coint);
  rentByAdReward->SetActive(type == RentCashierType::Reward);
  foreverNote->SetActive(isForGood);
  shift->SetActive(!isForGood);
  // Minutes to whole hours: 840 gives 14 for the paid shift, 600 gives 10 for the free one.
  timeWork->SetText(std::to_string(SecurityManager::ShiftLength(type) / 60));
  salary->Offer(minCashRent, maxCashRent, mCoinRent);
}

void PopupHireSecurity::RentByCoin() {
  if (!salary->Pay(PointType::cashier, PointType::rent_cashier_with_mcoin)) return;
  Rent(RentCashierType::Coint);
}

void PopupHireSecurity::RentByAdReward() {
  const auto rent = [] { Rent(RentCashierType::Reward); };
  // A ticket is spent first, and the ad is shown only when there is none to spend. A skipped ad
  // hires nobody and leaves the dialog open.
  if (CurrencyManager::Instance()->SpendTicket(1)) return rent();
  MaxAdsManager& ads = *MaxAdsManager::Instance();
  ads.AdsPoints = AdsPoint::rent_security;
  ads.ShowReward(*this, rent, [] { Log::Info("ad_reward_skipped"); });
}

void PopupHireSecurity::Rent(RentCashierType type) {
  GamePlayEvent::HireSecurity.Raise(type);
  Close();
}

void PopupHireSecurity::Close() {
  if (const Ref<CashierManager> cashiers = CashierManager::Instance()) cashiers->HideCamView();
  Dismiss();
}

void SelectTypeStaffUI::ClickButton(int index) {
  hireSecurity->LoadInfor(static_cast<RentCashierType>(index));
  // A slide still running from an earlier tab would pull the marker against the new one.
  sliding.Kill();
  sliding = tween::MoveAnchored(*selection, pivots.at(index)->AnchoredPosition(), duration);
  textSelection->SetTerm(kTerms[index]);
}

}  // namespace dunholt
