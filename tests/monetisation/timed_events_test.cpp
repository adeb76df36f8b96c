// The events and offers that run by the clock. The game starts at 10:00 UTC on 5 March 2026.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "monetisation/countdown.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/offers/popup_surprise_offer.h"
#include "monetisation/offers/surprise_offer.h"
#include "monetisation/offers_fixture.h"
#include "monetisation/seven_day/experience_track.h"
#include "monetisation/seven_day/mission_list.h"
#include "monetisation/seven_day/popup_7day.h"
#include "monetisation/startup/popup_startup.h"
#include "services/remote_values.h"
#include "shell/config/product_container.h"
#include "shell/save/progress_prefs.h"
#include "shell/startup/remote_config_manager.h"
#include "support/reports.h"

namespace dunholt {
namespace {

// Builds the script line that sets the remote offer, with key a as the current one and b as the
// backup. Dates are month/day/year, and doubled braces are fmt escapes for single ones. Items and
// titles go in as raw JSON, so a test can pass amounts the game must refuse.
std::string Offer(const std::string& end,
                  const std::string& items = R"({"cash": 300, "box": 2, "bait": 4})",
                  const std::string& titles = R"(["Lucky day"])") {
  return fmt::format(
      R"(remote surprise_offer {{"current": {{"key": "a", "start_time": "3/1/2026", "end_time": "{}", )"
      R"("localizations": {}, "items": {}}}, "backup": {{"key": "b", "items": {{"ticket": 3}}}}}})",
      end, titles, items);
}

class TimeZoneTest : public OffersTest, public testing::WithParamInterface<const char*> {
 protected:
  // The zone is set before a test body launches the game, and tzset makes the C library take it
  // up. It belongs to the whole process, so without the destructor later tests would run in it
  // too.
  TimeZoneTest() {
    setenv("TZ", GetParam(), 1);
    tzset();
  }
  ~TimeZoneTest() override {
    unsetenv("TZ");
    tzset();
  }

