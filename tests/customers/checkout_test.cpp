// Whole sales at a counter, by touch and by a cashier, and the arithmetic under them.
#include <algorithm>
#include <set>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_counter_raycast.h"
#include "customers/checkout/cash_raycast.h"
#include "customers/checkout/cash_register.h"
#include "customers/checkout/conveyor.h"
#include "customers/checkout/counter_screens.h"
#include "customers/checkout/payment_popups.h"
#include "customers/checkout/tip_jar.h"
#include "customers/store/market_manager.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/hiring/cashier.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// The balance every money check counts from: what the player holds should be this plus the income
// booked.
constexpr float kStartingCash = 100;
// Money is held in floats, so sums are compared to within half a cent. A test that books several
// sales allows this much for each of them.
constexpr float kHalfCent = 0.005f;

// The helpers build on one another: Start or OpenAndTakeCounter sets the scene, ScanAndTakePayment
// brings one sale up to the open drawer or keypad, and SettleExactly closes it. A sale left open
// blocks the next, so a test that scans again must first settle.
class CheckoutTest : public GameTest {
 protected:
  // The edits go between the load and the launch, so the scene starts with them already in the
  // save. They follow the line that sets level 6, so a test may set the level again and its own
  // value wins.
  void Start(const std::string& edits = "") {
    Play("load tests/saves/stocked_two_counters.json\nset /userPrefs/level 6\n" + edits +
         "\nlaunch Gameplay\nwait 2");
  }
  void OpenAndTakeCounter() {
    Start("set /dayGameplayPrefs/open true");
    Play("walk CashRegister_0\ntouch CashRegister_0\nuntil Leave");
  }
  static CashCounterManager& Counter(int number = 0) {
    return *CashRegisterManager::Instance()->cashRegisters.at(number)->cashCounterManager;
  }
  static CashPaymentDisplay& Record() { return *Counter().GetInChildren<CashPaymentDisplay>(); }
  static UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }
  static DayGameplayPrefs& Day() { return DataManager::Instance()->DayGameplayPrefs(); }

  // The ASSERT ends only this helper, not the test that called it. The half second afterwards
  // gives the shopping time to settle before it is touched.
  void AwaitShopping(int counter = 0) {
    ASSERT_TRUE(StepUntil([=] { return !!Counter(counter).CheckHaveItemInConverroy(); }, 120));
    StepSeconds(0.5);
  }
  // Up to the open drawer or keypad. True for cash.
  bool ScanAndTakePayment() {
    AwaitShopping();
    // The counter is asked again after each touch, and the loop ends when it reports nothing more.
    // The touch goes to the row that holds the product, not to the product itself.
    while (const auto product = Counter().CheckHaveItemInConverroy()) {
      Fingers().Touch(product->GetInParents<RowConveyor>()->Object());
    }
    StepSeconds(0.8);
    const Ref<CashRaycast> held = Counter().GetInChildren<CashRaycast>();
    Fingers().Touch(held->Object());
    Play("until Done");
    return held->isCash;
  }
  void Give(float amount) {
    // The amount is tapped out in the pieces the game itself would choose, on buttons named after
    // the enum. Zero or a negative amount yields no pieces, so nothing is tapped.
    for (const auto& piece : CashPayManager::GetListChange(amount)) {
      Fingers().Tap(EnumName(piece.type));
    }
    StepSeconds(0.3);
  }
  void Type(const std::string& amount) {
    // Typing 12.5 taps Key1, Key2, KeyDot and Key5.
    for (const char key : amount) Fingers().Tap(key == '.' ? "KeyDot" : std::string("Key") + key);
  }
  void ConfirmAndAwaitBooking() {
    // Read before the tap, because the sale is booked some time after Done; the wait is for the
    // count to pass this value.
    const int before = Day().happyGuest;
    Fingers().Tap("Done");
    ASSERT_TRUE(StepUntil([=] { return Day().happyGuest > before; }, 3));
  }
  void SettleExactly(bool isCash) {
    // Cash is settled by handing back the change due, a card by typing the total with two
    // decimals.
    isCash ? Give(Record().GetGiving()) : Type(FixedText(Record().total, 2));
    ConfirmAndAwaitBooking();
  }
  // The buttons of the open drawer or keypad, by name. None may close it without a sale.
  std::set<std::string> PopupButtons(std::string_view popup) {
    std::set<std::string> names;
    const auto printed = Play(fmt::format("ui {}", popup));
    for (const Json& widget : printed.at(0).Items()) {
      const std::string path = widget["path"].AsText();
      // The name is what follows the last slash. In a path without one, rfind gives npos, and
      // adding 1 wraps to 0, so the whole path is kept.
      if (widget["tappable"].AsBool()) names.insert(path.substr(path.rfind('/') + 1));
    }
    return names;
  }
  // Returns with the wanted kind of sale open and not yet settled. Customers who pay the other way
  // are served exactly on the way there, so they add to the income and the happy guests but anger
  // nobody.
  void ServeUntilOnePays(bool cash) {
    while (ScanAndTakePayment() != cash) SettleExactly(!cash);
  }
};

