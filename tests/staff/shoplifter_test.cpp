// Thieves in the real store, and the player, the guard, the gate and the camera against them.
#include "content/sounds/sounds.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "staff/lifting/dollar_lifting_raycast.h"
#include "staff/lifting/lifting_manager.h"
#include "staff/security/popup_hire_security.h"
#include "staff/security/security_manager.h"
#include "staff/security/security_states.h"
#include "staff/spawm_object_manager.h"
#include "stock/shelves/area_storage.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace dunholt {
namespace {

// Sends thieves into a running store and checks how each visit ends: caught by the player or the
// guard, or walking out past the gate. Start launches the save with a test's edits, SendThief
// keeps the thief in the fixture, and the Until helpers step the game until his visit reaches a
// given point or a time limit runs out. Arrests are read from the collected reports, which outlive
// a Kill, so tests that count them over several games clear the list first. Each edit string ends
// in a newline because Start puts its launch line directly after it.
constexpr char kGate[] = "set /servicePrefs/isBuySecurityGate true\n";
constexpr char kCamera[] = "set /servicePrefs/isBuyCamera true\n";
const std::string kGuard =
    "set /servicePrefs/isBuyServiceSecurityStaff true\nset /servicePrefs/isBuySecurityStaff true\n";

class ShoplifterTest : public GameTest {
 protected:
  // The store counts as open, but nobody comes unless sent for.
  void Start(const std::string& edits = "") {
    Play("load tests/saves/stocked_two_counters.json\nset /userPrefs/level 7\n" + edits +
         "launch Gameplay\nwait 2");
    // Only the flag is set. A test that wants the opening itself raises OpenOrCloseMarket, as the
    // one about rolls does.
    Day().open = true;
  }

  // These look the managers up on each call, so they still hold after a Kill and a new Start.
  static DayGameplayPrefs& Day() { return DataManager::Instance()->DayGameplayPrefs(); }
  static NpcManager& Spawner() { return *NpcManager::Instance(); }
  static SecurityManager& Guard() { return *SpawmObjectManager::Instance()->securityManager; }
  static bool AlarmSounds() { return Contains(Audio::Sounding(), sounds::GateAlarmLoop().Name()); }

  // One SpawnLifting call need not bring a thief, so it is repeated until the flag says that one
  // is there. If the flag is already set, the thief present is taken.
  void SendThief() {
    while (!Spawner().isHaveShopLifting) Spawner().SpawnLifting();
    thief = Scenes::Root().GetInChildren<LiftingManager>();
  }
  [[nodiscard]] bool UntilTheft() {
    return StepUntil([this] { return thief->capsuleCollider->IsEnabled(); }, 60);
  }
  [[nodiscard]] bool UntilThiefIs(LiftingState state) {
    return StepUntil([&] { return thief->CurrentState() == state; }, 120);
  }
  [[nodiscard]] bool UntilGone() {
    return StepUntil([] { return !Spawner().isHaveShopLifting; }, 150);
  }
  // Counts the start of an arrest. The report named shoplifting_arrested will not do, as it also
  // comes once for a thief whom nobody caught.
  int Arrests() const { return reports.Count("shoplifting_start_action"); }

