/*
 * Carries a typed gift code from the input field to its reward. SubmitCode sends the code to
 * GiftCodeRedeemerManager, and an accepted verdict goes to the static GiveReward, which grants
 * flags and goods at once. Currencies wait in the claim panel until Pay hands them over, or go
 * straight to the balances when no dialog is there to show them.
 */
#include "shell/gift_codes/popup_code_redeemer.h"

#include <cctype>

#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/packs/entitlements.h"
#include "shell/currency/currency_manager.h"
#include "shell/gift_codes/gift_code_redeemer_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "staff/hiring/cashier.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.5f;

struct Payment {
  int amount;
  Ref<SceneObject> from;
};

void PayCurrencies(Payment cash, Payment mcoin, Payment ticket) {
  CurrencyManager& currency = *CurrencyManager::Instance();
  if (cash.amount > 0)
    currency.AddCash(static_cast<float>(cash.amount), cash.from, CashInPoint::gift_code);
  if (mcoin.amount > 0) currency.AddMcoin(mcoin.amount, mcoin.from, PointType::gift_code);
  if (ticket.amount > 0) currency.AddTicket(ticket.amount, ticket.from);
}

void GrantFlagsAndGoods(const RewardData& reward) {
  DataManager& data = *DataManager::Instance();
  if (reward.shocker) SpawmObjectManager::GrantShocker();
  if (reward.cashier) {
    // The count is raised even when no CashierManager is present; only the hiring on the spot
    // needs one.
    ++data.CashRegisterContainerPrefs().countCashierIAPMax;
    if (const Ref<CashierManager> cashiers = CashierManager::Instance()) cashiers->RentIAP();
  }
  if (reward.starter) {
    ApplyPack(PackType::StarterPack);
    GameEvent::BuyPack.Raise(PackType::StarterPack);
  }
  if (reward.tip_reward) Grants::DeliverRandomProducts(kTipPackBoxes);

  // A gift only moves the progress forward: at 15, startup2 (13) changes nothing, while startup3
  // lifts it to 19.
  int& progress = data.StartupPrefs().currentProcess;
  for (const auto& [isGiven, reached] : {std::pair{reward.startup1, 7},
                                         {reward.startup2, 13},
                                         {reward.startup3, 19},
                                         {reward.startup4, 25}}) {
    if (isGiven) progress = std::max(progress, reached);
  }
}

}  // namespace

void UiClaimRewardCodeRedeemer::Init(int cashAmount, int mcoinAmount, int ticketAmount) {
  Pay(false);  // an earlier code's, when its answer came late
  for (const auto& [reward, amount] :
       {std::pair{&cash, cashAmount}, {&mcoin, mcoinAmount}, {&ticket, ticketAmount}}) {
    reward->amount = amount;
    reward->row->SetActive(amount > 0);
    reward->text->SetText(std::to_string(amount));
  }
  for (const Ref<SceneObject>& particles : {claimRewardParticle1, claimRewardParticle2}) {
    // Switched off first, because particles left on by an earlier claim would not be shown anew
    // and so would not play.
    particles->Off();
    particles->On();
  }
  // A fade left from an earlier Init would otherwise run against this one and set blocksTouches
  // too early.
  tween::Kill(*_canvasGroup);
  _canvasGroup->SetAlpha(0);
  _canvasGroup->blocksTouches = false;
  tween::Fade(*_canvasGroup, 1, kFadeSeconds)
      .Delay(kFadeDelay)
      .Unscaled()
      .OnComplete(*this, [this] { _canvasGroup->blocksTouches = true; });
}

void UiClaimRewardCodeRedeemer::ClaimReward() {
  // Paid before closing, while the rows can still send out icons. The Pay(false) that follows when
  // the panel is hidden finds zero amounts.
  Pay(true);
  GamePlayEvent::ShowFastNoti.Raise("success");
  PopupCodeRedeemer::Dismiss();
}

void UiClaimRewardCodeRedeemer::ApplicationPaused(bool paused) {
  // A paused app may be ended by the system without a quit call, so the amounts are not left
  // waiting.
  if (paused) Pay(false);
}

void UiClaimRewardCodeRedeemer::Pay(bool withIcons) {
  const auto take = [withIcons](RewardRow& reward) {
    // The amount is zeroed as it is taken: the first call gets 500, a second gets 0, which
    // PayCurrencies skips.
    return Payment{std::exchange(reward.amount, 0), withIcons ? reward.row : nullptr};
  };
  PayCurrencies(take(cash), take(mcoin), take(ticket));
}

void PopupCodeRedeemer::Init() {
  BasePopup::Init();
  uiRedeemer->Off();
  panel->On();
  inputField->SetText("");
  confirmButton->SetInteractable(true);
}

void PopupCodeRedeemer::SubmitCode() {
  confirmButton->SetInteractable(false);
  std::string code = inputField->GetText();
  // Spaces inside the code go too, so "AB 12 " is sent as "AB12". The unsigned char matters, since
  // isspace is undefined for negative values.
  std::erase_if(code, [](unsigned char c) { return std::isspace(c); });
  // The answer may outlive the dialog, so the callback holds the button's Ref and not `this`.
  GiftCodeRedeemerManager::Instance()->RedeemGiftCode(
      code, [confirm = confirmButton](const GiftCodeVerdict& verdict) {
        if (verdict.accepted) return GiveReward(verdict.reward, verdict.message);
        if (confirm) confirm->SetInteractable(true);
        GamePlayEvent::ShowFastNoti.Raise(verdict.message);
      });
}

void PopupCodeRedeemer::GiveReward(const RewardData& reward, const std::string& mess) {
  GrantFlagsAndGoods(reward);
  const Ref<PopupCodeRedeemer> popup = Instance();
  // A verdict's amounts lie between 0 and 1,000,000, so the sum is at most 3,000,000 and is zero
  // only when there is no currency to claim.
  if (popup && reward.cash + reward.mcoin + reward.ticket > 0) {
    popup->panel->Off();
    popup->uiRedeemer->On();
    popup->uiRedeemer->Init(reward.cash, reward.mcoin, reward.ticket);
    return;
  }
  // The dialog may have closed before the answer came: its currencies were never paid.
  PayCurrencies({reward.cash}, {reward.mcoin}, {reward.ticket});
  GamePlayEvent::ShowFastNoti.Raise(mess);
  Dismiss();
}

}  // namespace dunholt