TEST(CheckoutRulesTest, ChangeAndTipsAreSplitIntoTheFewestPieces) {
  // 13.67 is 10 + 1 + 1 + 1 + 0.50 + 0.10 + 0.05 + 0.01 + 0.01. The two half cents pin the
  // rounding: 0.5 of a cent goes down to nothing and 1.5 go up to 2. A negative amount gives an
  // empty list.
  const std::pair<float, std::vector<int>> cases[] = {
      {13.67f, {1000, 100, 100, 100, 50, 10, 5, 1, 1}}, {0.005f, {}}, {0.015f, {1, 1}}, {-2, {}}};
  for (const auto& [amount, expected] : cases) {
    std::vector<int> cents;
    for (const auto& piece : CashPayManager::GetListChange(amount)) {
      cents.push_back(CentsOf(piece.type));
    }
    EXPECT_EQ(cents, expected) << amount;
  }
  EXPECT_EQ(TipJar::GetListChange(17), (std::vector{10, 5, 1, 1}));
}

TEST(CheckoutRulesTest, ALongRunOfOneWayOfPayingIsBroken) {
  PaymentMethodDraw draw;
  std::string paid;
  // The fifth '-' in a row comes out as '$', and that one counts towards the next run: with the
  // five drawn after it, it makes six, so the sixth '$' drawn is turned into '-'. The last '-'
  // passes unchanged.
  for (const char drawn : std::string("-----$$$$$$-")) paid += draw.Next(drawn == '$') ? '$' : '-';
  EXPECT_EQ(paid, "----$$$$$$--");
}

TEST_F(CheckoutTest, AnHonestMorningAddsUpToTheCent) {
  OpenAndTakeCounter();
  for (int sale = 0; sale < 6; ++sale) SettleExactly(ScanAndTakePayment());
  EXPECT_EQ(Day().angryGuest, 0);
  EXPECT_GT(Day().income, 6);
  EXPECT_EQ(Saved("/sevenDayPrefs/missionProcess/2/currentProcess"), Json(6));  // happy customers
  // Each of the six sales may be off by half a cent of rounding, hence six times the tolerance.
  EXPECT_NEAR(User().money, kStartingCash + Day().income, 6 * kHalfCent);
  Play("wait 0.5\ntap Leave\nuntil Hand");
}

TEST_F(CheckoutTest, ShortChangeIsRefusedAndTooMuchIsLost) {
  OpenAndTakeCounter();
  ServeUntilOnePays(true);
  // The test gives a cent too little, so it needs change of at least two cents; with one cent due
  // there would be nothing left to hand over. Sales with less are settled exactly and the next
  // cash customer is awaited.
  while (Record().GetGiving() < 0.02f) {
    SettleExactly(true);
    ServeUntilOnePays(true);
  }
  // Taken only now, since the sales served on the way here have already changed all three.
  const float cash = User().money, income = Day().income, tip = User().tip;
  const float total = Record().total;
  // Clear must empty the whole tray and TakeBack only the last piece. If either left money behind,
  // or took too much, the change would not be exactly one cent short and the amounts below would
  // not add up.
  Play("tap Dollar50\ntap Clear");
  Give(Record().GetGiving() - 0.01f);
  Play("tap Cent5\ntap TakeBack\nwait 0.3\ntap Done\nsee \"not the right amount\"");
  EXPECT_EQ(Day().angryGuest, 1);

  // One cent was missing, so 1.01 more makes the change exactly 1 too much. That 1 comes out of
  // the player's money, while the income still counts the full total.
  Give(1.01f);
  ConfirmAndAwaitBooking();
  Play("see \"too much change\"");
  EXPECT_NEAR(User().money, cash + total - 1, kHalfCent);
  EXPECT_NEAR(Day().income, income + total, kHalfCent);
  // Accepts a tip between 0.049 and 0.201.
  EXPECT_NEAR(User().tip - tip, 0.125f, 0.076f);
  Play("wait 4");
  EXPECT_TRUE(Scenes::Root().GetAllInChildren<ObjCash>().empty());
}

