/*
 * Handles the cash or card that a customer holds out, from its appearing to its being taken. Shown
 * starts HandOut, which makes the item tappable and then splits: a cashier takes it after a
 * second, while the player's tap arrives in OnTarget. Both ways call CashBack and ActionCash on
 * the customer and shrink the cash; a tapped card flies to the counter's terminal.
 */
#include "customers/checkout/cash_raycast.h"

#include <utility>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/payment_popups.h"
#include "customers/npc/npc_config.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/placement/game_item_display.h"

namespace dunholt {
namespace {

constexpr float kCashierTakesAfter = 1;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kCardFlightSeconds = 0.35f;
constexpr float kCardFlightHeight = 0.3f;
constexpr float kCardTurnSeconds = 0.3f;
constexpr int kFirstPaymentStep = 12;

}  // namespace

void CashRaycast::Created() {
  highlightEffect = Object().GetOrAdd<Outline>();
  StyleOutlines({highlightEffect}, OutlineVisibility::Normal);
  boxCollider = Get<BoxCollider>();
  boxCollider->SetEnabled(false);
  // Remembered before FlyToTerminal can move the card under the terminal, so that Hidden knows
  // where to return it.
  hand = Object().Parent();
  config = GetInParents<NpcConfig>();
  if (config) config->SetMethodPayment(isCash, *this);
  Off();
}

void CashRaycast::Shown() {
  // Shrink leaves taken cash at scale zero, so the size is restored for the next showing.
  Object().SetLocalScale(1);
  StartRoutine(HandOut());
}

void CashRaycast::Hidden() {
  highlightEffect->SetHighlighted(false);
  boxCollider->SetEnabled(false);
  tween::Kill(Object());
  // Left on the terminal, the card would show there at the customer's next visit, and go with
  // that counter when it is sold.
  if (Object().Parent() == hand) return;
  // Put off rather than done in the middle of hiding. With the hand gone, the card has nowhere to
  // return to and is destroyed.
  After(0, [this] { hand ? Object().SetParentKeepingLocal(hand) : Object().Destroy(); });
}

Ref<CashCounterManager> CashRaycast::Counter() const {
  return config ? config->GetCashCounterManager() : nullptr;
}

Routine CashRaycast::HandOut() {
  co_await EndOfFrame();
  if (!config) co_return;
  highlightEffect->SetHighlighted(true);
  boxCollider->SetEnabled(true);
  // Copied once, so a cashier who comes or goes while the item is held out does not change how it
  // is handled.
  isNpcPayment = config->isNpcPayment;

  if (isNpcPayment) {
    co_await Seconds(kCashierTakesAfter);
    boxCollider->SetEnabled(false);
    highlightEffect->SetHighlighted(false);
    config->CashBack();
    if (isCash) Shrink();
    config->ActionCash(isCash);
  } else {
    PopupForceNotification::Show(isCash ? NotiScript::tapToCash : NotiScript::tapToCard);
  }
  if (!GameManager::Instance()->CheckPayment1Complete()) {
    GamePlayEvent::SetHandTutScreenTarget.Raise(Object());
  }
}

void CashRaycast::OnTarget() {
  // Switched off first, so that a second tap does not take the item again.
  boxCollider->SetEnabled(false);
  if (!config) return;
  highlightEffect->SetHighlighted(false);
  config->CashBack();
  config->ActionCash(isCash);
  if (isCash) {
    MoneySound();
    if (!isNpcPayment) PopupPaymentCash::Show();
    Shrink();
  } else {
    FlyToTerminal();
    if (!isNpcPayment) PopupPaymentCreditCard::Show();
  }

  DataManager& data = *DataManager::Instance();
  if (!std::exchange(data.TutorialPrefs().pickCashOrCreditCard, true)) {
    data.LogTut(kFirstPaymentStep);
  }
  GamePlayEvent::SetHandTutScreenTarget.Raise(nullptr);
}

void CashRaycast::Shrink() { tween::Scale(Object(), kZero, kShrinkSeconds); }

void CashRaycast::FlyToTerminal() {
  SceneObject& terminal = *Counter()->creditMachine;
  // The parent has to change first: the turn to kNoRotation is local and so lines the card up with
  // the terminal. It takes 0.3 seconds, a little less than the flight's 0.35.
  Object().SetParent(terminal);
  TweenFill(Object(), Object().Position(), terminal.Position(), kCardFlightSeconds,
            kCardFlightHeight, ConfigExtension::GetConfigGameplay().easeFill);
  tween::RotateLocal(Object(), kNoRotation, kCardTurnSeconds);
}

void CashRaycast::MoneySound() { AudioManager::Instance()->PlayOneShot("Money"); }

}  // namespace dunholt
