/*
 * Tests the fishing game from its arithmetic up to the playable pier. The first tests call the
 * catch, weight and tug rules directly with chosen draws or steps. FishingTest then launches a
 * saved game and drives it with short playtest scripts, mixed with direct calls on the managers
 * and popups, and reads back saved records, reports and visible widgets. Expected numbers come
 * from the shipped tables where possible, so changing a table does not by itself break these
 * tests.
 */
#include <cstdlib>
#include <set>

#include "engine/core/random.h"
#include "engine/platform/png.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "minigames/fishing/catch_roll.h"
#include "minigames/fishing/fish_records.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_rod.h"
#include "minigames/fishing/fishing_spot.h"
#include "minigames/fishing/fishing_steps.h"
#include "minigames/fishing/golden_time.h"
#include "minigames/fishing/tools_shop.h"
#include "minigames/fishing/tug.h"
#include "player/hud/popup_game_play.h"
#include "player/tutorial/tutorial_pointers.h"
#include "shell/save/pastime_prefs.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace dunholt {
namespace {

using enum FishType;

const FishingContainer& Tables() { return FishingContainer::Shipped(); }

TEST(CatchRoll, BonusesArePaidForFromTheCommonestUp) {
  // Bonuses are added first, then whatever exceeds 100 is taken off from the front. In the first
  // case the sum is 130: the two leading tens go, and the third entry pays the last ten, 35
  // becoming 25. In the third case four entries give 20 and the fifth pays the remaining ten,
  // going from 5 to -5, so the total is 100 again.
  const struct {
    FishPercents rod, bait, golden, expected;
  } cases[] = {
      {{{10, 10, 30, 30, 15, 5}},
       {{0, 0, 5, 0, 0, 0}},
       {{0, 0, 0, 10, 10, 5}},
       {{0, 0, 25, 40, 25, 10}}},
      {{{10, 10, 30, 30, 15, 5}}, {{0, 0, 5, 0, 0, 0}}, {}, {{5, 10, 35, 30, 15, 5}}},
      {{{5, 5, 5, 5, 5, 75}}, {{0, 0, 0, 0, 0, 30}}, {}, {{0, 0, 0, 0, -5, 105}}},
      {{{50, 50, 0, 0, 0, 0}}, {{20, 0, 0, 0, 0, 0}}, {}, {{50, 50, 0, 0, 0, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(CatchPercents(c.rod, c.bait, c.golden), c.expected);
}

TEST(CatchRoll, DrawsAtTheEdges) {
  // The upper edge belongs to its class: a draw of 40 is still Great and 40.01 is Rare. The
  // entries add up to 90, so 95 passes them all and falls back to Common.
  const FishPercents percents{{0, 40, 50, 0, 0, 0}};
  EXPECT_EQ(RarityOfDraw(percents, 0), Common);
  EXPECT_EQ(RarityOfDraw(percents, 40), Great);
  EXPECT_EQ(RarityOfDraw(percents, 40.01f), Rare);
  EXPECT_EQ(RarityOfDraw(percents, 95), Common);

  // Relies on the shipped table ending with two Mythical fish. They share one scale: the first
  // covers draws up to its own rate, the second follows. A draw beyond both, or a rarity that is
  // not in the list, gives 0.
  const std::vector<FishStat> two(Tables().fishContainer.end() - 2, Tables().fishContainer.end());
  EXPECT_EQ(FishOfDraw(two, Mythical, two[0].rate), two[0].id);
  EXPECT_EQ(FishOfDraw(two, Mythical, two[0].rate + 0.1f), two[1].id);
  EXPECT_EQ(FishOfDraw(two, Mythical, 99), 0);
  EXPECT_EQ(FishOfDraw(two, Epic, 1), 0);
}

TEST(CatchRoll, TheDrawPicksTheWeightClassAtItsEdges) {
  // A copy, so that fixed odds can be set without touching the shipped tables.
  FishingContainer fishing = Tables();
  fishing.goldWeightRarity = 5;
  fishing.silverWeightRarity = 15;
  const FishStat& fish = Tables().fishContainer.at(6);
  enum Class { kNormal, kSilver, kGold };
  // A gold fish weighs exactly minGoldWeight, so equality is tested before the lower limits.
  const auto classOf = [&](int kilograms) {
    if (kilograms == fish.minGoldWeight) return kGold;
    EXPECT_GE(kilograms, fish.minNormalWeight);
    return kilograms >= fish.minSilverWeight ? kSilver : kNormal;
  };
  // The limits add up: gold up to 5, silver up to 5 + 15 = 20, and normal above that.
  const std::pair<float, Class> cases[] = {{0, kGold},    {5, kGold},       {5.1f, kSilver},
                                           {20, kSilver}, {20.1f, kNormal}, {100, kNormal}};
  for (const auto& [draw, expected] : cases) {
    // The weight can vary within a class, so each draw is tried twenty times.
    for (int roll = 0; roll < 20; ++roll) {
      EXPECT_EQ(classOf(WeightOfDraw(fishing, fish, draw)), expected) << draw;
    }
  }
}

// Holding pulls ever faster up to a limit; letting go drops the pull, and the drift starts from
// rest.
TEST(Tug, PullAndDriftGatherSpeedFromRestUpToTheirLimits) {
  Tug tug;
  tug.Begin({.time = 4, .stability = 2});
  const float pull = 1.0f;
  const float drift = 0.6f;
  constexpr float kStep = 0.1f;
  // Advances one step and returns the speed it had, measured from the change in position.
  const auto speedOfStep = [&] {
    const float before = tug.fishPosition;
    tug.Step(kStep);
    return (tug.fishPosition - before) / kStep;
  };
  tug.isPulling = true;
  for (int step = 1; step <= 8; ++step) {
    // Speed grows by 0.1 a step, so step 3 moves at 0.3, until the limit cuts it off.
    EXPECT_NEAR(speedOfStep(), std::min(step * pull * kStep, tug.maxPullStrength), 1e-4) << step;
  }
  tug.isPulling = false;
  for (int step = 1; step <= 12; ++step) {
    // The first step after letting go already moves down at 0.06, so nothing of the pull carries
    // over.
    EXPECT_NEAR(speedOfStep(), -std::min(step * drift * kStep, tug.maxVelocity), 1e-4) << step;
  }
  EXPECT_GE(tug.fishPosition, -1);
}

// The arrow shows only while the zone rests, shortly before it sets off, and points the way it
// goes.
TEST(Tug, TheArrowForetellsWhereTheZoneGoesNext) {
  // A fixed seed keeps the zone's moves the same in each run.
  Random::Seed(7);
  Tug tug;
  tug.Begin({.time = 1000, .stability = 0});
  int arrow = 0;
  int foretold = 0;
  float last = tug.currentTarget;
  // Starts as true so that a zone already moving in the first frame is not judged as a departure.
  bool wasMoving = true;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    tug.Step(1 / 60.f);
    const float moved = tug.currentTarget - last;
    last = tug.currentTarget;
    if (tug.ComingMove() != 0) {
      EXPECT_EQ(moved, 0) << frame;
      arrow = tug.ComingMove();
    }
    if (moved != 0 && !wasMoving) {
      // An arrow of 0 matches neither direction, so a departure without a warning fails here too.
      EXPECT_EQ(moved > 0 ? 1 : -1, arrow) << frame;
      foretold += arrow != 0;
      arrow = 0;
    }
    wasMoving = moved != 0;
  }
  // Guards against a run in which the zone hardly moved and nothing was compared.
  EXPECT_GT(foretold, 3);
}

TEST(ConvertTime, DropsWholeDaysAndStopsAtZero) {
  // Below an hour the text changes from hours and minutes to minutes and seconds; 25 h 10 min
  // loses its day.
  const std::pair<double, const char*> cases[] = {{3900, "01h05"},
                                                  {3600, "01h00"},
                                                  {3570, "59:30"},
                                                  {25 * 3600 + 600, "01h10"},
                                                  {-90, "00:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(ConvertTime(TimeSpan::FromSeconds(seconds)), text);
  }
}

class FishTablesTest : public GameTest {};

TEST_F(FishTablesTest, EveryFishHasItsOwnPictureAndWords) {
  LaunchEmpty();
  // Setting this variable to a folder also writes each fish as a 256-pixel picture for viewing;
  // without it no files are written.
  const char* folder = std::getenv("DUNHOLT_PICTURES");
  std::set<decltype(Bitmap::rgba)> pictures;
  std::set<std::string> descriptions;
  for (const FishStat& fish : Tables().fishContainer) {
    ASSERT_TRUE(fish.icon.Exists()) << fish.fishName;
    EXPECT_TRUE(Localisation::Has(kFishingTerms + fish.fishName)) << fish.fishName;
    EXPECT_TRUE(Localisation::Has(kFishingTerms + fish.fishDescription)) << fish.fishName;
    // Sets keep one of each, so two fish with the same pixels or description make the counts below
    // fall short.
    pictures.insert(fish.icon.Paint(24).rgba);
    descriptions.insert(fish.fishDescription);
    if (folder) WritePng(fish.icon.Paint(256), fmt::format("{}/fish_{:02}.png", folder, fish.id));
  }
  EXPECT_GE(Tables().fishContainer.size(), 30u);
  EXPECT_EQ(pictures.size(), Tables().fishContainer.size());
  EXPECT_EQ(descriptions.size(), Tables().fishContainer.size());
}

class FishingTest : public GameTest {
 protected:
  // The extra commands run between loading the save and launching, so the game starts with the
  // changed values.
  void Start(std::string_view setUp = "") {
    Play("load tests/saves/at_the_pier.json\nservice second_ads empty");
    Play(setUp);
    LaunchGame();
  }
  // Marks the tutorial as seen beforehand, then walks up to the first rod and touches it.
  void StartAtTheRod() {
    Start(R"(set /fishingPrefs {"showFishingTut": true})");
    Play("walk Rod_0\ntouch Rod_0");
  }
  static FishingManager& Pier() { return *FishingManager::Instance(); }
  static SceneObject& Named(const char* name) { return *Pier().Object().Find(name); }
  // True if at least one widget matches; it takes the same names as the playtest scripts.
  bool Shows(const std::string& widget) { return !playtest::MatchWidgets(widget).empty(); }
};

TEST_F(FishingTest, RollsMatchTheTablesForEveryRodBaitAndHour) {
  constexpr int kRolls = 4000;
  Start();
  std::set<int> species;
  for (const Ref<FishingRod>& rod : Pier().GetAllInChildren<FishingRod>()) {
    Pier().SetFishingRod(*rod);
    for (const BaitStat& bait : Tables().baitContainer) {
      for (const bool golden : {false, true}) {
        // Rod, bait and golden time are set directly on the manager, so each combination is rolled
        // without playing up to it.
        Pier().currentBaitStat = &bait;
        Pier().goldenTime = golden;
        FishPercents seen{};
        for (int i = 0; i < kRolls; ++i) {
          Pier().UpdateFish();
          const FishType type = Tables().fishContainer.at(Pier().fishIndex).fishType;
          // The chosen fish must belong to the rarity that was drawn for it.
          ASSERT_EQ(type, Pier().currentFishRarity->type);
          seen[type] += 100.f / kRolls;
          species.insert(Pier().fishIndex);
        }
        const FishPercents expected =
            CatchPercents(Tables().fishingRodContainer[rod->id].fishRates, bait.fishBonuses,
                          golden ? Tables().goldenTimeBonusStat : FishPercents{});
        for (const FishType type : EnumValues<FishType>()) {
          // The standard deviation of a share over 4000 rolls: at 50 % it is 0.79 points, which
          // allows a difference of about 3.59. The extra 0.03 covers a share of 0 or 100, where
          // the deviation vanishes; one roll counts 0.025.
          const float deviation = std::sqrt(expected[type] * (100 - expected[type]) / kRolls);
          EXPECT_NEAR(seen[type], expected[type], 4.5f * deviation + 0.03f)
              << EnumName(type) << ", rod " << rod->id << ", " << bait.baitName << ", " << golden;
        }
      }
    }
  }
  // Over all combinations together, each fish in the table must have turned up.
  EXPECT_EQ(species.size(), Tables().fishContainer.size());
}

TEST_F(FishingTest, EveryRarityCanBeLandedAndNoneLandsItself) {
  StartAtTheRod();
  // Copied from the scene, so the fights use the game's own settings; each fight then starts from
  // a fresh copy.
  const Tug tuned = Pier().groupFishing->Get<ReelingState>()->tug;
  const auto wins = [&](FishType type, bool plays) {
    Tug tug = tuned;
    tug.Begin(Tables().fishRarityStat.fishRarity[type]);
    // Progress decides the fight: 1 is a catch and 0 a loss.
    for (int frame = 0; tug.progress > 0 && tug.progress < 1; ++frame) {
      // A player who decides three times a second.
      if (plays && frame % 20 == 0) tug.isPulling = tug.fishPosition < tug.currentTarget;
      tug.Step(1 / 60.f);
      EXPECT_LE(std::abs(tug.fishPosition), 1);
    }
    return tug.progress == 1;
  };
  for (const FishType type : EnumValues<FishType>()) {
    for (int fight = 0; fight < 30; ++fight) {
      EXPECT_TRUE(wins(type, true)) << EnumName(type);
      EXPECT_FALSE(wins(type, false)) << EnumName(type);
    }
  }
}

TEST_F(FishingTest, TheLineFliesSinksAndStraightensAndTheFloatFollowsTheTug) {
  StartAtTheRod();
  const FishingLine& line = *Pier().currentFishingRod->rope;
  // A reference to the renderer's own list, so later checks see the line as it is then.
  const std::vector<Vec3>& points = line.Get<LineRenderer>()->points;
  const SceneObject& buoy = *Pier().currentFishingRod->fishingBuoy;
  // How far the middle point hangs below the straight line between the two ends; a taut line gives
  // 0.
  const auto sag = [&] {
    const std::size_t middle = points.size() / 2;
    return Lerp(points.front(), points.back(), middle / (points.size() - 1.f)).y - points[middle].y;
  };
  Play("tap Cast");
  ASSERT_TRUE(StepUntil([&] { return buoy.IsActive(); }));
  // Half way through the throw the float is at the top of its arc, maxHeight above the rod tip.
  StepSeconds(line.throwDuration / 2);
  EXPECT_NEAR(buoy.Position().y - line.rodTip->Position().y, line.maxHeight, 0.02f);

  Play("until Strike");
  EXPECT_LT(glm::distance(buoy.Position(), Pier().waterPoint->Position()), 0.001f);
  EXPECT_LT(glm::distance(points.front(), line.rodTip->Position()), 0.001f);
  EXPECT_GT(sag(), 0.5f);
  const float castAt = buoy.Position().x;
  // Three seconds of reeling pull the line straight and carry the float fishMoveOffset along x.
  Play("tap Strike\npress Reel\nwait 3");
  EXPECT_NEAR(sag(), 0, 0.001f);
  EXPECT_NEAR(buoy.Position().x, castAt + Pier().fishMoveOffset, 0.001f);

  Play("until Cast 30\nrelease");
  // After the fight the line is reset: it keeps its full number of points, all gathered in one
  // place.
  ASSERT_EQ(std::ssize(points), line.curvePoints);
  // Gathered where the tip was at the reset; the rod has moved a little since.
  EXPECT_LT(glm::distance(points.front(), line.rodTip->Position()), 0.1f);
  for (const Vec3& point : points) EXPECT_EQ(point, points.front());
  EXPECT_FALSE(buoy.IsActive());
  Play("tap Cast\nuntil Strike");
  EXPECT_GT(sag(), 0.5f);
  // A second cast lands where the first did, so the tug's offset does not add up.
  EXPECT_NEAR(buoy.Position().x, castAt, 0.001f);
}

TEST_F(FishingTest, ThePierOpensWithItsLevel) {
  Start("set /userPrefs/level 9");
  const auto guidesThere = [] { return TutorialLineManager::Instance()->lineRenderer->IsShown(); };
  Play("walk FishingBoard\naim FishingSpot\nwalk TackleShop\naim TackleShop\nwait 1\nunseen rods");
  // The script error is the expected result: the rod cannot be reached before the pier opens.
  EXPECT_NE(PlayError("walk Rod_0"), "");
  EXPECT_FALSE(guidesThere() || Shows("GoldenTime") || SavedFishing().showFishingTut);

  // Created before the level-up so that it collects the reports that follow.
  Reports reports;
  PopupGamePlay::Instance()->UptoLevel();
  Play("until Continue\ntap Continue\nwait 2");
  EXPECT_TRUE(guidesThere() && Shows("GoldenTime"));
  Play("walk FishingSpot\nsee 1/4");
  // Reaching the spot opens the guide at its first page, removes the guiding line and reports the
  // tutorial once.
  EXPECT_FALSE(guidesThere());
  EXPECT_EQ(reports.Count("fishing_tutorial"), 1);
}

TEST_F(FishingTest, RecordsOnlyGrowAndMarkWhatIsNew) {
  StartAtTheRod();
  const FishStat& cod = Tables().fishContainer.at(6);
  int heaviest = 0;
  std::set<int> weights;
  // Each showing draws a new weight, and the saved record must equal the running maximum after
  // every one.
  for (int i = 0; i < 300; ++i) {
    PopupRewardFishing::Show(cod.id);
    const int weight = std::stoi(PopupRewardFishing::Instance()->weight->GetText());
    weights.insert(weight);
    heaviest = std::max(heaviest, weight);
    ASSERT_EQ(SavedFishing().fishRecord[cod.id].weight, heaviest);
  }
  // 300 draws are expected to reach both ends, the lightest normal weight and the gold one.
  EXPECT_EQ(*weights.begin(), cod.minNormalWeight);
  EXPECT_EQ(heaviest, cod.minGoldWeight);
  // Caught 300 times, the cod is still listed as new only once.
  EXPECT_EQ(Pier().newFishingBite, std::vector{cod.id});

  Play("tap Claim\ntap Records\nwait 0.5\nsee New\nsee ???\nunseen Herring");
  EXPECT_TRUE(Shows("Gold") && !Shows("Silver"));
  Play("tap Cod\nwait 0.5\nsee beard\ntap PopupInforFish/Close\ntap PopupFishingRecord/Close");
  // Lowering the saved weight shows that the medal is worked out from the record each time. The
  // New mark went when the list was first opened.
  SavedFishing().fishRecord[cod.id].weight = cod.minSilverWeight;
  Play("tap Records\nwait 0.5\nunseen New");
  EXPECT_TRUE(Shows("Silver") && !Shows("Gold"));
}

TEST_F(FishingTest, GoldenTimeFollowsItsWindowEvenThroughTheBackground) {
  Start();
  // Sets the window in seconds from now, negative for the past, and has the game look at it again.
  const auto setWindow = [](double from, double to) {
    SavedFishing().SetStartTimeShowEventRareFish(Clock::UtcNow().AddSeconds(from));
    SavedFishing().SetEndTimeShowEventRareFish(Clock::UtcNow().AddSeconds(to));
    PopupGamePlay::Instance()->CheckShowEventRareFish();
  };
  // The button already shows before the window opens and goes when it is over. In the second case
  // 70 s away plus 3 s in play make 73, inside the window from 60 to 120; after 200 s it has been
  // missed entirely.
  const struct {
    double from, to, away;
    bool golden, button;
  } cases[] = {{60, 120, 0, false, true},
               {60, 120, 70, true, true},
               {-5, 120, 0, true, true},
               {-5, 120, 200, false, false},
               {60, 120, 200, false, false}};
  for (const auto& c : cases) {
    setWindow(c.from, c.to);
    Play(fmt::format("pause\nwait {}\nresume\nwait 3", c.away));
    EXPECT_EQ(Pier().goldenTime, c.golden) << c.from << " " << c.away;
    EXPECT_EQ(Shows("GoldenTime"), c.button) << c.from << " " << c.away;
  }

  // A level-up may find the window over before the countdown does.
  setWindow(-5, 60);
  Clock::Advance(100);
  PopupGamePlay::Instance()->CheckShowEventRareFish();
  EXPECT_FALSE(Pier().goldenTime);
}

// The rows name their bait and rods as the tables do, in every language. A bait paid in mcoin
// reports the spend before the bait, and a rod after it.
TEST_F(FishingTest, PurchasesAreReportedByTheirTableNamesInAnyLanguage) {
  Start(R"(set /fishingPrefs {"showFishingTut": true, "fishBite": 2}
           set /userPrefs/mcoin 100
           translation fr Fishing/Worms Vers
           translation fr "Fishing/Admiral Rod" "Canne de l'amiral")");
  // Switched after the translations are in place, so a row that translated its name would show
  // Vers and fail.
  Localisation::SetLanguage("fr");
  Reports reports;
  Play(R"(walk TackleShop
          touch TackleShop
          see Worms
          unseen Vers
          tap Worms/Buy
          tap "Emperor Bait/Buy"
          tap RodsTab
          see "Harbour Rod"
          tap "Harbour Rod/Buy"
          see "Admiral Rod"
          tap "Admiral Rod/Buy")");
  Localisation::SetLanguage("en");
  // Keeps the reports in order of arrival, reduced to the spends and the item names.
  std::vector<std::string> order;
  for (const AnalyticsReport& report : reports.all) {
    if (report.name == "mcoin_out") order.push_back("mcoin_out");
    for (const AnalyticsParameter& parameter : report.parameters) {
      if (parameter.name == "item_fishing_name") {
        order.push_back(std::get<std::string>(parameter.value));
      }
    }
  }
  // Worms and Harbour Rod come without mcoin_out, so they were not paid for in mcoin.
  EXPECT_EQ(order, (std::vector<std::string>{"Worms", "mcoin_out", "Emperor Bait", "Harbour Rod",
                                             "Admiral Rod", "mcoin_out"}));
}

TEST_F(FishingTest, TheCatchAndTheRecordsNameAFishAsTheTableDoesAndItsDetailsTranslateIt) {
  StartAtTheRod();
  Localisation::SetLanguage("fr");
  PopupRewardFishing::Show(Tables().fishContainer.at(6).id);
  Play(R"(wait 0.5
          see Cod
          unseen Cabillaud
          tap Claim
          tap Records
          wait 0.5
          see Cod
          tap Cod
          wait 0.5
          see Cabillaud
          tap PopupInforFish/Close
          tap PopupFishingRecord/Close)");
  Localisation::SetLanguage("en");
}

TEST_F(FishingTest, EveryTextFits) {
  StartAtTheRod();
  const auto expectTidy = [&](std::string_view what) {
    // Gives opening popups time to settle before the canvas is searched for faults.
    StepSeconds(0.4);
    SceneObject& canvas = *PopupGamePlay::Instance()->Object().Parent()->Parent();
    EXPECT_EQ(Ui::FindFaults(canvas), std::vector<std::string>()) << what;
  };
  expectTidy("casting");
  for (const FishStat& fish : Tables().fishContainer) {
    PopupRewardFishing::Show(fish.id);
    PopupInforFish::Show(fish);
    expectTidy(fish.fishName);
  }
  PopupFishingRecord::Show();
  PopupShowFishingEventInfor::Show();
  PopupFishingTools::Show();
  expectTidy("baits");
  // The rods tab is not checked alone; it is still open when the guide's first page is checked.
  PopupFishingTools::Instance()->ChangeTab(1);
  PopupTutorialFishing::Show();
  for (int page = 0; page < 4; ++page) {
    expectTidy("guide");
    PopupTutorialFishing::Instance()->NextTutStep();
  }
}

TEST_F(FishingTest, ARodsHintWaitsWhileTheGuideIsOpen) {
  Start();
  Play("wait 1");
  PopupTutorialFishing::Show();
  StepSeconds(0.5);
  // The aim comes to a locked rod while the player walks on under the open guide.
  PopupFishingRodStateView::Show(1);
  StepSeconds(0.5);
  // The guide's text stays in view and the hint is held back, not lost: it appears once the guide
  // is closed.
  Play("see \"Pick a rod\"\nunseen \"Buy it at Bait\"\nuncovered");
  PopupTutorialFishing::Dismiss();
  StepSeconds(1);
  Play("see \"Buy it at Bait\"");
}

}  // namespace
}  // namespace dunholt