TEST_F(CheckoutTest, TheKeypadTakesOnlyAnAmountAndTheCardOnlyTheTotal) {
  OpenAndTakeCounter();
  ServeUntilOnePays(false);
  // Read from the other counter, although the keys are tapped at the first: an entry has to show
  // there too.
  const Text& otherTerminal = *Counter(1).GetInChildren<PosMachineDisplay>()->textValue;
  // Leading zeros are dropped, a lone point gets a zero before it, a second point is ignored, and
  // so is a third decimal: 1.2.34 keeps 1, the point, 2 and 3.
  const std::pair<std::string, std::string> entries[] = {
      {"00", "$0"}, {".", "$0."}, {"1.2.34", "$1.23"}, {"0900", "$900"}};
  for (const auto& [keys, shown] : entries) {
    Fingers().Tap("Clear");
    Type(keys);
    EXPECT_EQ(otherTerminal.GetText(), shown) << keys;
  }
  // The first Done offers the 900 left from the last entry, and the second what remains after
  // three erasures. Neither is the total, so each costs an angry guest.
  Play("tap Done\ntap Erase\ntap Erase\ntap Erase\ntap Done");
  EXPECT_EQ(Day().angryGuest, 2);

  // Above a thousand the other pages round up, which could never be typed in.
  Record().SetValueToScreenPaymentCredit(1234.5f);
  ASSERT_EQ(Record().computerScreenCreditPayment->textTotal->GetText(), "$1234.50");
  const float cash = User().money;
  Type("1234.50");
  ConfirmAndAwaitBooking();
  EXPECT_NEAR(User().money, cash + 1234.5f, kHalfCent);
  EXPECT_EQ(Counter().GetInChildren<PosMachineDisplay>()->textValue->GetText(), "$0");
}

// A desktop's keyboard: the digits, the point and Backspace type in the order typed; Enter is Done.
TEST_F(CheckoutTest, TheKeyboardTypesIntoTheKeypad) {
  OpenAndTakeCounter();
  ServeUntilOnePays(false);
  const Text& terminal = *Counter().GetInChildren<PosMachineDisplay>()->textValue;
  Play("type \"21.2.34\"");
  EXPECT_EQ(terminal.GetText(), "$21.23");
  // 21.23 is five characters with its point, so five Backspaces bring it back to zero.
  Play("type \"\\b\\b\\b\\b\\b\"");
  EXPECT_EQ(terminal.GetText(), "$0");
  const int before = Day().happyGuest;
  Play(fmt::format("type \"{}\\n\"", FixedText(Record().total, 2)));
  ASSERT_TRUE(StepUntil([=] { return Day().happyGuest > before; }, 3));
}

TEST_F(CheckoutTest, AnotherCountersShoppingCannotBeScannedAndLeavingEndsTheHint) {
  OpenAndTakeCounter();
  AwaitShopping();
  const Ref<RowConveyor> row = Counter().CheckHaveItemInConverroy()->GetInParents<RowConveyor>();
  const int count = row->CountProduct();
  // The shopping lies at the first counter. Naming the second as the player's current one makes
  // the same row another counter's, without walking anywhere.
  PlayerValueManager::Instance()->curCashCounterManager = Counter(1);
  Fingers().Touch(row->Object());
  EXPECT_EQ(row->CountProduct(), count);
  Play("see \"to scan\"\ntap Leave\nwait 0.2\nunseen \"to scan\"");
}

TEST_F(CheckoutTest, ACashierAskedAgainAndAgainServesOnceAndIsCreditedEvenAfterLeaving) {
  Start("set /dayGameplayPrefs/open true");
  Counter().SetNpcPayment(true);
  Play("sounds");
  const auto hasPaid = [this] { return PlayError("heard Scoring_a_point").empty(); };
  // Runs for at most 7200 frames and stops at the frame in which the payment is heard. Asking
  // every 20 frames piles up requests while one is still being served.
  for (int frame = 0; frame < 120 * 60 && !hasPaid(); ++frame) {
    if (frame % 20 == 0) Counter().CheckNPCPayment();
    StepFrames();
  }
  // The case under test is the gap between the sound of the payment and the booking. If the sale
  // were already booked here, dismissing the cashier would prove nothing.
  ASSERT_EQ(Day().happyGuest, 0);
  Counter().SetNpcPayment(false);
  StepSeconds(2);
  EXPECT_EQ(Day().happyGuest, 1);
  EXPECT_GT(Day().income, 0);
  EXPECT_NEAR(User().money, kStartingCash + Day().income, kHalfCent);
}

TEST_F(CheckoutTest, TheNextHireNeverGoesToARemovedRegister) {
  Start();
  CashRegisterManager& registers = *CashRegisterManager::Instance();
  const CashierManager& cashiers = *CashierManager::Instance();
  EXPECT_EQ(cashiers.activeCashier, 2);
  CashRegister& added = registers.CreatNewCashRegister({0, 0, -2}, kNoRotation);
  EXPECT_EQ(cashiers.activeCashier, 3);
  registers.RemoveCashRegister(added);
  // Adding a register raised the number from 2 to 3, but removing that same one leads to 1, not
  // back to 2.
  EXPECT_EQ(cashiers.activeCashier, 1);
}

