/*
 * Tests how cash, mcoin and tickets are claimed, spent, displayed, regenerated and paid out as
 * rewards. Some tests launch an empty game and call the currency manager directly; others play a
 * script on a saved game and tap what the player would. The balance in the preferences and the
 * number on a counter are checked apart, because the number catches up through flying icons and
 * counting. Time moves only as the tests step it, so the waits are chosen to fall before, during
 * or after an animation or countdown.
 */
#include "content/framework/screen.h"
#include "content/shell/currency_bar.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/membership/popup_reward_membership.h"
#include "monetisation/membership/subscription_manager.h"
#include "monetisation/seven_day/popup_7day.h"
#include "player/hud/popup_game_play.h"
#include "services/analytics.h"
#include "shell/currency/currency_counters.h"
#include "shell/currency/currency_manager.h"
#include "shell/currency/currency_reward.h"
#include "shell/currency/mcoin_system.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class CurrencyTest : public GameTest {
 protected:
  // Has to run before ShowCounters, which adds the bar to the screen stored here.
  void Launch() {
    screen = AddScreen(LaunchEmpty());
    GameManager::Instance();
  }

  // The frames stepped at the end let the new bar start up before a test reads its labels.
  void ShowCounters() {
    bar = CurrencyBar().At(anchor::kTop, 0, -12).AddTo(*screen);
    bar->MoveToFirst();
    StepFrames();
  }

  // Gives the countdown as shown, such as "01:15", or "hidden" while its group is inactive, so
  // that one comparison covers both states.
  std::string Timer() {
    const McoinSystem& system = *bar->GetInChildren<McoinSystem>();
    if (!system.groupText->IsActive()) return "hidden";
    return system.minute->GetText() + ":" + system.second->GetText();
  }

  // The text of the label, which may lag behind User().money while icons fly or a count runs.
  static std::string ShownCash() { return CashManager::Instance()->balanceText->GetText(); }
  // Looked up anew on each call, so a test that quits and launches again reads the preferences of
  // the current run.
  static UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }
  static CurrencyManager& Currencies() { return *CurrencyManager::Instance(); }

  Ref<SceneObject> screen;
  Ref<SceneObject> bar;
  // These two stay empty unless a test subscribes and fills them.
  std::vector<std::string> notices;
  std::vector<AnalyticsReport> reports;
};

TEST_F(CurrencyTest, BalancesChangeOnceWithOrWithoutCounters) {
  Launch();
  for (const bool withCounters : {false, true}) {
    if (withCounters) ShowCounters();
    // Each pass starts from zero, so both must end at the same balances: 100 - 30 = 70, 10 - 4 = 6
    // and 2 - 1 = 1.
    User().money = User().mcoin = User().ticket = 0;
    Currencies().AddCash(100, nullptr, CashInPoint::reward);
    Currencies().AddMcoin(10, nullptr);
    Currencies().AddTicket(2, nullptr);
    EXPECT_TRUE(Currencies().SpendMcoin(4, true));
    EXPECT_TRUE(Currencies().SpendTicket(1));
    EXPECT_TRUE(Currencies().SpendCash(30, true, PointType::shop));
    EXPECT_EQ(std::tuple(User().money, User().mcoin, User().ticket), std::tuple(70.f, 6.f, 1.f));
    // The event takes 120 from a balance of 70 with no check beforehand, and the balance stops at
    // 0 instead of going to -50.
    GameEvent::SpendMoney.Raise(120);
    EXPECT_EQ(User().money, 0);
  }
  // Nothing resets the mission between the passes: 8 is twice the 4 mcoin spent in each, so a pass
  // that counted a spend twice would show here.
  EXPECT_EQ(DataManager::Instance()->SevenDayPrefs().missionPrefs.At(109).currentProcess, 8);
}

