/*
 * Offers one cashier candidate and turns a payment into a hire. Show stores the candidate, Init
 * turns the camera to it and Fill lays out the dialog by how the candidate is paid for and whether
 * the service is unlocked. Both ways of renting keep one order: find a register, take the payment,
 * then Rent, then Close. The reward dialog has no such steps and hires as it hides.
 */
#include "staff/hiring/popup_hire_cashier.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/notices.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "stock/shop/service_shop.h"

namespace dunholt {
namespace {

constexpr float kUnlockNoticeSeconds = 3;

bool IsServiceUnlocked() {
  return DataManager::Instance()->ServicePrefs().listUnlock[ServiceId::kCashier];
}

}  // namespace

void PopupHireCashier::Show(const CashierStat& stat, const std::string& name, int id) {
  PopupHireCashier& popup = Prepare();
  // The candidate must be in place before the popup opens, because Init and Fill read it from
  // these fields.
  popup.cashierStat = stat;
  popup.cashiName = name;
  popup.idCashier = id;
  Popup::Show();
}

void PopupHireCashier::Init() {
  BasePopup::Init();
  CashierManager::Instance()->ShowCamView(cashierStat.id);
  Fill();
}

void PopupHireCashier::Fill() {
  const CashierStat& stat = cashierStat;
  const RentCashierType type = stat.cashierType;
  const bool isForGood = type == RentCashierType::IAP;
  avatar->SetSprite(Sprite(fmt::format("Cashier Avatar/Avata_{}", stat.id)));
  noBuyGroup->SetActive(!IsServiceUnlocked());
  buyGroup->SetActive(IsServiceUnlocked());
  notIAPGroup->SetActive(type == RentCashierType::Coint || type == RentCashierType::Reward);
  cashierName->SetText(cashiName);
  rank->SetTerm("Hire Cashier/" + stat.rank, stat.rank);
  timeWorkIAP->SetActive(isForGood);
  timeWork->Object().SetActive(!isForGood);
  timeWork->SetText(FixedText(stat.timeWork / 60, 0));
  // The enum name becomes the key of a translation: Super_fast is looked up as "Hire Cashier/Super
  // fast".
  orderSpeed->SetTerm("Hire Cashier/" + ReplaceAll(EnumName(stat.orderSpeed), "_", " "));
  rentBymCoin->SetActive(type == RentCashierType::Coint);
  rentByAdRewardBtn->SetActive(type == RentCashierType::Ad_reward);
  // Offer sets the mcoin price together with its label, so no stale price can be charged.
  salary->Offer(static_cast<float>(stat.minCashRent), static_cast<float>(stat.maxCashRent),
                stat.mcoinRent);
}

// With no register free the hire seats nobody: paid for first, the money went for nothing.
bool PopupHireCashier::CanRent() {
  // Besides answering, this picks the register that Hire fills, so it has to run before each
  // payment.
  if (CashierManager::FindRegisterForHire()) return true;
  Close();
  return false;
}

void PopupHireCashier::RentByCoin() {
  if (!CanRent()) return;
  // A refused payment leaves the dialog open, so the player can choose another salary.
  if (!salary->Pay(PointType::cashier, PointType::rent_cashier_with_mcoin)) return;
  Rent();
  Close();
}

void PopupHireCashier::RentByAdReward() {
  if (!CanRent()) return;
  // A ticket is used up first; the ad is only for a player who has none to spend.
  if (CurrencyManager::Instance()->SpendTicket(1)) {
    Rent();
    return Close();
  }
  MaxAdsManager& ads = *MaxAdsManager::Instance();
  ads.AdsPoints = AdsPoint::rent_cashier;
  ads.ShowReward(
      *this,
      [this] {
        // The hire waits for the reward. An ad that is skipped hires nobody and leaves the dialog
        // open.
        Rent();
        Close();
      },
      [] { Log::Info("ad_reward_skipped"); });
}

void PopupHireCashier::Rent() {
  // Takes no payment itself, so callers settle the price first.
  CashierManager::Hire(cashierStat, cashiName, idCashier);
  CashierManager::Instance()->DespawnCashier();
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kHireCashier, 1);
}

void PopupHireCashier::UnlockCondition() {
  DataManager& data = *DataManager::Instance();
  // From level 9 on the service costs 50 mcoin; below that the player gets a notice and nothing is
  // spent.
  if (data.UserPrefs().level < kUnlockLevel) {
    return PopupNotification::Show(NotiScript::unlockCondition, kUnlockNoticeSeconds);
  }
  CurrencyManager& currency = *CurrencyManager::Instance();
  if (!currency.SpendMcoin(kUnlockMcoin, true)) return;
  PopupUnlockServices::Show(ServiceId::kCashier);
  currency.SendEventMcoinOutService(kUnlockMcoin, "Service_Cashier");
  data.ServicePrefs().listUnlock[ServiceId::kCashier] = true;
  // Filled again so that the hiring buttons replace the unlock offer at once. This also puts the
  // salary back to its highest.
  Fill();
}

void PopupHireCashier::Close() {
  // The manager may already be gone, and the dialog must still be dismissed.
  if (const Ref<CashierManager> manager = CashierManager::Instance()) manager->HideCamView();
  Dismiss();
}

void PopupCashierReward::Hide() {
  BasePopup::Hide();
  if (const Ref<CashierManager> manager = CashierManager::Instance()) manager->RentFree();
}

}  // namespace dunholt