TEST_F(CheckoutTest, WhoLeavesAtOnceIsNotSnatchedBack) {
  OpenAndTakeCounter();
  Play("wait 0.4\ntap Leave");
  const SceneObject& player = *PlayerValueManager::Instance()->playerTransform;
  // Taken right after leaving. Anything still drawing the player to the counter would show as
  // movement in the next second, of which 5 cm is allowed.
  const Vec3 left = player.Position();
  StepSeconds(1);
  EXPECT_LT(glm::distance(player.Position(), left), 0.05f);
}

TEST_F(CheckoutTest, TheHintToLeaveStandsClearOfTheCardTerminalOnEveryScreen) {
  // Down the terminal from the top of its screen to its keys, in metres.
  constexpr float kDownTheTerminal[] = {0, 0.06f, 0.12f, 0.18f, 0.24f};
  OpenAndTakeCounter();
  Play("activate LeaveHint");
  const SceneObject& terminal = *Counter().creditMachine;
  // Shapes of 16:9, 4:3 and 21:9. The hint and the terminal shift against each other as the shape
  // changes, so each size is given time to settle before it is measured.
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    StepSeconds(0.5);
    const auto seen = Ui::VisibleWidgets();
    const auto hint = std::ranges::find_if(
        seen, [](const Ui::VisibleWidget& widget) { return widget.path.ends_with("/LeaveHint"); });
    ASSERT_NE(hint, seen.end());
    for (const float down : kDownTheTerminal) {
      const Vec3 point = Camera::Main()->WorldToScreen(terminal.Position() - Vec3(0, down, 0));
      EXPECT_FALSE(hint->rect.Contains(Vec2(point))) << size.x << "x" << size.y << ", " << down;
    }
  }
}

TEST_F(CheckoutTest, TheViewComesBackThoughTheWindowChangedShapeAtTheCounter) {
  OpenAndTakeCounter();
  Screen::Resize(1024, 768);
  Play("wait 1\ntap Leave");
  const CameraInPayment& cameras = *Counter().GetInChildren<CameraInPayment>();
  // Either camera still active would keep the view at the counter after the player has left it.
  EXPECT_FALSE(cameras.vCam->IsActive() || cameras.vCam2->IsActive());
}

TEST_F(CheckoutTest, TheFirstLessonIsCardCardAndThenCashWithChange) {
  Start(R"(set /userPrefs/level 1
           set /dayGameplayPrefs/open true
           set /tutorialPrefs/payment1 0)");
  // With the second counter switched off and taken out of the market, all customers of the lesson
  // come to the first.
  CashRegisterManager::Instance()->cashRegisters.at(1)->Off();
  MarketManager::Instance()->RemoveCashCounter(Counter(1));
  Play("walk CashRegister_0\ntouch CashRegister_0\nwait 1");
  // PlayError gives back the script's error, and a non-empty one means Leave could not be tapped:
  // the lesson holds the player at the counter.
  EXPECT_NE(PlayError("tap Leave"), "");
  const std::set<std::string> keypad{"Key0", "Key1", "Key2", "Key3",   "Key4",  "Key5",  "Key6",
                                     "Key7", "Key8", "Key9", "KeyDot", "Erase", "Clear", "Done"};
  const std::set<std::string> drawer{"Dollar1",  "Dollar5", "Dollar10", "Dollar20", "Dollar50",
                                     "Cent1",    "Cent5",   "Cent10",   "Cent25",   "Cent50",
                                     "TakeBack", "Clear",   "Done"};
  for (const bool isCash : {false, false, true}) {
    ASSERT_EQ(ScanAndTakePayment(), isCash);
    if (isCash) {
      EXPECT_NEAR(Record().GetGiving(), 1.2f, kHalfCent);
      // The sets are compared whole, so an extra button, such as one that closes the drawer, fails
      // as surely as a missing one.
      EXPECT_EQ(PopupButtons("PopupPaymentCash"), drawer);
    } else {
      EXPECT_EQ(PopupButtons("PopupPaymentCreditCard"), keypad);
    }
    SettleExactly(isCash);
  }
}

TEST_F(CheckoutTest, ARefusedTapDoesNotPassForTheLesson) {
  Start("set /tutorialPrefs/openStore false\nset /tutorialPrefs/intoCashRegister false");
  Play("walk CashRegister_0\ntouch CashRegister_0\nunseen Leave");
  // The touch was refused because the store had not been opened, so the step must still be waiting
  // to be done.
  EXPECT_FALSE(DataManager::Instance()->TutorialPrefs().intoCashRegister);
}

}  // namespace
}  // namespace dunholt