TEST_F(CurrencyTest, RefusalsAndChecksChangeNothing) {
  Launch();
  GamePlayEvent::ShowFastNoti.Subscribe(*screen,
                                        [this](const std::string& key) { notices.push_back(key); });
  AnalyticsReported().Subscribe(*screen,
                                [this](const AnalyticsReport& r) { reports.push_back(r); });
  User().money = 12.5f;
  EXPECT_FALSE(Currencies().SpendCash(12.51f, true, PointType::shop));
  // With false as its second argument, SpendCash only answers whether the cash would do. The
  // balance stays at 12.5, which the real spend below depends on.
  EXPECT_TRUE(Currencies().SpendCash(12.5f, false, PointType::shop));
  EXPECT_FALSE(Currencies().SpendMcoin(1, true));
  // Refused as well, but without a notice: the list below holds only the cash and mcoin ones.
  EXPECT_FALSE(Currencies().SpendTicket(0));
  EXPECT_EQ(notices, (std::vector<std::string>{"notEnoughCash", "notEnoughMcoin"}));

  EXPECT_TRUE(Currencies().SpendCash(12.5f, true, PointType::updrage_shelf));
  // A single report shows that neither the refusals nor the mere check sent one. The amount of
  // 12.5 is reported as 12.0.
  ASSERT_EQ(reports.size(), 1u);
  const AnalyticsParameters sent = {{"amount_dola", 12.0}, {"item_name", "updrage_shelf"}};
  EXPECT_TRUE(reports[0].name == "dola_out" && reports[0].parameters == sent);
}

TEST_F(CurrencyTest, TheDisplayEndsAtTheBalanceWhateverHappensDuringAFlyIn) {
  Launch();
  ShowCounters();
  // Passing an object as the source makes icons fly from it, and the number waits for them; with
  // nullptr the claim has no place to fly from.
  Currencies().AddCash(100, screen, CashInPoint::reward);
  Currencies().SpendCash(50, true, PointType::shop);
  StepSeconds(0.6);
  EXPECT_EQ(ShownCash(), "0.00") << "no icon has arrived";
  StepSeconds(2);
  EXPECT_EQ(ShownCash(), "50.00");

  Currencies().AddCash(10, screen, CashInPoint::reward);
  StepSeconds(0.2);
  // The bar is switched off with icons still in the air, and another claim arrives meanwhile. Once
  // it is back, the display must settle at 50 + 10 + 1 = 61.
  bar->Off();
  Currencies().AddCash(1, nullptr, CashInPoint::reward);
  StepSeconds(0.7);
  bar->On();
  StepSeconds(2);
  EXPECT_EQ(ShownCash(), "61.00");

  // The count of a spend goes on after the counts of the icons that land during it.
  Currencies().AddCash(10, screen, CashInPoint::reward);
  // Timed so that the spend begins while the icons are landing: 61 + 10 - 1 = 70.
  StepSeconds(0.95);
  Currencies().SpendCash(1, true, PointType::shop);
  StepSeconds(1);
  EXPECT_EQ(ShownCash(), "70.00");

  // A new count does not stop an older one: a long count of a claim goes on after the short count
  // of a spend that came later and ended sooner.
  CashManager& counter = *CashManager::Instance();
  // The claim counts for 2 s from 70 towards 170, the spend of 20 for only 0.2 s. A second after
  // the claim the spend's count is over and the claim's is not, so the number lies between 70 and
  // the final 150.
  counter.durationCount = 2;
  Currencies().AddCash(100, nullptr, CashInPoint::reward);
  StepSeconds(0.2);
  counter.durationCount = 0.2f;
  Currencies().SpendCash(20, true, PointType::shop);
  StepSeconds(0.8);
  const float counting = std::stof(ShownCash());
  EXPECT_GT(counting, 70);
  EXPECT_LT(counting, 150) << "the claim's count is still on its way";
  StepSeconds(1.5);
  EXPECT_EQ(ShownCash(), "150.00");
}

// Shown again, an info button hides its panel but still counts it as open: its next tap closes it.
TEST_F(CurrencyTest, AnInfoButtonShownAgainHidesItsPanelAndKeepsItOpen) {
  Play("load tests/saves/ready_to_shop.json\nlaunch Gameplay\ntap SevenDays");
  Play("tap Mission_1/CashInfo\nsee \"Pays for stock\"");
  Popup7day::Dismiss();
  StepSeconds(1);
  Popup7day::Show();
  Play("wait 0.5\nunseen \"Pays for stock\"");
  // The first tap closes a panel that is already out of sight, so nothing appears; it takes the
  // second tap to bring the text back.
  Play("tap Mission_1/CashInfo\nunseen \"Pays for stock\"");
  Play("tap Mission_1/CashInfo\nsee \"Pays for stock\"");
}

