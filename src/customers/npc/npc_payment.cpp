// A customer from its last pick on: queueing, unloading, paying and walking out.
#include <algorithm>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_raycast.h"
#include "customers/checkout/payment_popups.h"
#include "customers/npc/animation_character.h"
#include "customers/npc/noti_market_no_product.h"
#include "customers/npc/npc_config.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/transform_extension.h"
#include "player/control/game_controller_manager.h"
#include "player/hud/notices.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "stock/products/product_item.h"

namespace dunholt {
namespace {

using enum AnimationClipCharacter;

constexpr int kRemarkPercent = 70;
constexpr float kRemarkSeconds = 1;
constexpr float kAlreadyWaitingSquared = 0.1f;
constexpr float kAtWaitingPointSquared = 0.25f;
constexpr float kBeat = 0.1f;

constexpr int kExperiencePerSale = 100;
constexpr float kPaidCardScale = 0.05f;
constexpr float kCardShrinkSeconds = 0.15f;
constexpr float kPaidCardHeight = 0.07f;
constexpr float kCardRiseSeconds = 0.25f;
constexpr float kReactionPoll = 0.2f;
constexpr float kReactionSeconds = 1.2f;
constexpr float kBagAppearSeconds = 0.5f;
constexpr float kPathGuardSeconds = 2;
constexpr float kEndDayDelay = 1;

}  // namespace

void NpcConfig::OnPayment() {
  if (!productItems.empty()) {
    // The exchange returns the old flag and sets it, so only the first call adds the customer to
    // the queue. Later calls, such as the one from ContinuePayment, change nothing while the flag
    // stays set.
    if (!std::exchange(isAddToPayment, true))
      MarketManager::Instance()->AddCustomerToPayment(*this);
    return;
  }
  isPayment = true;
  // Only when CheckMarketEmpty returns true does the customer stay for a moment. It then complains
  // in 70 of 100 cases, but leaves after a second either way.
  if (!MarketManager::Instance()->CheckMarketEmpty()) return LeaveEmptyHanded();
  if (Random::Range(0, 100) < kRemarkPercent) {
    Complain();
    uiNotiNoProduct->On();
  }
  AfterReal(kRemarkSeconds, [this] { LeaveEmptyHanded(); });
}

void NpcConfig::LeaveEmptyHanded() {
  // OnExitMarket returns at once unless isPayment is set, and a false isBuyPaid makes it take the
  // unpaid way out.
  isPayment = true;
  isBuyPaid = false;
  OnExitMarket();
}

void NpcConfig::Complain() {
  SetAnimation(Payment_Sad);
  AudioManager::Instance()->PlayOneShot(isMale ? "Male_angry" : "Female_angry");
}

void NpcConfig::SetCashCounterManager(Ref<CashCounterManager> counter) {
  cashCounterManager = counter;
  animationCharacter->SetCash(counter);
}

// On false the customer has already been sent away, so a caller must return without touching the
// visit any further.
bool NpcConfig::EnsureCounter() {
  if (cashCounterManager) return true;
  Log::Error("{} has no counter", Object().name);
  LeaveEmptyHanded();
  return false;
}

void NpcConfig::HoldWaiting() {
  // Drops an earlier walk first, so that two routines never compete for the animation.
  walkToWaitingPoint.Stop();
  walkToWaitingPoint = StartRoutine(WalkToWaitingPoint());
}

Routine NpcConfig::WalkToWaitingPoint() {
  // Both limits are squared distances: a customer closer than about 0.32 units doesn't set off at
  // all, while one that walks has arrived at 0.5 units.
  if (SquaredDistanceToTarget() >= kAlreadyWaitingSquared) {
    SetAnimation(Walk_Hold_Bag);
    co_await NextFrame();
    while (!HasReachedTarget(kAtWaitingPointSquared)) co_await Seconds(kBeat);
  }
  SetAnimation(Waiting_Hold_Cart);
}

void NpcConfig::SetToPayment() {
  if (!EnsureCounter()) return;
  // A walk to a waiting point still under way would play its waiting clip over the unloading.
  walkToWaitingPoint.Stop();
  Object().SetParent(posWaitingForPayment);
  SetTarget(*posWaitingForPayment, true);
  StartRoutine(cashCounterManager->CheckDisWithTarget(*this));
}

void NpcConfig::WaitingPayment() {
  SetAnimation(Waiting_Hold_Cart);
  if (!EnsureCounter()) return;
  cashCounterManager->LoadProductsToCashier();
  if (!GameControllerManager::Instance()->isPaymentState) {
    AudioManager::Instance()->PlayOneShot("Customer_counter");
  }
}

void NpcConfig::LoadProductsToConveyor(std::function<void()> callback) {
  StartRoutine(Unload(std::move(callback)));
}

// The callback is taken by value, so the coroutine owns it across the waits and the caller's copy
// may go.
Routine NpcConfig::Unload(std::function<void()> callback) {
  co_await Seconds(kBeat);
  cartHaveProduct->Off();
  cartEmpty->Off();
  co_await Seconds(kBeat);
  // Checked after the waits, because the counter may have gone in the meantime.
  if (!EnsureCounter()) co_return;

  if (callback) callback();
  // From here on OnExitMarket asks for payment instead of letting the customer simply walk out.
  isBuyPaid = true;
  if (obj) {
    ResetLocal(*obj, true, true, false);
  } else {
    Log::Info("obj {}", Object().name);
  }
  // The hint needs the first product, so it must be raised before the loop below empties
  // productItems.
  const bool isFirstScan = !DataManager::Instance()->TutorialPrefs().pickItemPayment;
  if (isFirstScan && GameControllerManager::Instance()->isPaymentState) {
    GamePlayEvent::SetHandTutScreenTarget.Raise(productItems.at(0)->Object());
  }
  if (cashCounterManager->IsPlayerPayment()) PopupForceNotification::Show(NotiScript::scanProduct);
  // The exchange empties the customer's list as the units go to the counter. ReturnProducts then
  // finds nothing to despawn when the customer leaves.
  for (const auto& unit : std::exchange(productItems, {})) {
    cashCounterManager->SetProductsToConveyor(*unit);
  }
  loadProductToConveyor = true;
  stateNpcInMarket = StateNpcInMarket::waiting_payment_in_checkout_and_paid;
  SetAnimation(Idle_1);
  co_await Seconds(kBeat);
  if (isNpcPayment) cashCounterManager->CheckNPCPayment();
}

void NpcConfig::SetMethodPayment(bool isCash, Ref<CashRaycast> cashRaycast) {
  (isCash ? cash_All : creditCard) = cashRaycast;
}

void NpcConfig::OnActionPayment() {
  SetAnimation(Cash_Start);
  // A model that came without its cash or card would throw; a hired cashier then ends the visit.
  if (!HeldPayment()) return;
  ResetLocal(HeldPayment()->Object());
  HeldPayment()->On();
}

void NpcConfig::AutoPay() {
  if (!HeldPayment()) return OnExitMarket();
  HeldPayment()->OnTarget();
}

void NpcConfig::CashBack() { SetAnimation(Cash_Back); }

void NpcConfig::ActionCash(bool isCash) { cashCounterManager->ShowInDisplay(isCash); }

void NpcConfig::OnExitMarket() {
  // Confirmed again before it leaves, a paid customer would walk off unpaid and then again with its
  // bag.
  if (!isPayment || hasPaid) return;
  ReturnProducts();
  stateNpcInMarket = StateNpcInMarket::after_exit_market;
  cartEmpty->Off();
  if (!isBuyPaid) return ActionExitMarket(false);
  // Without a counter this calls back into OnExitMarket through LeaveEmptyHanded. That clears
  // isBuyPaid first, so the inner call ends at ActionExitMarket(false) and does not come here
  // again.
  if (!EnsureCounter()) return;
  // With isNpcPayment set, the amount is not checked and no payment popup is dismissed, as
  // AcceptsPayment is not called.
  if (isNpcPayment || AcceptsPayment()) return Pay();

  // The customer stays at the counter with hasPaid still false, so the payment can be confirmed
  // again. Each refusal counts as one more angry guest.
  PopupNotification::Show(NotiScript::underpayment);
  Complain();
  ++DataManager::Instance()->DayGameplayPrefs().angryGuest;
}

void NpcConfig::ReturnProducts() {
  for (const auto& unit : std::exchange(productItems, {})) unit->Despawn();
}

// More than a test: when the amount is right it also closes the matching popup. On false the popup
// stays open for another try.
bool NpcConfig::AcceptsPayment() {
  if (isGivingCash) {
    if (!cashCounterManager->IsPaymentOK()) return false;
    PopupPaymentCash::Dismiss();
  } else {
    if (!cashCounterManager->IsCreditOK()) return false;
    PopupPaymentCreditCard::Dismiss();
  }
  return true;
}

void NpcConfig::Pay() {
  // Set before anything else, so a second confirmation stops at the guard in OnExitMarket and the
  // sale is counted once.
  hasPaid = true;
  isBuyPaid = false;
  AudioManager::Instance()->PlayOneShot("Scoring_a_point");
  if (isGivingCash) {
    // With cash the reaction is due only when the animation calls back, with a card at once.
    // ReactAndLeave polls isReactionDue, so it serves both.
    animationCharacter->SetTrigger(Payment_Take_Back, [this] {
      isReactionDue = true;
      cashCounterManager->ClaimTip();
    });
  } else {
    isReactionDue = true;
    GamePlayEvent::PayCreditDone.Raise(*cashCounterManager);
  }
  if (const auto hud = PopupGamePlay::Instance()) hud->UpdateExp(kExperiencePerSale);
  if (creditCard) {
    tween::Scale(creditCard->Object(), Vec3(kPaidCardScale), kCardShrinkSeconds);
    tween::MoveLocalAxis(creditCard->Object(), 1, kPaidCardHeight, kCardRiseSeconds);
  }
  StartRoutine(ReactAndLeave());
}

Routine NpcConfig::ReactAndLeave() {
  // The wait comes before the test, so even a card payment, whose flag is already set, pauses for
  // 0.2 seconds.
  do {
    co_await Seconds(kReactionPoll);
  } while (!isReactionDue);
  // The counter may have gone during the wait. The sale still counts as a happy guest, only
  // without the overpaid or normal reaction.
  if (cashCounterManager) {
    cashCounterManager->RemoveNPCPayment(*this, [this](bool isOverpaid) {
      isOverpaid ? animationCharacter->SetHappy() : animationCharacter->SetNormal();
    });
  }
  ++DataManager::Instance()->DayGameplayPrefs().happyGuest;
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kHappyCustomer, 1);

