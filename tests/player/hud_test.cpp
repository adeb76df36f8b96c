// The HUD's day, deliveries, experience and gates, its dialogs, and the notices.
#include <fmt/core.h>

#include "customers/store/market_manager.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspect.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/popups/popup_manager.h"
#include "monetisation/gifts/ad_reward_invoker.h"
#include "player/day/day_summary.h"
#include "player/day/day_widgets.h"
#include "player/hud/floating_room.h"
#include "player/hud/notices.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/menu/popup_setting.h"
#include "player/menu/side_menu.h"
#include "player/player_value_manager.h"
#include "player/tutorial/tutorial_pointers.h"
#include "player/tutorial/tutorial_ui.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "staff/hiring/cashier.h"
#include "staff/hiring/popup_hire_cashier.h"
#include "stock/boxes/box_popups.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// Plays whole stretches of the game from saved data and checks what the HUD shows, what its
// dialogs do and what ends up in the save. A test loads a save with its own edits, launches, and
// then mixes scripted touches with events raised directly and with calls on the live objects. The
// edits have to go in before the launch, and the HUD can be reached only once the game is up.
// Several tests change the screen, the clock or the language and then let time pass, because
// layout and animation need frames to catch up.
class HudTest : public GameTest {
 protected:
  void Start(const std::string& edits = "") {
    Play("load tests/saves/boxes_at_the_door.json\n" + edits);
    Relaunch();
  }
  void Relaunch() { Play("launch Gameplay\nuntil Menu\nwait 0.3"); }
  // The running game has to end first, since Start loads a save and launches again.
  void Restart(const std::string& edits) {
    Kill();
    Start(edits);
  }

  static PopupGamePlay& Hud() { return *PopupGamePlay::Instance(); }
  static DataManager& Data() { return *DataManager::Instance(); }
  // The name must exist under the HUD, as the result of Find is used unchecked. A button inside a
  // hidden parent should count as hidden, so the test is on IsActive.
  static bool Shows(std::string_view name) { return Hud().Object().Find(name)->IsActive(); }
  static int Waiting() { return static_cast<int>(Data().DeliveryPrefs().itemsCart.size()); }

  // Takes one delivery time in seconds for each line and raises them as a single order. The lines
  // are otherwise alike, so tests can tell them apart only by their place and time.
  static void Order(std::initializer_list<float> times) {
    std::vector<ItemCart> lines;
    for (const float time : times) {
      ItemCart& line = lines.emplace_back();
      line.productId = line.itemCartID = line.number = 1;
      line.deliveryTime = time;
      line.spawnInStore = true;
      line.typesInBox = TypeInBox::Product;
    }
    GameEvent::BuyItem.Raise(lines);
  }
};

// The arrow stands where the way from the middle of the screen to the target meets the border, 56
// units in, and points along it; over the stick or the hand button it lets their touches through.
TEST_F(HudTest, TheArrowStandsOnTheBorderTowardTheTargetAndTakesNoTouches) {
  Start();
  // Inactive objects are searched too, because the indicator need not be showing before it has a
  // target.
  const HandTutOffScreenIndicator& indicator =
      *Hud().Object().GetInChildren<HandTutOffScreenIndicator>(Inactive::Include);
  const SceneObject& eye = Camera::Main()->Object();
  SceneObject& target = Scenes::Root().Find("Store")->AddChild("Target");
  GamePlayEvent::RotateTarget.Raise(target, false);
  struct Case {
    Vec3 way;  // right, up and ahead of the eye
    Vec2 place;
    float angle;
    std::string under;
  };
  // With 56 units off a 1280 by 720 screen, the border lies 584 across and 304 up from the middle.
  // The way (1, 1) meets the top first, at 640 + 304 = 944 and 360 + 304 = 664. The second way
  // meets the left side, 584 * 0.38 = 221.92 below the middle, at 138.08. Angles run
  // counterclockwise from straight up, so right is 270.
  const Case cases[] = {
      {{1, 1, 1}, {944, 664}, 315, ""},  // out of sight above, to the right
      {{-1, -0.38f, 0.05f}, {56, 138.08f}, 110.81f, "Joystick"},  // down the left side
      {{1.69f, -1, 0.05f}, {1153.76f, 56}, 239.38f, "Hand"},      // along the bottom
      {{0.5f, 0, -1}, {1224, 360}, 270, ""},                      // behind, to the right
  };
  for (const Case& test : cases) {
    // The way is given in the eye's own axes, so it is turned by the eye's rotation before it is
    // added. The target thus keeps its place in the view wherever the player happens to face.
    target.SetPosition(eye.Position() + eye.Rotation() * test.way * 10.f);
    StepSeconds(0.6);
    const Vec3 place = indicator.Object().Position();
    EXPECT_NEAR(place.x, test.place.x, 0.5f) << test.place.x << "," << test.place.y;
    EXPECT_NEAR(place.y, test.place.y, 0.5f) << test.place.x << "," << test.place.y;
    EXPECT_NEAR(indicator.arrow->LocalEuler().z, test.angle, 0.5f) << test.place.x;
    if (test.under.empty()) continue;
    // Asks what a touch at the arrow's own place would press. It has to be the control beneath,
    // not the arrow.
    const Ref<SceneObject> pressed = Ui::PressTargetAt(Vec2(place));
    EXPECT_TRUE(pressed && pressed->name == test.under) << (pressed ? pressed->Path() : "nothing");
  }
}