// What a counter shows of a claim or a spend stands by that counter, and on nothing else of the
// HUD: the mcoin spent lay over the Gifts button and its badge.
TEST_F(CurrencyTest, AChangeIsShownByItsCounterOnEveryScreen) {
  Play("load tests/saves/ready_to_shop.json\nset /userPrefs/level 20\nlaunch Gameplay\nuntil Menu");
  // Finds the label anew for each check, starting from the counter's name, since Taken and Added
  // are names used under more than one counter.
  const auto change = [](const char* counter, const char* label) {
    return PopupGamePlay::Instance()->Object().Find(counter)->Find(label)->Get<Widget>();
  };
  // Raising the events directly shows the labels without a purchase or claim. Entry i here belongs
  // to entry i of shown, so the two lists must keep the same order and length.
  const std::function<void()> changes[] = {[] { GameEvent::SpendMoney.Raise(150); },
                                           [] { GameEvent::SpendMCoin.Raise(90); },
                                           [] { GameEvent::SpendTicket.Raise(1, nullptr); },
                                           [] { GameEvent::ClaimMCoin.Raise(90, nullptr); }};
  const std::pair<const char*, const char*> shown[] = {{"CashCounter", "Taken"},
                                                       {"McoinCounter", "Taken"},
                                                       {"TicketCounter", "Taken"},
                                                       {"McoinCounter", "Added"}};
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
    Screen::Resize(width, height);
    StepSeconds(0.5);
    for (std::size_t i = 0; i < std::size(changes); ++i) {
      const auto [counter, label] = shown[i];
      SCOPED_TRACE(fmt::format("{} {} at {}x{}", counter, label, width, height));
      changes[i]();
      // Where it shows, and where it has drifted to just before it goes.
      for (const double wait : {0.05, 0.55}) {
        // The waits add up: the label is checked 0.05 s and then 0.6 s after its change.
        StepSeconds(wait);
        Widget& text = *change(counter, label);
        ASSERT_TRUE(text.Object().IsActive());
        const Rect at = text.WorldRect();
        const Rect home = text.Object().Parent()->Get<Widget>()->WorldRect();
        // The label's parent is the counter, and the two centres must lie less than one counter
        // width apart.
        EXPECT_LT(glm::distance(at.Center(), home.Center()), home.Size().x) << "by its counter";
        for (const Ui::VisibleWidget& seen : Ui::VisibleWidgets()) {
          // Widgets with no text that cannot be tapped, such as plain pictures, may lie under the
          // label.
          if (seen.text.empty() && !seen.tappable) continue;
          // The counter's own parts, and what holds it.
          if (seen.widget->Object().IsUnder(*text.Object().Parent())) continue;
          if (text.Object().IsUnder(seen.widget->Object())) continue;
          EXPECT_FALSE(seen.rect.Overlaps(at)) << "over " << seen.path << " after " << wait;
        }
      }
      // Lets the label go before the next change, as the Mcoin counter is used twice.
      StepSeconds(1.5);
    }
  }
}

// Icons of a claim made at a place in the world start from where the player sees that place.
TEST_F(CurrencyTest, IconsClaimedInTheWorldStartWhereThePlaceIsSeen) {
  Launch();
  ShowCounters();
  const Camera& eye = Scenes::Root().AddChild("Eye").Add<Camera>();
  StepFrames();
  const Vec2 seen{200, 180};
  // Placed at depth 4 behind the screen point (200, 180), so the camera sees it exactly there and
  // the icons have a known start.
  SceneObject& place = Scenes::Root().AddChild("Place", eye.ScreenToWorld(seen, 4));
  Currencies().AddCash(10, place, CashInPoint::liffting_cash);
  // Short enough that the icons are still close to their start; the 80 allowed below leaves room
  // for their spread and first movement.
  StepSeconds(0.1);
  int icons = 0;
  for (const Ref<SceneObject>& icon : screen->Children()) {
    if (!icon->IsActive() || !icon->name.starts_with("IconCashSpawn")) continue;
    ++icons;
    EXPECT_LE(glm::distance(Vec2(icon->Position()), seen), 80) << icon->Path();
  }
  // Without this the test would pass if no icon had been spawned at all.
  EXPECT_GT(icons, 0);
}

