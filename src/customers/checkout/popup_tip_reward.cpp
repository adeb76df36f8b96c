/*
 * Shows how full the tip jar is and pays its contents out once per game day, for a watched ad or a
 * ticket. Both ways end in Claim, which credits the cash, resets the saved tip, marks the day and
 * raises ClaimTipReward, on which the jars redraw themselves. The HUD button follows the saved tip
 * through its own event.
 */
#include "customers/checkout/popup_tip_reward.h"

#include "customers/checkout/tip_jar.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/currency/currency_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

// What an emptied jar holds.
constexpr float kFloat = 1;
constexpr float kCloseDelay = 2.3f;

UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }

int Today() { return DataManager::Instance()->DayGameplayPrefs().day; }

bool IsClaimedToday() { return User().lastDayRewardTip == Today(); }

}  // namespace

void BtnTip::Shown() {
  Listen(GamePlayEvent::UpdateTipValue, &BtnTip::UpdateTipValue);
  // Events raised while the button was hidden were missed, so it starts from the saved amount.
  UpdateTipValue(User().tip);
}

void BtnTip::UpdateTipValue(float value) {
  tipText->SetText(FixedText(value, 2));
  // Reaching the maximum exactly is enough, as TipJar::Tip caps the saved amount there.
  notiTipReward->SetActive(value >= GameManager::maxTip);
}

void PopupTipReward::Init() {
  BasePopup::Init();
  UpdateTipProcess();
  ShowOption();
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

void PopupTipReward::UpdateTipProcess() {
  const float tip = User().tip;
  currentTip->SetText(UtilsOfPellin::ShowNumberInDisplay(tip));
  currentProcess->SetRange(kFloat, GameManager::maxTip);
  currentProcess->SetValue(tip);
  ShowTipLevel(tipBox, TipLevel(tip, static_cast<int>(tipBox.size())));
}

void PopupTipReward::ShowOption() {
  ticketReward->SetActive(MaxAdsManager::HasTicket());
  adsReward->SetActive(!MaxAdsManager::HasTicket());
}

void PopupTipReward::FreeReward() {
  // In the 2.3 s before the popup closes, a second tap would claim the emptied jar again.
  if (IsClaimedToday()) return;
  MaxAdsManager& ads = *MaxAdsManager::Instance();
  ads.AdsPoints = AdsPoint::free_cash_tip;
  // Blocks a second ad request while this one runs. Both callbacks must enable the button again,
  // or skipping an ad would leave it dead.
  freeReward->SetInteractable(false);
  ads.ShowReward(
      *this,
      [this] {
        freeReward->SetInteractable(true);
        Claim();
      },
      [this] {
        Log::Info("ad_reward_skipped");
        freeReward->SetInteractable(true);
      });
}

// The day is tested first so that a repeated tap costs no ticket; when no ticket can be spent,
// nothing is claimed.
void PopupTipReward::UseTicketReward() {
  // Claimed already: see FreeReward. The ticket is reported under the claim point set before.
  if (IsClaimedToday() || !CurrencyManager::Instance()->SpendTicket(1)) return;
  MaxAdsManager::Instance()->AdsPoints = AdsPoint::free_cash_tip;
  Claim();
}

void PopupTipReward::Claim() {
  // The order matters: the cash is read from the saved tip before that is reset, and both the
  // reset and the day are stored before the event, since the jars read the saved tip when they
  // hear it.
  CurrencyManager::Instance()->AddCash(User().tip, cashIconTip, CashInPoint::tip_reward);
  User().tip = kFloat;
  UpdateTipProcess();
  User().lastDayRewardTip = Today();
  GameEvent::ClaimTipReward.Raise();
  ShowOption();
  AfterReal(kCloseDelay, &Dismiss);
}

void PopupTipReward::ButtonClose() {
  Dismiss();
  MaxAdsManager::Instance()->RequestInter();
}

}  // namespace dunholt