  // Leaves the game and comes back at that UTC time.
  void ComeBackAt(const char* time) {
    Quit();
    Clock::Set(*DateTime::Parse(time));
    Play("launch\nwait 1");
  }
  bool Shows(const std::string& widget) { return PlayError("until " + widget + " 1.5").empty(); }
};

TEST_P(TimeZoneTest, TheSevenDaysTurnAtUtcMidnightAndTheCountdownStopsAtZero) {
  Start();
  ComeBackAt("2026-03-05T23:59:00Z");
  // Login days turn at UTC midnight, but the countdown runs seven full days from the first start,
  // from 10:00 on 5 March to 10:00 on 12 March. At 23:59 on the first day that leaves 6 days and
  // 10 hours, and at 09:30 on the last 29 whole minutes.
  Play("tap SevenDays\nsee \"06d 10h\"");
  EXPECT_FALSE(Shows("Day_2"));
  ComeBackAt("2026-03-06T00:00:00Z");
  Play("tap SevenDays\nuntil SelectedDay_2\ntap Mission_1/Claim\nexpect /userPrefs/money == 5015");
  ComeBackAt("2026-03-12T09:30:00Z");
  // The jump of 90000 seconds, 25 hours, passes the end while the popup is open: the text stops at
  // zero and a finished mission can still be claimed.
  Play(
      "tap SevenDays\nsee \"00h 29m\"\nclock +90000\nwait 1.5\nsee \"00h 00m\"\ntap "
      "Mission_1/Claim");
}

TEST_P(TimeZoneTest, TheStartUpRoadLastsThreeUtcDates) {
  Start();
  // The three days count from this first tap at about 11:00, not from the launch, so nearly 72
  // hours read as 02d 23h. At 23:59 on 7 March 11 hours are left.
  Play("clock +3600\ntap StartUp\nwait 1.5\nsee \"02d 23h\"");
  ComeBackAt("2026-03-07T23:59:00Z");
  Play("see \"00d 11h\"\ntap StartUp\nclock +50000\nwait 1.5\nsee \"00h 00m\"\nunseen \"h -\"");
  // The button goes at UTC midnight after the third date, although the countdown would still have
  // 11 hours to run.
  ComeBackAt("2026-03-08T00:00:00Z");
  EXPECT_FALSE(Shows("StartUp"));
}

// The start-up button's dot waits for the first showing and hides while the next row is a pack.
TEST_F(OffersTest, TheStartUpDotHidesBeforeTheRoadAndAtEachPack) {
  Start();
  const Ref<BtnStartup> button = Scenes::FindFirst<BtnStartup>();
  ASSERT_TRUE(button);
  // Rows 6 and 12 are the packs: granting startup_1 sets currentProcess to 7 and startup_2 sets it
  // to 13, the rows just after them.
  const std::pair<int, bool> cases[] = {{0, false}, {1, true},   {5, true},
                                        {6, false}, {12, false}, {13, true}};
  for (const auto& [next, shown] : cases) {
    Data().StartupPrefs().currentProcess = next;
    StepSeconds(1.1);
    EXPECT_EQ(button->noti->IsActive(), shown) << next;
  }
}

TEST_P(TimeZoneTest, TheBigSaleLastsADayAndComesOnceMoreAfterTheShop) {
  Start();
  const Reports reports;
  PopupBigSales::OfferAtLevelUp(0.5f);
  Play("wait 2\nsee x250%\nsee 23h59m\ntap PopupBigSales/Close");
  const std::vector<AnalyticsParameters> shown{
      {{"product_name", "big_sales"}, {"status_show", "click"}}};
  EXPECT_EQ(reports.Named("iap_show"), shown);
  const std::string visitShop = "wait 0.5\ntap Shop\ntap PopupShop/Close\nwait 1.5\n";
  // Shop visits during the first sale do not bring the second one. Once the sale has ended, the
  // first close shows nothing and the second opens x500%.
  Play(visitShop + visitShop + "unseen x500%");

  ComeBackAt("2026-03-06T09:59:00Z");
  EXPECT_TRUE(Shows("BigSale"));
  Play("clock +70\nwait 1.5");
  EXPECT_FALSE(Shows("BigSale"));
  Play(visitShop + "unseen x500%");
  // The second close opens it a second later in real time, also while game time stands still.
  Time::SetScale(0);
  Play(visitShop + "see x500%");
  Time::SetScale(1);
  Play("tap PopupBigSales/Close");
  // The second sale has 24 hours of its own: 86400 - 68000 = 18400 seconds, or 5 hours, 6 minutes
  // and 40 seconds.
  Play("clock +68000\nwait 1.5\nsee 05h06\nexpect /packPrefs/cntShowBigSale == 2");
}

TEST_P(TimeZoneTest, ASurpriseOfferIsGrantedOnceAndEndsByUtc) {
  Start(Offer("3/5/2026 12:00:00"));
  Play(
      "see \"Lucky day\"\nsee 01h59m\nsee 50%\ntap PopupSurpriseOffer/Close\nwait 1\ntap "
      "Surprise\nwait 1");
  Play("tap PopupSurpriseOffer/Buy\ntap Accept\nwait 1\nunseen \"Lucky day\"");
  // Amounts are granted at twice the document's figures: 300 cash gives 600, 2 boxes give 4 and 4
  // bait give 8.
  EXPECT_EQ(User().money, 5600);
  EXPECT_EQ(Boxes(), 4);
  EXPECT_EQ(Data().FishingPrefs().currentBaitNumber[3], 8);
  EXPECT_FALSE(Shows("Surprise"));

  ComeBackAt("2026-03-05T11:58:00Z");
  // Two minutes before its end the offer would still run, so it is the remembered purchase that
  // keeps it away. ClearData below forgets it, and the same offer then shows until 12:00 UTC.
  Play("unseen \"Lucky day\"");
  EXPECT_FALSE(Shows("Surprise"));

  SurpriseOfferManager::ClearData();
  ComeBackAt("2026-03-05T11:59:00Z");
  Play("see 30%\nclock +60\nwait 0.1\nunseen \"Lucky day\"");
  EXPECT_FALSE(Shows("Surprise"));
}

// POSIX zone strings count westward, so EAST-13 is UTC+13 and WEST11 is UTC-11. At 23:59 UTC on 5
// March the eastern clock already reads 6 March, and a minute later the western one still reads 5
// March, so code that used local dates would fail in one of them.
INSTANTIATE_TEST_SUITE_P(EastAndWest, TimeZoneTest, testing::Values("EAST-13", "WEST11"));

using SurpriseOfferTest = OffersTest;

TEST_F(SurpriseOfferTest, BadDocumentsAreNoOfferAndThinOnesStillShow) {
  // The number is how many reward slots appear. No offer comes of text that is not JSON, a
  // document without a current offer, 30 February, an unreadable date, a negative amount or a huge
  // box count. An empty title list and an unreadable record of past purchases do not stop the last
  // one.
  const std::pair<std::string, int> slotsByDocument[] = {
      {"remote surprise_offer \"{not json\"", 0},
      {R"(remote surprise_offer {"backup": {"key": "b", "items": {}}})", 0},
      {Offer("2/30/2027"), 0},
      {Offer("soon"), 0},
      {Offer("3/9/2026", R"({"cash": -5})"), 0},
      {Offer("3/9/2026", R"({"box": 2000000000})"), 0},
      {Offer("3/9/2026", R"({"cash": 5})", "[]") + "\npref surprise_offer {broken", 2},
  };
  for (const auto& [document, slots] : slotsByDocument) {
    Start(document);
    EXPECT_EQ(std::ssize(Scenes::Root().GetAllInChildren<SurpriseOfferRewardDisplay>()), slots)
        << document;
    Kill();
  }
}

TEST_F(SurpriseOfferTest, ItWaitsForItsLevelAndALateGrantWaitsToBeClaimed) {
  Start(Offer("3/9/2026") + "\nset /userPrefs/level 8");
  Play("wait 1\nunseen \"Lucky day\"\nunseen Surprise");
  User().level = 9;
  Play(R"(wait 1
          unseen 50%
          service packs stall
          tap PopupSurpriseOffer/Buy
          tap PopupSurpriseOffer/Close
          until Surprise
          wait 1
          service packs ok
          tap Accept
          wait 0.5
          expect /packPrefs/cash == 600
          unseen Surprise)");
  EXPECT_EQ(Json::Parse(Preferences().GetString("surprise_offer")),
            Json::Parse(R"([{"key": "a", "end_time": "03/09/2026 00:00:00"}])"));
  // The backup's 3 tickets are doubled like the rest and join the pending 600 cash, so one Claim
  // pays both, and the tickets come to 1 + 6 = 7.
  SurpriseOfferManager::Instance()->GrantFromOutside("b");
  Play("tap PopupRewardIAP/Claim\nexpect /userPrefs/money == 5600\nexpect /userPrefs/ticket == 7");
}

// Nothing waits for the remote values once the store is up, but they may come later all the same.
TEST_F(SurpriseOfferTest, AnOfferThatArrivesAfterTheHudShowsItsButton) {
  Start();
  Play("unseen Surprise\n" + Offer("3/9/2026"));
  RemoteValuesService& remote = RemoteValuesService::Instance();
  // Both calls return tasks that end later, so each is stepped to its end in turn before the event
  // announces the new values.
  const ServiceTask fetch = remote.Fetch();
  ASSERT_TRUE(StepUntil([&] { return fetch->isCompleted; }));
  const ServiceTask activate = remote.Activate();
  ASSERT_TRUE(StepUntil([&] { return activate->isCompleted; }));
  RemoteConfigManager::OnRemoteConfigFetchComplete.Raise(remote);
  Play(R"(until "Lucky day" 2
          tap PopupSurpriseOffer/Close
          wait 1
          tap Surprise
          wait 1
          see "Lucky day")");
}

using MissionsTest = OffersTest;

TEST_F(MissionsTest, ShoppingAndSpendingAdvanceTheirMissions) {
  Start(R"(set /userPrefs/money 50000
           set /servicePrefs/listUnlock [false,true,false,false,true]
           set /warehousePrefs/isBuyService true
           set /licensePrefs/listUnlock [true,true,true])");
  const auto order = [this](const std::string& tab, std::initializer_list<const char*> goods) {
    Play("wait 0.5\ntap Shop\ntap StockGroup\nwait 0.5\ntap " + tab + "\nwait 1");
    for (const char* name : goods) Play(fmt::format("scroll \"{0}/Add\"\ntap \"{0}/Add\"", name));
    Play("tap Cart/Order");
  };
  order("ProductsTab", {"Banana", "Corn Flakes", "Whole Milk", "Spaghetti", "Vanilla Ice Cream"});
  order("FurnitureTab",
        {"Small Shelf", "Small Fruit Shelf", "Small Freezer", "Big Fridge", "Cash Register"});
  Play(R"(wait 0.5
          tap SpeedUpFree
          wait 1.5
          tap SpeedUp
          tap Shop
          tap GrowGroup
          tap SectionsTab
          tap Section_1/Buy
          tap WarehouseTab
          tap Expansion_1/Buy
          tap LicensesTab
          scroll License_3/Buy
          tap License_3/Buy)");

  std::set<int> advanced;
  for (const auto& [key, record] : Data().SevenDayPrefs().missionPrefs) {
    // Keys hold the day above the last two digits, so the remainder gathers the copies of a
    // mission: 102 and 602 both give 2. That one follows the player's level and is not expected to
    // move here.
    if (record.currentProcess > 0) advanced.insert(key % 100);
  }
  EXPECT_EQ(advanced, (std::set{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST(Countdowns, EachKindHasItsUnits) {
  const auto texts = [](double seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    return EventCountdownText(left) + "|" + OfferCountdownText(left) + "|" +
           SaleCountdownText(left, "m");
  };
  // Each text drops what is left over from its smallest unit. The sale text stays in hours at a
  // full day and turns to minutes and seconds under an hour; times already past read as zero in
  // all three.
  EXPECT_EQ(texts(86400), "01d 00h|01d00h|24h00m");
  EXPECT_EQ(texts(5 * 3600 + 7 * 60), "00d 05h|05h07m|05h07m");
  EXPECT_EQ(texts(299), "00h 04m|04m59s|04:59");
  EXPECT_EQ(texts(59), "00h 00m|59s|00:59");
  EXPECT_EQ(texts(-100000), "00h 00m|00s|00:00");
}

TEST_F(OffersTest, MissionsReadyToClaimComeFirstAndBadgesWaitForTheirDay) {
  Start();
  auto& records = Data().SevenDayPrefs().missionPrefs;
  records[3] = {.currentProcess = 20};
  records[4] = {.currentProcess = 4, .claimed = true};
  Data().GameplayNotiPrefs().missionNotClaim = {3, 502};
  Play("tap SevenDays\nwait 0.5");

  std::vector<MissionUI::Status> shown;
  for (const Ref<MissionUI>& row : Popup7day::Instance()->GetAllInChildren<MissionUI>()) {
    shown.push_back(row->status);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), MissionUI::Status::Claimable);
  EXPECT_EQ(shown.back(), MissionUI::Status::Claimed);
  // The order rests on the values of Status: Claimable is the highest of those shown and Claimed
  // the lowest.
  EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater()));

  // Day 6 has something to claim, which shows only once day 6 has come.
  const auto badges = [] {
    std::map<int, bool> lit;
    for (const Ref<MissionBadge>& badge : Scenes::Root().GetAllInChildren<MissionBadge>()) {
      // Several badges may share an id, so one lit badge is enough for its entry; badges without
      // an id are gathered under -1.
      lit[badge->_id.value_or(-1)] |= badge->iconNoti->IsActiveSelf();
    }
    return lit;
  };
  EXPECT_EQ(badges(), (std::map<int, bool>{{-1, true},
                                           {0, true},
                                           {1, false},
                                           {2, false},
                                           {3, false},
                                           {4, false},
                                           {5, false},
                                           {6, false}}));
  // Key 502 belongs to badge 5, which is day 6. With nothing else to claim, the badges without an
  // id stay dark too, until dayTest moves the event from day 1 to day 6.
  Data().GameplayNotiPrefs().missionNotClaim = {502};
  GamePlayEvent::ShowDailyMissionNoti.Raise();
  EXPECT_FALSE(badges()[-1] || badges()[5]);
  User().dayTest = 5;
  GamePlayEvent::ShowDailyMissionNoti.Raise();
  EXPECT_TRUE(badges()[-1] && badges()[5]);
}

// Tiles stand evenly along the bar, whatever their targets, and the fill meets each at its target.
TEST_F(OffersTest, TheTrackFillsToEachTileAsItsTargetIsReached) {
  const std::vector<SevenDayXPStat>& milestones = ProductContainer::Shipped().listSevenDayXP;
  Start("set /sevenDayPrefs/sevenDayXp " + std::to_string(milestones[1].target));
  Play("tap SevenDays\nwait 0.5");
  const SevenDayXPReward& track = *Popup7day::Instance()->GetInChildren<SevenDayXPReward>();
  const float start = track.startTrans->LocalPosition().x;
  const float length = track.finishTrans->LocalPosition().x - start;
  // Gives a tile's place as a share of the bar. The last tile counts as the full length instead of
  // being measured.
  const auto shareAt = [&](std::size_t tile) {
    if (tile + 1 == milestones.size()) return 1.f;
    return (track._sevenDayRewardUIs[tile]->Object().LocalPosition().x - start) / length;
  };
  const float full = track.process->MaxValue();
  EXPECT_FLOAT_EQ(full, milestones.back().target);
  EXPECT_NEAR(track.process->Value() / full, shareAt(1), 1e-4);

  EXPECT_FLOAT_EQ(track.GetXPProcess(0), 0);
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    EXPECT_NEAR(track.GetXPProcess(milestones[i].target) / full, shareAt(i), 1e-4) << i;
  }
  // Between two tiles the fill moves in proportion to the XP, so halfway between the targets is
  // halfway between the tiles. XP far past the last target leaves the bar just full.
  const float halfway = (milestones[2].target + milestones[3].target) / 2.f;
  EXPECT_NEAR(track.GetXPProcess(halfway) / full, (shareAt(2) + shareAt(3)) / 2, 1e-4);
  EXPECT_FLOAT_EQ(track.GetXPProcess(10 * milestones.back().target), full);
}

TEST(MissionTexts, OnlyALoneXIsReplaced) {
  // The X in XP and MAX touches other letters and is kept, while a space or a full stop beside an
  // X leaves it free to be replaced.
  EXPECT_EQ(MissionUI::ReplaceStandaloneX("X XP, MAX of X.", "12"), "12 XP, MAX of 12.");
}

}  // namespace
}  // namespace dunholt