TEST_F(HudTest, TheWalkHintStandsClearAboveTheStickOnEveryScreen) {
  Start();
  Widget& hint = *Hud().tutorialUI->moveTut->Get<Widget>();
  hint.Object().On();
  Widget& ring = *Joystick::Current()->background;
  // One wide, one nearly square and one very long screen, as the canvas scales differently on
  // each.
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    StepSeconds(0.3);
    // World rectangles are in pixels and the wanted gap is in canvas units, so the gap is
    // multiplied by the scale: at 1.5, 16 units are 24 pixels.
    const float scale = Hud().Object().GetInParents<ScreenCanvas>()->ScaleFactor();
    const Rect over = hint.WorldRect(), stick = ring.WorldRect();
    EXPECT_GE(over.min.y - stick.max.y, 16 * scale) << size.x;
    // A hint placed to the right of the stick could pass the height check as well, so it must also
    // begin left of the stick's right edge.
    EXPECT_LT(over.min.x, stick.max.x) << "beside the stick, at " << size.x;
  }
}

// Around the texts that hang below a button of a lane: its caption, or a timer.
std::optional<Rect> Hanging(SceneObject& button) {
  const float bottom = button.Get<Widget>()->WorldRect().min.y;
  std::optional<Rect> around;
  for (const Ref<Text>& text : button.GetAllInChildren<Text>()) {
    const Rect rect = text->Get<Widget>()->WorldRect();
    // A text counts as hanging when its lower edge is below the button's, even if its upper part
    // still overlaps the button. Empty texts are left out, as they show nothing that could
    // collide.
    if (text->GetText().empty() || rect.min.y >= bottom) continue;
    // Grows the rectangle to cover both: texts from 10 to 50 and from 30 to 90 across give 10 to
    // 90.
    around = around ? Rect{glm::min(around->min, rect.min), glm::max(around->max, rect.max)} : rect;
  }
  // Stays empty for a button with no such text, and the caller then skips it.
  return around;
}

TEST_F(HudTest, TheCaptionsOfALaneStandApartInEveryLanguageOnEveryScreen) {
  for (const char* save : {"boxes_at_the_door", "ready_to_shop"}) {
    // On the first pass no game is running, so there is nothing to end.
    if (PopupGamePlay::Instance()) Kill();
    Play(fmt::format("load tests/saves/{}.json", save));
    Relaunch();
    for (const std::string& language : Localisation::Languages()) {
      Localisation::SetLanguage(language);
      for (const Vec2 size : {Vec2(1280, 720), Vec2(2520, 1080)}) {
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        StepSeconds(0.2);
        const float scale = Hud().Object().GetInParents<ScreenCanvas>()->ScaleFactor();
        for (const char* lane : {"Daily", "Offers", "Jobs"}) {
          const SceneObject& row = *Hud().Object().Find(lane);
          // Starts empty for each lane, so the first caption of a lane is never measured against
          // the last one of another.
          std::optional<Rect> before;
          for (int i = 0; i < row.ChildCount(); ++i) {
            if (!row.Child(i).IsActive()) continue;
            const std::optional<Rect> caption = Hanging(row.Child(i));
            if (before && caption) {
              // Takes the children to stand from left to right, in the order of the row.
              EXPECT_GE(caption->min.x - before->max.x, 14 * scale)
                  << row.Child(i).name << " in " << language << " at " << size.x << " in " << save;
            }
            // A button without a caption leaves the last one in place, so the captions on either
            // side of it are still compared.
            if (caption) before = caption;
          }
        }
      }
    }
  }
  // Puts English back, as the loop ends in whichever language comes last.
  Localisation::SetLanguage(Localisation::kEnglish);
}

// From a first launch through the story, the look lesson and up to the first box.
constexpr const char* kToTheFirstBox = R"(launch
      until "Choose your language"
      tap Confirm
      wait 1
      tap Next
      wait 1
      tap Next
      wait 1
      tap Next
      wait 1
      tap Next
      wait 1.5
      drag 500 400 700 400 1
      wait 1
      walk Box_Fruit*)";