TEST_F(CurrencyTest, McoinRegeneratesUpToTheCapAndResumesAfterARelaunch) {
  Launch();
  User().mcoin = 88;
  User().timeCountDownEnergy = 77;
  ShowCounters();
  StepSeconds(2.5);
  Quit();
  Launch();
  ShowCounters();
  // Of the 77 s, two whole seconds have passed in 2.5 s, leaving 75. The relaunch must go on from
  // there and not from a full countdown.
  EXPECT_EQ(Timer(), "01:15");
  // The 75 s left fit within the 77 s allowed. One mcoin is granted, and since 89 is still under
  // the cap a new countdown of five minutes starts at once.
  ASSERT_TRUE(StepUntil([] { return User().mcoin == 89; }, 77));
  EXPECT_EQ(Timer(), "05:00");
  // 89 + 6 = 95 lies above the cap, which hides the timer; the spend of 10 then brings the balance
  // below it and starts a whole countdown.
  Currencies().AddMcoin(6, nullptr);
  StepFrames();
  EXPECT_EQ(Timer(), "hidden");
  Currencies().SpendMcoin(10, true);
  StepFrames();
  EXPECT_EQ(Timer(), "05:00");

  // A damaged save that holds an hour and more starts a whole countdown.
  Quit();
  Launch();
  User().timeCountDownEnergy = 100000;
  ShowCounters();
  EXPECT_EQ(Timer(), "05:00");
}

// A plan that ends lowers the cap under the balance while a countdown runs: a spend lets it run
// out, and it grants nothing.
TEST_F(CurrencyTest, ASpendAboveTheCapLeavesTheCountdownToEndWithoutAGrant) {
  Launch();
  SubscriptionManager::Instance();
  StepFrames();
  // Puts in an effect whose stat sets nothing but the cap, then raises the event so that listeners
  // take up the new value.
  const auto setCap = [](int cap) {
    SubscriptionManager::Instance()->subscriptionEffect =
        std::make_unique<MonthlySubscriptionDecorator>(std::make_unique<BaseSubscriptionEffect>(),
                                                       SubscriptionStat{.maxMcoin = cap});
    GamePlayEvent::UpdatePremiumMember.Raise();
  };
  setCap(180);
  User().mcoin = 150;
  User().timeCountDownEnergy = 0;
  ShowCounters();
  StepFrames();
  EXPECT_EQ(Timer(), "05:00");
  // The countdown began with 150 under a cap of 180. Now the cap is 90 and the balance after the
  // spend is 140, still above it, so the timer runs on to 04:59, ends, and leaves 140 as it was.
  setCap(90);
  Currencies().SpendMcoin(10, true);
  StepSeconds(1.5);
  EXPECT_EQ(Timer(), "04:59");
  StepSeconds(300);
  EXPECT_EQ(Timer(), "hidden");
  EXPECT_EQ(User().mcoin, 140);
}

TEST_F(CurrencyTest, RewardDaysBeginAtTwoInTheMorning) {
  Launch();
  // Hours before two belong to the day before: 01:30 on the 5th counts as the 4th, so 23:00 on the
  // 5th is one day later, while 01:00 on the 6th is still the 5th. Two o'clock itself opens the
  // new day, and a last claim in the year 1 counts as one day.
  const struct {
    const char *claimed, *now;
    int days;
  } cases[] = {{"2026-03-05T01:30:00", "2026-03-05T23:00:00", 1},
               {"2026-03-05T10:00:00", "2026-03-06T01:00:00", 0},
               {"2026-03-05T10:00:00", "2026-03-08T02:00:00", 3},
               {"0001-01-01", "2026-03-05", 1}};
  for (const auto& [claimed, now, days] : cases) {
    DataManager::Instance()->PackPrefs().SetLastClaimTime(*DateTime::Parse(claimed));
    Clock::Set(*DateTime::Parse(now));
    EXPECT_EQ(SubscriptionManager::Instance()->GetDaysSinceLastClaim(), days) << claimed;
  }
}

