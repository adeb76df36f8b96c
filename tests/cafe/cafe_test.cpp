// The cafe upstairs: its guests from the door to a table and out, and trips up and down that leave
// nothing behind.
#include <map>
#include <typeinfo>

#include "cafe/guests/npc_behaviour.h"
#include "cafe/guests/npc_states.h"
#include "cafe/shelves/floor2_shelf.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class CafeTest : public GameTest {
 protected:
  void GoUpstairs() { Play("tap Menu\ntap Upstairs\nuntil Downstairs 20"); }
  void GoDownstairs() { Play("tap Downstairs\nuntil Menu 20"); }
  Json Measure() { return Play("stats").at(0); }
};

TEST_F(CafeTest, GuestsTakeACakeSitDownAndLeave) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  GoUpstairs();
  const std::vector<Ref<NPCBehaviour>> guests =
      Scenes::FindFirst<TestProcess>()->Object().GetAllInChildren<NPCBehaviour>();
  ASSERT_FALSE(guests.empty());
  std::map<const NPCBehaviour*, std::vector<std::string>> visits;
  for (const Ref<NPCBehaviour>& guest : guests) {
    guest->OnStateChanged.Subscribe(*guest, [&visits, &guest = *guest](NPC_State& state, auto) {
      visits[&guest].push_back(typeid(state).name());
    });
  }
  // Nothing in play sends them on their way.
  StepSeconds(5);
  EXPECT_TRUE(visits.empty());

  Scenes::FindFirst<TestProcess>()->StartProcess();
  ASSERT_TRUE(StepUntil(
      [&] {
        return std::ranges::none_of(
            guests, [](const Ref<NPCBehaviour>& guest) { return guest->Object().IsActiveSelf(); });
      },
      600));
  const auto visited = [&](const NPCBehaviour& guest, const std::type_info& kind) {
    return std::ranges::count(visits[&guest], std::string(kind.name())) > 0;
  };
  int seated = 0;
  for (const Ref<NPCBehaviour>& guest : guests) {
    EXPECT_TRUE(visited(*guest, typeid(NPC_EntryState)));
    EXPECT_EQ(visits[&*guest].back(), typeid(NPC_LeaveState).name());
    seated += visited(*guest, typeid(NPC_ConsumeItemState));
  }
  EXPECT_GT(seated, 0);

  // What the guests took has freed its places, so every section can be filled again.
  int taken = 0;
  for (const Ref<ShelfSection>& section : Scenes::Root().GetAllInChildren<ShelfSection>()) {
    const int marked = static_cast<int>(std::ranges::count_if(
        section->positions, [](const Ref<SpotPlaceProduct>& spot) { return spot->isHaveProduct; }));
    EXPECT_EQ(marked, section->ItemCount()) << section->Object().Path();
    taken += static_cast<int>(section->positions.size()) - section->ItemCount();
  }
  EXPECT_GT(taken, 0);
}

TEST_F(CafeTest, TwentyTripsUpAndDownLeaveNothingBehind) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  std::vector<Json> measured;
  for (int trip = 0; trip < 20; ++trip) {
    GoUpstairs();
    GoDownstairs();
    measured.push_back(Measure());
  }
  // The first trips also bring what comes once in a while: the first picture, the ad banner.
  const Json& settled = measured.at(9);
  EXPECT_EQ(measured.back()["objects"], settled["objects"]);
  EXPECT_LT(measured.back()["rss_mb"].AsFloat() - settled["rss_mb"].AsFloat(), 4);
}

}  // namespace
}  // namespace dunholt