// Of a quick player, who aims at the first box before its panel comes up: the hint about the box
// stands over the panel's button, and the box's card over the hint.
TEST_F(HudTest, TheCardOfTheFirstBoxStandsClearAboveItsHintOnEveryScreen) {
  // The shared script ends without a line break, so the added part has to begin with one. The
  // std::string is needed because two plain literals held by pointer cannot be joined with a plus.
  Play(std::string(kToTheFirstBox) + R"(
      aim Box_Fruit*
      until "Got it"
      see "Tap to pick up the box")");
  Widget& hint = *PopupForceNotification::Instance()->bgNoti;
  Widget& card = *PopupBoxProductInforView::Instance()->bgNoti->Get<Widget>();
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    StepSeconds(0.3);
    const float scale = Hud().Object().GetInParents<ScreenCanvas>()->ScaleFactor();
    // Half a pixel is allowed for rounding, so at a scale of 1 a gap of 7.5 still passes.
    EXPECT_GE(card.WorldRect().min.y - hint.WorldRect().max.y, 8 * scale - 0.5f) << size.x;
  }
}

// The focus button gives the first box the focus and points the hand at it, also for a player who
// has picked a box up before the panel came.
TEST_F(HudTest, TheFocusButtonPointsAtTheFirstBoxWhateverIsInHand) {
  Play(std::string(kToTheFirstBox) + R"(
      until "Got it")");
  // The handler holds this counter by reference, so the counter must outlive the tap that raises
  // the event.
  int focused = 0;
  GamePlayEvent::FocusTut.Subscribe(Hud(), [&focused] { ++focused; });
  // Marks a box as already carried without walking the player through the pick-up.
  Data().TutorialPrefs().boxCarrier1 = true;
  Play("tap \"Got it\"\nwait 0.3");
  EXPECT_EQ(focused, 1);
  const auto hands = Scenes::Root().GetAllInChildren<HandDirectionTutScreen>();
  // The test stops here unless there is exactly one hand, since the next line reads the first
  // entry.
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(hands[0]->target, PlayerValueManager::Instance()->boxTut);
  EXPECT_TRUE(Data().TutorialPrefs().focusTut);
}

