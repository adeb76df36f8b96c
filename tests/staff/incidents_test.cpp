// Litter and fire in the real scene, where the play scripts cannot see.
#include "customers/store/market_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "staff/fire/destroy_fire.h"
#include "staff/fire/fire_exitinguisher_raycast.h"
#include "staff/litter/garbage.h"
#include "staff/spawm_object_manager.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// Plays scripted sessions in the launched store, then reads the scene's objects and the saved
// prefs to see what litter and fire have cost. Start puts 30 mcoin into the save ahead of the
// caller's edits, so each expected balance counts down from there. Tests mix script steps with
// direct changes to objects, and step time before they look.
class IncidentsTest : public GameTest {
 protected:
  void Start(const std::string& edits = "") {
    Play("load tests/saves/stocked_two_counters.json\nset /userPrefs/mcoin 30\n" + edits +
         "\nlaunch Gameplay\nwait 2");
  }

  template <class T>
  static std::vector<Ref<T>> All() {
    return Scenes::Root().GetAllInChildren<T>();
  }
  void DropLitter(int pieces) {
    while (pieces-- > 0) SpawmObjectManager::Instance()->SpawnGarbageAtPosition({0, 1, -3});
    StepSeconds(2);
  }
  Json Mcoin() { return Saved("/userPrefs/mcoin"); }
};

TEST_F(IncidentsTest, TheClearUpChargesOnlyForWhatItClears) {
  Start();
  DropLitter(3);
  Play("tap Menu\nwait 0.5");
  // This fourth piece lands after the menu has priced three, so the tap takes 30 - 3 = 27 and
  // still clears all four.
  DropLitter(1);
  Play("tap ClearUp\nwait 0.3");
  EXPECT_EQ(Mcoin(), Json(27)) << "the price is the one that was shown";
  EXPECT_TRUE(All<GarbageRaycast>().empty());
  // With no litter left, a second tap takes nothing.
  Play("tap ClearUp\nwait 0.3");
  EXPECT_EQ(Mcoin(), Json(27));

  DropLitter(2);
  Play("tap ClearUp\nwait 0.3");
  EXPECT_EQ(Mcoin(), Json(25));
  EXPECT_TRUE(All<GarbageRaycast>().empty());

  // The last piece is claimed while the menu shows its price.
  DropLitter(1);
  Play("tap PopupFunctionExtend/Close\nwait 0.5\ntap Menu\nwait 0.5");
  // A claimed piece is no longer the menu's to clear, so the tap must not charge for it and 25
  // stays.
  All<GarbageRaycast>().at(0)->pickUp = true;
  Play("tap ClearUp");
  EXPECT_EQ(Mcoin(), Json(25));
}

TEST_F(IncidentsTest, LitterComesBackWhereItLandedAndTheBroomLeavesClaimedLitter) {
  Start(R"(set /broomContainerPrefs {"keys":["Broom_7"],"values":[)"
        R"({"id":7,"_position":{"x":-1,"y":0.65,"z":-2},"isPutDown":true}]})");
  DropLitter(1);
  // Kept by value, since the piece is looked up afresh after the relaunch.
  const Vec3 rest = All<GarbageRaycast>().at(0)->Object().Position();
  Play("quit\nlaunch Gameplay\nwait 2");
  const Ref<GarbageRaycast> piece = All<GarbageRaycast>().at(0);
  EXPECT_LT(glm::distance(piece->Object().Position(), rest), 0.5f);

  piece->pickUp = true;
  Play("walk Broom_7\ntouch Broom_7\nwait 0.5\ntouch garbage_*\nwait 1.5");
  EXPECT_TRUE(piece->IsShown());
  piece->pickUp = false;
  Play("touch garbage_*\nwait 1.5");
  EXPECT_FALSE(piece->IsShown());
}

TEST_F(IncidentsTest, AFireTakesMoreChargesTheLongerItHasBurnt) {
  for (const auto& [seconds, charges] : {std::pair{5, 2}, {20, 3}, {50, 5}}) {
    Start("pref FireStorage_0 7");
    Play(fmt::format("walk Extinguisher\ntouch Extinguisher\nactivate Fire\nwait {}", seconds));
    Play("aim Fire\npress Hand");
    ASSERT_TRUE(StepUntil([] { return All<DestroyFire>().empty(); }, 22));
    // Killing and relaunching before the check makes the charges come from the save: after 20
    // seconds of burning, 7 - 3 = 4 are left.
    Play("wait 4\nrelease\nkill\nlaunch Gameplay");
    EXPECT_EQ(All<FireExitinguisherRaycast>().at(0)->Charges(), 7 - charges) << seconds;
    Kill();
  }
}

TEST_F(IncidentsTest, BuyingAnExtinguisherGivesAFullOneAndAFireWithoutShelvesJustEnds) {
  Start("pref FireStorage_0 0");
  // With no shelves the fire has nothing to burn, and must still end within 62 seconds.
  MarketManager::Instance()->shelves.clear();
  Play("activate Fire\ntap FireOffer/Buy");
  // The extinguisher costs 10 of the 30 mcoin.
  EXPECT_EQ(Mcoin(), Json(20));
  EXPECT_EQ(Preferences().GetInt("FireExitingAmount"), 1);
  EXPECT_EQ(All<FireExitinguisherRaycast>().at(0)->Charges(), 7);
  EXPECT_TRUE(StepUntil([] { return All<DestroyFire>().empty(); }, 62));
}

}  // namespace
}  // namespace dunholt
