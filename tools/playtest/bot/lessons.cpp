// Doing what the tutorial asks.
#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "engine/data/record.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "playtest/sight.h"
#include "shell/game_manager.h"

namespace dunholt::playtest {
namespace {

constexpr double kLongestTutorial = 1800;
// Below this, a store that has lost its cash can order nothing.
constexpr float kCashForAnOrder = 100;

}  // namespace

void Shopkeeper::PlayLesson() {
  const Json before = ToJson(Lessons());
  WorkUntil([&] { return ToJson(Lessons()) != before; }, &Shopkeeper::FollowLesson,
            kLongestTutorial);
}

void Shopkeeper::PlayTutorial() {
  WorkUntil([] { return Lessons().buyShelfOrFreezer; }, &Shopkeeper::FollowLesson,
            kLongestTutorial);
}

void Shopkeeper::FollowLesson() {
  // A fixture that someone began to move hides the hand, which every lesson needs, and nothing can
  // be priced with an extinguisher in it.
  if (PlaceRegister() || PlaceShelf() || DropExtinguisher() || LearnToStock()) return;
  const GameManager& game = *GameManager::Instance();
  if (EmptyHands() || EndDay() || OpenStore()) return;

  if (!Lessons().intoCashRegister) {
    if (GetRegister()) return;
    return TakeCounter(*CashRegisterManager::Instance()->cashRegisters.at(0)->cashCounterManager);
  }
  if (!game.CheckPayment1Complete()) {
    if (!Serve()) Idle();
  } else if (!Lessons().order) {
    if (!Lessons().firstCheckoutPayment && Hands() == UIControlState::payment)
      return LeaveCounter();
    if (!OrderProducts() && !TakeCash(kCashForAnOrder)) Idle();
  } else if (!Lessons().boxCarrier2) {
    if (!FetchBox()) Idle();
  } else if (!game.CheckPayment2Complete()) {
    Trade();
  } else if (!(Lessons().unlockNewLicense ? BuyShelf(0) : BuyLicense(0))) {
    // Not yet the level, or the money.
    Trade();
  }
}

// The lessons before the store can be opened.
bool Shopkeeper::LearnToStock() {
  const TutorialPrefs& done = Lessons();
  // Looking and walking come first, also in a game that has lost no other lesson: until then the
  // joystick is away.
  if (!done.moveCam) {
    player_.Drag(Screen::Size() * 0.5f, Screen::Size() * Vec2(0.52f, 0.5f), 1);
  } else if (!done.move) {
    player_.PushStick({0, 0.4f}, 0.7);
  } else if (done.setUpPrice) {
    return false;
  } else if (!done.focusTut) {
    Idle();
  } else if (done.throwBox) {
    Use(FindObject("PriceTag"));
  } else if (!EmptyHands() && !FetchBox()) {
    Idle();
  }
  return true;
}

}  // namespace dunholt::playtest