  co_await Seconds(kReactionSeconds);
  ActionExitMarket(true);
  bagBuyDone->On();
  if (bagBuyDone->ChildCount() == 0) co_return;
  // Shrunk to nothing first, so that the tween makes the bag grow to full size over half a second.
  bagBuyDone->Child(0).SetLocalScale(0);
  tween::Scale(bagBuyDone->Child(0), kOne, kBagAppearSeconds);
}

void NpcConfig::PutPaymentAway() {
  if (cash_All) cash_All->Off();
  if (creditCard) creditCard->Off();
}

void NpcConfig::ActionExitMarket(bool paid) {
  isWaitingForPayment = isFinished = isPayment = false;
  // A walk to a waiting point still under way would play its waiting clip on the way out.
  walkToWaitingPoint.Stop();
  cartHaveProduct->Off();
  cartEmpty->Off();
  PutPaymentAway();
  // Sends the customer back the way it came. The braces build a new list from the old one before
  // SetWaypoints runs, so the path is not overwritten while it is being read.
  SetWaypoints({waypoints.rbegin(), waypoints.rend()});
  // Takes the customer out of the manager's count, which makes room for the next spawn while this
  // one is still walking away.
  NpcManager::Instance()->ExitMarket(*this);
  SetAnimation(paid ? Walk_Hold_Bag : Walk_2);
  MarketManager::Instance()->RemoveCustomer(*this);
  AfterReal(kPathGuardSeconds, [this] { ReturnToPath(); });
  // Captures nothing, so the event does not depend on this customer still being there a second
  // later.
  AfterReal(kEndDayDelay, [] { GameEvent::EndDayMarket.Raise(); });
}

// In case something has sent it elsewhere since it set off. Past the last node it heads for that
// one, as there is no node after it to index.
void NpcConfig::ReturnToPath() {
  if (Contains(waypoints, target)) return;
  // With 5 waypoints and currentWayPoint at 5, the index becomes 4. The path must not be empty.
  SetTarget(*waypoints[std::min(currentWayPoint, waypoints.size() - 1)], true);
}

}  // namespace dunholt