// Everything that floats over the view at once, over the view and over a page that fills the
// screen: each stands whole on the screen, none lies over another, and none is hidden or faded.
TEST_F(HudTest, WhatFloatsOverTheViewStandsApartOverEveryScreenAndDialog) {
  Start();
  // The calls here put up five floaters: the box's card, the two kinds of notification and two
  // fast notices. The count in the helper below expects exactly these.
  PopupBoxProductView::Show("apple", "3/8");
  PopupForceNotification::Show(NotiScript::interactBox);
  PopupNotification::Show(NotiScript::fullShelf);
  GamePlayEvent::ShowFastNoti.Raise(NotiScript::notEnoughMcoin);
  GamePlayEvent::ShowFastNoti.Raise(NotiScript::compartmentFull);
  const auto expectApart = [](const std::string& where) {
    std::vector<Rect> seen;
    for (const Ref<Floating>& floating : Scenes::Root().GetAllInChildren<Floating>()) {
      // Hidden floaters take no room, and the lesson is not one of the five under test.
      if (!floating->Object().IsActive() || floating->kind == Floater::Lesson) continue;
      const Rect rect = floating->body->WorldRect();
      EXPECT_TRUE(Rect({0, 0}, Screen::Size()).Contains(rect.min) &&
                  Rect({0, 0}, Screen::Size()).Contains(rect.max))
          << floating->Object().Path() << where;
      // Comparing with those seen before is enough to cover each pair once, which makes ten pairs
      // for five floaters.
      for (const Rect& other : seen) {
        EXPECT_FALSE(rect.Overlaps(other)) << floating->Object().Path() << where;
      }
      seen.push_back(rect);
    }
    // Without the count, a floater that had vanished would pass, as there would be nothing left to
    // overlap.
    EXPECT_EQ(seen.size(), 5u) << where;
  };
  for (const bool page : {false, true}) {
    // The shop is opened on the second round and stays open for all three screen sizes.
    if (page) Play("tap Shop\nwait 0.5");
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(960, 720), {1680, 720}}) {
      Screen::Resize(size.x, size.y);
      StepFrames(3);
      expectApart(fmt::format(" at {} wide{}", size.x, page ? " over the shop" : ""));
      Play("uncovered");
    }
  }
  EXPECT_EQ(PopupBoxProductView::Instance()->bgNoti->Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(HudTest, TheClockReadsInTwentyFourHours) {
  Start();
  const TimeInGame& clock = *Hud().timeInGame;
  // A tick is one minute after eight: 239 is 3 hours 59 minutes, so 11:59, and 305 gives 13:05. By
  // the same sum 850 would be 22:10, but the clock stops at 22:00.
  for (const auto& [ticks, text] : {std::pair{0, "08:00 AM"},
                                    {239, "11:59 AM"},
                                    {270, "12:30 AM"},
                                    {305, "13:05 PM"},
                                    {850, "22:00 PM"}}) {
    Hud().ConvertTimeFormat(ticks);
    EXPECT_EQ(fmt::format("{}:{} {}", clock.timeTextHour->GetText(),
                          clock.timeTextMinute->GetText(), clock.timeTextStates->GetText()),
              text);
  }
}

TEST_F(HudTest, ATurnThatLosesItsTargetTakesItsHintBackAndFreesTheButtons) {
  Start();
  const ControlTutAnimation& turn = *Hud().controlTutAnim;
  const CanvasGroup& bars = *turn.Object().Get<CanvasGroup>();
  GamePlayEvent::RotateTarget.Raise(Scenes::Find("TrashCan"), true);
  StepSeconds(0.3);
  EXPECT_GT(bars.Alpha(), 0.9f);
  // The buttons are blocked while the turn runs, so the check after the loss proves that they were
  // freed and not merely never blocked.
  EXPECT_FALSE(Hud().btnMenu->IsInteractable());

  GamePlayEvent::RotateTarget.Raise(nullptr, false);
  StepSeconds(0.5);
  EXPECT_EQ(bars.Alpha(), 0);
  EXPECT_TRUE(Hud().btnMenu->IsInteractable() && Hud().btnShop->IsInteractable());
  // Real touches follow the flags: the view is dragged and the menu opened as a player would do
  // it.
  Play("drag 600 400 700 400 0.3\ntap Menu\nuntil Settings");
}

TEST_F(HudTest, TheDayWaitsForTheLastCustomer) {
  // The save stands one tick before the end of the day, so closing time comes within the first
  // second.
  Start(R"(set /dayGameplayPrefs {"open": true, "isStartDay": true, "timeInGameplay": 779})");
  MarketManager::Instance()->marketEmptyCustomer = false;
  Play("wait 1\nsee \"Closing time\"\nunseen \"End the day\"\nsee OPEN");
  // Raised while a customer is still inside, the event must not end the day. It is raised again
  // below once the store is empty.
  GameEvent::EndDayMarket.Raise();
  Play("unseen \"End the day\"");

  MarketManager::Instance()->marketEmptyCustomer = true;
  GameEvent::EndDayMarket.Raise();
  Play("wait 0.5\nunseen \"Closing time\"\nsee CLOSED\ntap NextDay");
}

// Each game minute lasts its share of the day whatever the frame rate: the lateness of a frame is
// carried into the next minute, so the day's last minute comes within a frame of its time.
TEST_F(HudTest, AStoreDayKeepsItsLengthAtAnyFrameRate) {
  const double minute = ConfigExtension::GetConfigGameplay().SecondsPerGameMinute();
  // Steps the game by a fixed frame length until the given tick is reached and returns the time at
  // that moment, which can be up to a frame late.
  const auto timeOfTick = [this](int tick, float frame) {
    while (Data().DayGameplayPrefs().timeInGameplay < tick) Run().Game().Step(frame);
    return Time::Now();
  };
  for (const int rate : {24, 30, 60, 75, 144}) {
    const float frame = 1.f / static_cast<float>(rate);
    if (Run().IsRunning()) Kill();
    Start(R"(set /dayGameplayPrefs {"isStartDay": true, "timeInGameplay": 0})");
    // Measuring starts at the first tick and not at the launch, which leaves kTicksPerDay - 1
    // whole minutes between the two readings.
    const double first = timeOfTick(1, frame);
    const double last = timeOfTick(PopupGamePlay::kTicksPerDay, frame);
    // The tolerance is one frame for the entire day. If each minute began anew at the frame that
    // ended it, the lateness would add up minute by minute and soon exceed this.
    EXPECT_NEAR(last - first, (PopupGamePlay::kTicksPerDay - 1) * minute, frame) << rate << " Hz";
  }
  Run().CheckLog();
}

TEST_F(HudTest, ADayThatBeganUpstairsIsPickedUp) {
  // The day is open but isStartDay is not set, and the clock must still run on from 100.
  Start(R"(set /dayGameplayPrefs {"open": true, "timeInGameplay": 100})");
  Play("wait 2\nexpect /dayGameplayPrefs/timeInGameplay > 101");
  // A day that has already ended must offer its button for the next day straight after the launch.
  Restart(R"(set /dayGameplayPrefs {"isEndDay": true, "timeInGameplay": 780})");
  Play("tap NextDay");
}

// Neither lesson holds the player: he walks on past the walking lesson, and the panel that frames
// the first box a second later stops the look alone.
TEST_F(HudTest, TheFirstBoxLessonStopsOnlyTheLook) {
  Play("launch\ntap Confirm\nwait 1");
  for (int page = 0; page < 4; ++page) Play("tap Next\nwait 1");
  Play("wait 0.5\ndrag 500 400 700 400 1\nwait 1");
  const SceneObject& body = *PlayerValueManager::Instance()->playerTransform;
  // Returns the straight distance between the body's places before and after the step, so it tells
  // whether the player kept walking while something else went on.
  const auto walked = [&body](auto&& step) {
    const Vec3 from = body.Position();
    step();
    return glm::distance(from, body.Position());
  };
  // The key stays down until the end of the test, so each stretch below should show movement
  // without further input.
  InputFeed::PressKey(Key::W);
  // The times that follow count from the moment the walking lesson is done, so the test cannot go
  // on without it.
  ASSERT_TRUE(StepUntil([] { return Data().TutorialPrefs().move; }, 2));
  const SceneObject& panel = *Hud().tutorialUI->panelTutorial;
  // 0.95 seconds and then 0.1 more bracket the panel's one second: still hidden before it, shown
  // just after.
  EXPECT_GT(walked([this] { StepSeconds(0.95); }), 1);
  EXPECT_FALSE(panel.IsActive()) << "before its second";
  StepSeconds(0.1);
  EXPECT_TRUE(panel.IsActive());
  EXPECT_GT(walked([this] { Play("wait 0.4\nunseen \"Got it\"\nwait 1.1\nsee \"Got it\""); }), 2);
  const float yaw = body.Euler().y;
  EXPECT_GT(walked([this] { Play("drag 500 400 700 400 1"); }), 1);
  // The yaw must be exactly what it was, while the line before requires more than a unit of
  // walking during the same drag.
  EXPECT_EQ(body.Euler().y, yaw);
  InputFeed::CancelAll();
}

TEST_F(HudTest, TheMenuOpensTheStoreAlsoBeforeThePricesAreSet) {
  Start(R"(set /tutorialPrefs {"showStory": true, "moveCam": true, "move": true})");
  PopupFunctionExtend::Show();
  StepSeconds(0.5);
  // Raises the click directly instead of touching the button, so the outcome depends on its
  // handler and not on what lies over it.
  PopupFunctionExtend::Instance()->tweenLayout->storeBtn->onClick.Raise();
  EXPECT_TRUE(Data().DayGameplayPrefs().open);
  EXPECT_TRUE(Data().TutorialPrefs().openStore);
}

TEST_F(HudTest, AWaivedTaxTurnsALossIntoAProfitAndIsNotPaid) {
  Start(R"(set /userPrefs/ticket 2
           set /dayGameplayPrefs {"isEndDay": true, "timeInGameplay": 780, "income": 250, "supplyCost": 235})");
  // The profit before tax is 250 - 235 = 15, and a tax of 25 makes it the loss of 10 shown first.
  // Waiving the tax brings back the 15.
  Play("tap NextDay\nwait 2.5\nsee \"- $10.00\"\ntap FreeTax\nunseen Continue\nwait 2.5");
  const PopupDaySummary& summary = *PopupDaySummary::Instance();
  EXPECT_EQ(summary.totalProfit->GetText(), "+ $15.00");
  EXPECT_EQ(summary.totalProfit->GetColor(), summary.profitColor);
  EXPECT_EQ(summary.happyGuestFill->Fill(), 0);
  // The money stays at 100; a tax that was still paid would leave 75.
  Play("tap Continue\nuntil No\ntap No\nexpect /userPrefs/money == 100");
  Play("expect /userPrefs/ticket == 1\nexpect /dayGameplayPrefs/open == false");
}

TEST_F(HudTest, ATaxWaivedInAdvanceCannotBePaidOffAgain) {
  Start(R"(set /userPrefs/ticket 1
           set /dayGameplayPrefs {"isEndDay": true, "timeInGameplay": 780, "income": 250})");
  // Set before the summary opens, so the dialog has to find the tax already waived and must not
  // offer to spend a ticket on it.
  AdRewardInvoker::Instance()->applyFreeTax = true;
  Play("tap NextDay\nwait 0.5");
  EXPECT_FALSE(PopupDaySummary::Instance()->freeTaxBtn->IsShown());
  Play("wait 4");
  EXPECT_EQ(PopupDaySummary::Instance()->totalProfit->GetText(), "+ $250.00");
  Play("tap Continue\nexpect /userPrefs/money == 100\nexpect /userPrefs/ticket == 1");
  // The waiver is used up by this day, so it does not carry over to the next.
  EXPECT_FALSE(AdRewardInvoker::Instance()->applyFreeTax);
}

TEST_F(HudTest, AFailedAdLeavesTheTaxWhichIsPaidOnce) {
  Start(R"(set /sevenDayPrefs {"claimedXPReward": [true, true, true, true, true, true, true, false]}
           set /dayGameplayPrefs {"isEndDay": true, "timeInGameplay": 780, "income": 250})");
  Play("tap NextDay\nwait 0.5\ntap FreeTax\nwait 0.5");
  // The button can be pressed again after the failed ad, so the player has not lost the chance to
  // waive the tax.
  EXPECT_TRUE(PopupDaySummary::Instance()->freeTaxBtn->IsInteractable());
  Play("tap Continue");
  EXPECT_EQ(Waiting(), 1) << "the daily gift";
  // The second tap must find no button. A tax of 25 taken once leaves 75 of the 100, and taken
  // twice it would leave 50.
  EXPECT_NE(PlayError("tap Continue"), "");
  Play("expect /userPrefs/money == 75");
}

TEST_F(HudTest, LinesArriveOneAtATimeWithExperience) {
  Start("set /userPrefs/level 3");
  // The times run one after another: the first line is due after 4 seconds, the second needs none
  // of its own, and the third takes 3 more. After 3.5 seconds all are waiting, and after 8.5 all
  // have come.
  Order({4, 0, 3});
  Play("wait 3.5");
  EXPECT_EQ(Waiting(), 3);
  Play("wait 1\nsee 00:00");
  EXPECT_EQ(Waiting(), 2);
  // Three lines at level 3 give 90 in all, or 30 a line, against 10 a line at level 1 in the test
  // of time away.
  Play("wait 4\nunseen \"On its way\"\nexpect /userPrefs/exp == 90");
  Play("expect /boxContainerPrefs/boxCount == 6");
}

TEST_F(HudTest, ASpeedUpIsPaidForOnce) {
  Start("set /userPrefs/mcoin 5\nset /userPrefs/ticket 2");
  Order({100, 40, 40});
  // The first line, with 100 seconds to go, costs more than the 5 mcoin at hand, so nothing may be
  // taken.
  Play("wait 0.5\ntap SpeedUp\nsee \"Not enough mcoin\"\nwait 0.6");
  // Three quick taps on both buttons must spend a single ticket and bring a single line.
  Play("tap SpeedUpFree\ntap SpeedUpFree\ntap SpeedUp\nexpect /userPrefs/ticket == 1\nwait 1");
  EXPECT_EQ(Waiting(), 2);
  Play("tap SpeedUp\ntap SpeedUp\ntap SpeedUpFree\nwait 1");
  // The line of 40 seconds costs 3 of the 5 mcoin. The extra taps take neither more mcoin nor the
  // last ticket.
  Play("expect /userPrefs/mcoin == 2\nexpect /userPrefs/ticket == 1");
  EXPECT_EQ(Waiting(), 1);
}

TEST_F(HudTest, TimeAwayDeliversWhatFits) {
  struct Case {
    int away, waiting;
    float remaining;
  };
  // The launch itself takes a little under a second.
  for (const Case& c :
       {Case{0, 3, 60}, {59, 3, 1}, {60, 2, 30}, {100, 1, 10}, {999, 0, 0}, {-500, 3, 60}}) {
    SCOPED_TRACE(c.away);
    Start();
    Order({60, 30, 20});
    // The game is quit and not killed, because the time away is counted from the lastOnline it
    // saves.
    Quit();
    Clock::Set(DateTime::FromUnixSeconds(Saved("/userPrefs/lastOnline").AsInt64() + c.away));
    Relaunch();
    EXPECT_EQ(Waiting(), c.waiting);
    EXPECT_EQ(Data().DeliveryPrefs().remainingTime, c.remaining);
    // Experience for deliveries made while away is given as well, at 10 for each line that is no
    // longer waiting.
    EXPECT_EQ(Data().UserPrefs().exp, 10 * (3 - c.waiting));
    Kill();
  }
}

TEST_F(HudTest, AGainGivesOneLevelAtMostAndLevelsOutgrowTheTable) {
  Start();
  const auto& levels = GameManager::Instance()->productContainer.levelContainer;
  UserPrefs& user = Data().UserPrefs();
  // The gain would cover two levels, but one call raises the level once and keeps the rest. The
  // following gain of 1 then brings level 3, with 5 + 1 = 6 left over.
  Hud().UpdateExp(levels[0].xpRequire + levels[1].xpRequire + 5);
  EXPECT_EQ(std::pair(user.level, user.exp), std::pair(2, levels[1].xpRequire + 5));
  Hud().UpdateExp(1);
  EXPECT_EQ(std::pair(user.level, user.exp), std::pair(3, 6));

  user.level = 500;
  // Beyond the end of the table the last row's requirement goes on being used, so exactly that
  // much lifts 500 to 501 and the 6 remain.
  Hud().UpdateExp(levels.back().xpRequire);
  EXPECT_EQ(std::pair(user.level, user.exp), std::pair(501, 6));
}

TEST_F(HudTest, ButtonsFollowLevelsAndPurchases) {
  Start();
  // Sets the level, has the HUD refresh its buttons and then reads one of them, because changing
  // the level alone does not update them.
  const auto showsAt = [](int level, std::string_view name) {
    Data().UserPrefs().level = level;
    Hud().CheckShowBtnWhenUpdateLv();
    return Shows(name);
  };
  PackPrefs& packs = Data().PackPrefs();
  // The big sale needs an end that still lies ahead, or its button would stay hidden at any level.
  packs.SetEndTimeShowBigSale(Clock::UtcNow().AddHours(1));
  for (const auto& [name, level] : {std::pair{"SevenDays", 5},
                                    {"Tips", 6},
                                    {"BigSale", 8},
                                    {"Premium", 9},
                                    {"GoldenTime", 10},
                                    {"Materials", 12}}) {
    // Checking the level just below as well pins down the exact threshold.
    EXPECT_FALSE(showsAt(level - 1, name)) << name;
    EXPECT_TRUE(showsAt(level, name)) << name;
  }
  EXPECT_FALSE(Shows("StarterPack"));
  // With both purchases made the starter pack takes its place, while the big sale and the premium
  // offer go, although the level would still allow them.
  packs.buyNoAds2 = packs.buyWeekSub = true;
  EXPECT_TRUE(showsAt(12, "StarterPack"));
  EXPECT_FALSE(Shows("BigSale") || Shows("Premium"));

  // One golden time for each day.
  Clock::Advance(2 * 3600);
  // Two hours later the day's golden time is over; another 24 hours on, a new one may show.
  EXPECT_FALSE(showsAt(12, "GoldenTime"));
  Clock::Advance(24 * 3600);
  EXPECT_TRUE(showsAt(12, "GoldenTime"));
  EXPECT_GT(Data().FishingPrefs().StartTimeShowEventRareFish(), Clock::UtcNow());
}

TEST_F(HudTest, AToastOutlivesTheFadeOfTheOneBefore) {
  Start();
  PopupNotification::Show(NotiScript::emptyBox, 1);
  const Widget& ground = *PopupNotification::Instance()->bgNoti;
  StepSeconds(0.5);
  // Taken after half a second, when the notice has reached its resting place.
  const Vec2 home = ground.AnchoredPosition();
  // By now 1.3 seconds have passed, so the first notice, shown for one second, is on its way out
  // when the second replaces it.
  StepSeconds(0.8);
  PopupNotification::Show(NotiScript::comingSoon, 2);
  Play("wait 1.5\nsee \"Coming soon\"");
  // If the old fade were still running, it would move or hide the new notice.
  EXPECT_EQ(ground.AnchoredPosition(), home);
  Play("wait 1.2\nunseen \"Coming soon\"");
}

TEST_F(HudTest, TheTestPanelNeedsTenTapsAndTheOperatorsLeave) {
  for (const bool allowed : {false, true}) {
    Play("load tests/saves/boxes_at_the_door.json");
    Play(fmt::format("remote trick_test {}\nlaunch\nuntil Menu", allowed));
    Play("tap Menu\nwait 0.5\ntap Settings\nwait 0.5");
    // The panel is checked before each tap, so it must still be hidden after nine.
    for (int tap = 0; tap < 10; ++tap) Play("unseen \"For testers\"\ntap Version");
    ASSERT_EQ(PopupSetting::Instance()->grTest->IsActive(), allowed);
    // The run without permission is ended, while the permitted one stays open for the level field
    // below.
    if (!allowed) Kill();
  }
  // Entering an empty field must leave the level as it is.
  Play("tap LevelField\ntap EnterLevel\nexpect /userPrefs/level == 1");
  Play("tap LevelField\ntype 4\ntap EnterLevel\nexpect /userPrefs/level == 4");
}

TEST_F(HudTest, OpeningTheSettingsAppliesTheSavedChoicesAgain) {
  Start(R"(set /settingPrefs {"graphicType": 3, "fPSType": 90})");
  // The second opening matters as much as the first, since the choices must be applied again when
  // the dialog returns.
  for (int opening = 0; opening < 2; ++opening) {
    // Sets values that differ from the saved ones, so that only the opening can bring High and 90
    // back.
    Renderer::SetQuality(RenderQuality::Low);
    Screen::SetFrameCap(30);
    Play("tap Menu\nwait 0.5\ntap Settings\nwait 0.5");
    EXPECT_EQ(Renderer::Quality(), RenderQuality::High);
    EXPECT_EQ(Screen::FrameCap(), 90);
    Play("tap PopupSetting/Close\nwait 0.5");
  }
}

TEST_F(HudTest, TheLanguageThatWasChosenSurvivesANewDialog) {
  Start();
  const auto& offered = LanguageManager::setLanguages;
  // Searches from the end for a language that has texts, as not all those offered need have them.
  const auto last = std::find_if(offered.rbegin(), offered.rend(),
                                 [](const auto& language) { return language.HasTexts(); });
  PopupLanguage::Show();
  Play("wait 0.5");
  // As if the game had been launched in another language, which a new dialog would bring back.
  LanguageManager::Instance()->id = static_cast<int>(std::ssize(offered) - 1);
  Play(fmt::format("tap PopupLanguage/{}", last->name));
  // Loading the scene again makes the next dialog a new one, which must keep the player's choice
  // and not return to the id set above.
  Scenes::Load("Gameplay");
  StepSeconds(1);
  PopupLanguage::Show();
  StepSeconds(0.5);
  EXPECT_EQ(Localisation::Language(), last->code);
}

TEST_F(HudTest, EveryScreenFitsEveryShape) {
  Start(
      "set /userPrefs/level 100\nset /packPrefs {\"buyNoAds1\": true}\n"
      R"(set /dayGameplayPrefs {"day": 365, "isEndDay": true, "timeInGameplay": 780, "income": 98765})");
  // Long and short waits, a high level, a late day and a large income fill the texts, so the
  // layout is tried with wide numbers.
  Order({3600, 10});
  PopupFunctionExtend::Show();
  PopupSetting::Show();
  PopupLanguage::Show();
  PopupDaySummary::Show();
  PopupNotificationOpenStore::Show();
  for (const auto& [width, height] : {std::pair{1024, 768}, {2400, 1080}, {1280, 720}}) {
    Screen::Resize(width, height);
    StepSeconds(2.5);
    // Of the three shapes, only the 4:3 one counts as a tablet.
    EXPECT_EQ(GameManager::Instance()->isIpad, width == 1024);
    // The search starts at the HUD's parent so that it is not limited to the HUD itself. Comparing
    // with an empty list prints the faults found when the test fails.
    EXPECT_EQ(Ui::FindFaults(*Hud().Object().Parent()), std::vector<std::string>()) << width;
  }
}

// The hiring dialogs stand at the right, where the lesson would lie under them.
TEST_F(HudTest, TheLessonStaysReadableBesideEveryHiringDialog) {
  Play("load tests/saves/stocked_two_counters.json\nset /userPrefs/level 11");
  Relaunch();
  Widget& lesson = *Hud().tutorialUI->Object().Get<Widget>();
  ASSERT_TRUE(lesson.Object().IsActive());
  StepSeconds(0.5);
  // The lesson's place with no dialog beside it, taken once it has settled, serves as the
  // reference for each dialog below.
  const Rect alone = lesson.WorldRect();
  for (const std::string name : {"PopupHireCashier", "PopupCashierReward", "PopupHireCleaner",
                                 "PopupHireSecurity", "PopupHireWarehouseStat"}) {
    // The cashier's dialog needs a person to show, so it is opened through its own call; the
    // others need only their name.
    if (name == "PopupHireCashier") {
      PopupHireCashier::Show(CashierManager::Instance()->Stat(1), "Eleanor", 1);
    } else {
      BasePopup::ShowByName(name);
    }
    BasePopup& dialog = *PopupManager::Instance()->CreatePopup(name).Get<BasePopup>();
    // The 1280 by 720 size comes last on purpose of the check below, which compares against a
    // rectangle measured before any resizing.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
      Screen::Resize(width, height);
      StepSeconds(0.5);
      EXPECT_FALSE(lesson.WorldRect().Overlaps(dialog.bgScale->Get<Widget>()->WorldRect()))
          << name << " at " << width << "x" << height;
    }
    dialog.Hide();
    // The lesson needs time to move back after the dialog closes, and it must then stand exactly
    // where it was.
    StepSeconds(0.8);
    EXPECT_EQ(lesson.WorldRect(), alone) << "after " << name;
  }
}

}  // namespace
}  // namespace dunholt