TEST_F(CurrencyTest, AMemberClaimsEveryMissedDayOnce) {
  Launch();
  PackPrefs& packs = DataManager::Instance()->PackPrefs();
  packs.buyWeekSub = packs.buyMonthSub = true;
  packs.buyCashBonus[2] = true;
  packs.SetLastClaimTime(Clock::Now().AddDays(-3));
  ShowCounters();
  Play("until Claim\nwait 0.5\ntap Claim");
  // The outcome of this second tap is ignored, because the balances below show whether it paid
  // again.
  PlayError("tap Claim");
  StepSeconds(3);
  const SubscriptionStat& monthly = ProductContainer::Shipped().subscriptionStats[1];
  // Both plans are owned, yet the payment is three days of the monthly amounts alone, with nothing
  // added for the weekly plan.
  EXPECT_EQ(User().money, 3 * monthly.cashRewardDaily);
  EXPECT_EQ(User().ticket, 3 * monthly.ticketRewardDaily);
  EXPECT_FALSE(packs.buyCashBonus[2]);
  EXPECT_FALSE(SubscriptionManager::Instance()->CanClaimReward());
  EXPECT_FALSE(PopupRewardMembership::Instance());
}

// A player who has bought something gets at most 14 from level 10 on, a limited number a day (the
// limit is tested before each claim counts, so the last one comes once more) and longer waits.
TEST_F(CurrencyTest, BuyersGetSmallerWorldRewardsAndFewer) {
  const std::string setUp = R"(load tests/saves/ready_to_shop.json
      set /userPrefs/buyInApp true
      set /userPrefs/ticket 20
      set /userPrefs/dayRealtime 1000
      )";
  Play(setUp + R"(set /userPrefs/timePlayAllSession 0
      set /userPrefs/cntRewardCurrency 8
      remote time_respawn_currency 0
      launch
      walk CurrencyReward)");
  for (int claim = 0; claim < 3; ++claim) Play("aim CurrencyReward\ntap Hand\nwait 1");
  // The count starts at 8, so the three claims are tested at 8, 9 and 10 and leave it at 11, after
  // which the reward stays away even for 60 s.
  EXPECT_EQ(Saved("/userPrefs/cntRewardCurrency"), 11);
  // A claim may pay in cash or in mcoin, so the gains over the starting 5000 and 500 are added
  // together: three claims of 14 make 42.
  EXPECT_EQ(Saved("/userPrefs/money").AsFloat() - 5000 + Saved("/userPrefs/mcoin").AsFloat() - 500,
            3 * 14);
  Play("wait 60");
  EXPECT_NE(PlayError("aim CurrencyReward"), "");
  Kill();

  // Each 600 s played add 30 s to the wait, up to 300 s.
  Play(setUp + R"(set /userPrefs/timePlayAllSession 1200
      remote time_respawn_currency 1
      launch
      wait 110)");
  // 1200 s played add 60 s to the 60 s that the setting of 1 stands for. At 110 s the reward is
  // not there yet; 12 s later, past 120, it is.
  EXPECT_NE(PlayError("aim CurrencyReward"), "");
  Play("wait 12\naim CurrencyReward");
}

TEST_F(CurrencyTest, TheWorldRewardAsksForATicketOnlyWhileOneIsHeld) {
  Play(R"(load tests/saves/ready_to_shop.json
      set /userPrefs/ticket 1
      remote time_respawn_currency 0
      launch
      walk CurrencyReward)");
  const Ref<UiCurrencyReward> reward = Scenes::FindFirst<UiCurrencyReward>();
  const auto face = [&] { return reward->ticket->IsActive() ? "ticket" : "ad"; };
  EXPECT_STREQ(face(), "ticket");
  EXPECT_FALSE(reward->reward->IsActive());
  Play("aim CurrencyReward\ntap Hand\nwait 1");
  EXPECT_EQ(Saved("/userPrefs/ticket"), 0);
  EXPECT_STREQ(face(), "ad");
  EXPECT_TRUE(reward->reward->IsActive());
  // No frame is stepped after the event, so the face has to change while the event is being
  // raised.
  GameEvent::ClaimTicket.Raise(2, nullptr);
  EXPECT_STREQ(face(), "ticket");
}

}  // namespace
}  // namespace dunholt