  Ref<LiftingManager> thief;
  Reports reports;
};

TEST_F(ShoplifterTest, RollsAreCountedAboveLevelSixUpToTenADay) {
  for (const auto& [level, rolls] : {std::pair{6, 0}, {7, 10}}) {
    // This line follows Start's own level 7 in the script, so it is the one that counts.
    Start(fmt::format("set /userPrefs/level {}\n", level));
    Spawner().SetMaxNpc(0, 0, true, 0);
    GamePlayEvent::OpenOrCloseMarket.Raise(true);
    bool came = false;
    // The comma makes the condition false at each step, so the full 200 seconds run while `came`
    // remembers whether a thief was ever there.
    EXPECT_FALSE(StepUntil([&] { return came |= Spawner().isHaveShopLifting, false; }, 200));
    EXPECT_EQ(Day().cntLifting, rolls);
    EXPECT_EQ(came, rolls > 0);
    Kill();
  }
}

TEST_F(ShoplifterTest, ThePlayerCatchesOneAndIsPaidOnce) {
  Start(kGate);
  Play("walk Waiting_1");
  SendThief();
  ASSERT_TRUE(StepUntil(AlarmSounds, 120));
  Fingers().Touch(thief->Object());
  EXPECT_EQ(thief->CurrentState(), LiftingState::Arrested);
  EXPECT_FALSE(AlarmSounds());
  Play("heard Punch");

  ASSERT_TRUE(UntilGone());
  EXPECT_FALSE(Saved("/garbagePrefs/keys").Items().empty());
  const UserPrefs& user = DataManager::Instance()->UserPrefs();
  // Notes go to money and coins to mcoin, so the sum is compared: two notes and one coin shown
  // must raise it by 3.
  const float before = user.money + user.mcoin;
  const auto loot = Scenes::Root().GetInChildren<DollarLiftingRaycast>();
  const auto isShown = [](const auto& model) { return model->IsActive(); };
  const auto worth =
      std::ranges::count_if(loot->cash, isShown) + std::ranges::count_if(loot->mcoin, isShown);
  Play("walk Dollar1_\ntouch Dollar1_");
  // Selecting the pickup again right after the touch would raise the sum by twice its worth if it
  // could be paid out twice.
  loot->Selected(0);
  StepSeconds(1);
  EXPECT_GE(worth, 2);
  EXPECT_EQ(user.money + user.mcoin, before + worth);
  EXPECT_FALSE(loot->IsShown());
  // So that the next thief's pickup comes out of the pool at its full size.
  EXPECT_EQ(loot->Object().LocalScale(), kOne);
}

TEST_F(ShoplifterTest, AnArrestOnTheWayToTheDoorSetsOffNoAlarm) {
  Start(kGate);
  SendThief();
  // He is heading for the door and just short of the gate, the last moment at which an arrest must
  // still keep the alarm quiet. Target() may be empty, so it is tested before its name is read.
  const auto isNearlyOut = [this] {
    return thief->Target() && thief->Target()->name == "DoorPoint" &&
           thief->Object().Position().z > -0.8f;
  };
  ASSERT_TRUE(StepUntil(isNearlyOut, 120));
  thief->Arrest();
  EXPECT_FALSE(StepUntil(AlarmSounds, 1.4));
  EXPECT_EQ(thief->CurrentState(), LiftingState::Arrested);
  EXPECT_FALSE(StepUntil(AlarmSounds, 20));
}

TEST_F(ShoplifterTest, UncaughtHeWaitsOutTheAlarmAndComesBackAsNew) {
  Start(kGate);
  // With a single template left, the second thief has the same figure as the first, and anything
  // left over from the first visit would show.
  Spawner().thiefTemplates.resize(1);
  SendThief();
  ASSERT_TRUE(StepUntil(AlarmSounds, 120));
  // The alarm must not stop within 9.8 seconds.
  EXPECT_FALSE(StepUntil([] { return !AlarmSounds(); }, 9.8));
  ASSERT_TRUE(UntilGone());
  EXPECT_EQ(Arrests(), 0);
  EXPECT_EQ(reports.Count("shoplifting_arrested"), 1);

  SendThief();
  StepSeconds(2);
  EXPECT_EQ(thief->animator->Current(), "Walk_1");
  // The scene may end while the alarm sounds.
  ASSERT_TRUE(StepUntil(AlarmSounds, 120));
  Quit();
}

TEST_F(ShoplifterTest, EmptyHandedHeGivesHisRollBackAndAtAClosedStoreTurnsRound) {
  Start(kGate);
  // Each area is drawn on until it gives nothing more, which leaves the thief nothing to take.
  for (const auto& area : MarketManager::Instance()->GetAllInChildren<AreaStorage>()) {
    while (area->GetProductsInRow()) continue;
  }
  Day().cntLifting = 4;
  SendThief();
  EXPECT_FALSE(StepUntil(AlarmSounds, 80));
  EXPECT_FALSE(Spawner().isHaveShopLifting);
  // Leaving with nothing lowers the day's count from 4 to 3, while turning round at the closed
  // store below leaves it at 3.
  EXPECT_EQ(Day().cntLifting, 3);

  Day().open = false;
  SendThief();
  ASSERT_TRUE(UntilGone());
  EXPECT_EQ(Day().cntLifting, 3);
}

TEST_F(ShoplifterTest, TheGuardCatchesEachOnceByEyeGateOrCamera) {
  for (const char* aid : {"", kGate, kCamera}) {
    SCOPED_TRACE(aid);
    reports.all.clear();
    Start(kGuard + aid);
    Spawner().thiefTemplates.resize(1);
    // With a gate or camera the guard's own radius is 0, so that the catch can only come through
    // the aid. Without one, 400 leaves it to his eyes.
    Guard().configSecurity.radius = *aid ? 0 : 400;
    Guard().configSecurity.countPointMax = 1000;
    for (int visit = 1; visit <= 2; ++visit) {
      SendThief();
      // The theft has to be seen first, so an arrest before it fails the test.
      ASSERT_TRUE(UntilThiefIs(LiftingState::Lifting));
      ASSERT_TRUE(UntilThiefIs(LiftingState::Arrested));
      ASSERT_TRUE(UntilGone());
      // The reports run on over both visits, so the count is 1 and then 2. Catching the same thief
      // twice would put it ahead.
      EXPECT_EQ(Arrests(), visit);
      EXPECT_NE(Guard().CurrentState(), SecurityState::Slash);
    }
    Kill();
  }
}

TEST_F(ShoplifterTest, TheGuardForgetsAThiefWhoIsCaughtOrGone) {
  // Pointers to members let one body try both ends: an arrest by someone else, and a thief who
  // simply vanishes.
  for (const auto end : {&LiftingManager::Arrest, &LiftingManager::Despawn}) {
    reports.all.clear();
    Start(kGuard + kCamera);
    SendThief();
    ASSERT_TRUE(StepUntil([] { return Guard().CurrentState() == SecurityState::Slash; }, 60));
    ((*thief).*end)();
    StepFrames(2);
    EXPECT_EQ(Guard().CurrentState(), SecurityState::ReturnIdle);
    // Half a minute more would show a guard who still went after him, as a second arrest or as one
    // of a thief already gone.
    StepSeconds(30);
    EXPECT_EQ(Arrests(), end == &LiftingManager::Arrest ? 1 : 0);
    Kill();
  }
}

TEST_F(ShoplifterTest, AGuardWithNowhereToPatrolRestsAtHisPost) {
  Start(kGuard);
  // One point is left, so there is no other to walk to.
  Guard().Object().GetInChildren<SecurityWalkState>()->waitingPoints.resize(1);
  EXPECT_TRUE(StepUntil([] { return Guard().CurrentState() == SecurityState::ReturnIdle; }, 15));
}

TEST_F(ShoplifterTest, AGuardFromAPackIsKeptUntilHisServiceIsBought) {
  Start();
  GamePlayEvent::HireSecurity.Raise(RentCashierType::IAP);
  // Read before SpawnSecurity is called, so it is the hire alone that has set it.
  EXPECT_EQ(Saved("/servicePrefs/isBuySecurityStaff"), Json(true));
  SpawmObjectManager::Instance()->SpawnSecurity();
  StepSeconds(2);
  EXPECT_EQ(Guard().CurrentState(), SecurityState::Walk);
  EXPECT_TRUE(Guard().uiNotiSecurity->forever->IsActive());
}

TEST_F(ShoplifterTest, TheHireDialogOpensAtNoMcoinAndSellsNoGuardForGood) {
  Start("set /servicePrefs/isBuyServiceSecurityStaff true\n");
  Play("walk Guard\ntouch Guard\nwait 1\nslide Salary 0\ntap HireGuard");
  EXPECT_EQ(Saved("/userPrefs/money"), Json(100)) << "he has no mcoin for the top-up";
  for (const char* tab : {"HireTab", "FreeTab", "ForeverTab"}) {
    Fingers().Tap(tab);
    StepSeconds(0.6);
    EXPECT_EQ(Ui::FindFaults(PopupHireSecurity::Instance()->Object()), std::vector<std::string>());
  }
  // PlayError gives back the script's error, so a text here means that the tap failed. The loop
  // ended on ForeverTab, where neither button may be within reach.
  EXPECT_NE(PlayError("tap HireGuard"), "");
  EXPECT_NE(PlayError("tap HireFree"), "");

  Play("tap PopupHireSecurity/Close\nwait 1\ntouch Guard\ntap HireGuard");
  // Hired without moving the slider, he costs all 100 money and stays for a set time: 840 is saved
  // as remaining, and the flag for good stays false.
  EXPECT_EQ(Saved("/userPrefs/money"), Json(0));
  EXPECT_EQ(Saved("/servicePrefs/isBuySecurityStaff"), Json(false));
  EXPECT_EQ(Saved("/servicePrefs/timeRemainingSecurity"), Json(840));
}

}  // namespace
}  // namespace dunholt
