// Working a counter: scanning, and settling to the cent.
#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_raycast.h"
#include "customers/checkout/cash_register.h"
#include "customers/checkout/change.h"
#include "customers/checkout/conveyor.h"
#include "customers/checkout/counter_screens.h"
#include "engine/core/strings.h"
#include "player/player_value_manager.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"

namespace dunholt::playtest {
namespace {

constexpr double kSecondsToStepUp = 1.2;
constexpr double kSecondsToHoldOut = 0.8;
constexpr double kSecondsToBook = 3;

Ref<CashCounterManager> OwnCounter() {
  if (Hands() != UIControlState::payment) return nullptr;
  return PlayerValueManager::Instance()->curCashCounterManager;
}

// The counter the player stands at comes first while it has a queue, even if others have one too.
// LeaveCounter relies on that order. Of the rest, staffed ones are skipped.
Ref<CashCounterManager> CounterWithQueue() {
  if (OwnCounter() && OwnCounter()->CountNpcIsPayment() > 0) return OwnCounter();
  for (const Ref<CashRegister>& till : CashRegisterManager::Instance()->cashRegisters) {
    if (!till->IsStaffed() && till->cashCounterManager->CountNpcIsPayment() > 0) {
      return till->cashCounterManager;
    }
  }
  return nullptr;
}

}  // namespace

// Does one step of a sale per call: goes to the counter, touches one product's row, or settles.
// False means that no counter was found with a customer to serve; a turn spent idling at one still
// gives true.
bool Shopkeeper::Serve() {
  const Ref<CashCounterManager> counter = CounterWithQueue();
  if (!counter) return false;
  if (counter != OwnCounter()) {
    TakeCounter(*counter);
  } else if (const Ref<SceneObject> product = counter->CheckHaveItemInConverroy()) {
    player_.TouchInView(product->GetInParents<RowConveyor>()->Object());
    run_.Wait(0.2);
  } else if (!Settle(*counter)) {
    Idle();
  }
  return true;
}

// Takes the note or the card, if one is held out, and finishes the sale.
bool Shopkeeper::Settle(CashCounterManager& counter) {
  if (!IsWidgetReady("Done")) {
    const Ref<CashRaycast> held = counter.GetInChildren<CashRaycast>();
    if (!held) return false;
    run_.Wait(kSecondsToHoldOut);
    // Looked at again because the object may have gone or been hidden during the wait.
    if (!held || !held->IsShown()) return false;
    player_.TouchInView(held->Object());
    Idle();
    return true;
  }

  const CashPaymentDisplay& screen = *counter.GetInChildren<CashPaymentDisplay>();
  player_.Tap("Clear");
  // A dot key that is ready marks the keypad, where the total is typed to two decimals: 12.5
  // becomes 12.50 and taps Key1, Key2, KeyDot, Key5, Key0. Otherwise the change is tapped out
  // piece by piece, on buttons named after each piece's type.
  if (IsWidgetReady("KeyDot")) {
    for (const char key : FixedText(screen.total, 2)) {
      player_.Tap(key == '.' ? "KeyDot" : std::string("Key") + key);
    }
  } else {
    for (const auto& piece : CashPayManager::GetListChange(screen.GetGiving())) {
      player_.Tap(EnumName(piece.type));
    }
    Idle();
  }
  // Read before the tap, so that the wait can tell when this sale has been counted. If the count
  // does not rise in time, the step still returns true.
  const int served = Today().happyGuest;
  player_.Tap("Done");
  run_.WaitUntil([=] { return Today().happyGuest > served; }, kSecondsToBook);
  return true;
}

void Shopkeeper::TakeCounter(CashCounterManager& counter) {
  Use(counter.Object());
  run_.Wait(kSecondsToStepUp);
}

void Shopkeeper::LeaveCounter() {
  if (!OwnCounter()) return;
  // The button is away while a customer is being served, and slides back in after. Meanwhile
  // only this counter is served: taking another would come back here before leaving this one.
  for (int tries = 0; tries < 100 && !IsWidgetReady("Leave"); ++tries) {
    if (AnswerDialog()) continue;
    const Ref<CashCounterManager> own = OwnCounter();
    if (!own) return;
    // Serve is called only while this counter has a queue, because CounterWithQueue then picks it
    // before any other.
    if (own->CountNpcIsPayment() == 0 || !Serve()) Idle();
  }
  player_.Tap("Leave");
  run_.Wait(kSecondsToStepUp);
  while (AnswerDialog()) continue;
}

}  // namespace dunholt::playtest
