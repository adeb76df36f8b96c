// The cafe upstairs: its guests from the door to a table and out, and trips up and down that leave
// nothing behind.
#include <map>
#include <typeinfo>

#include "cafe/cakes/db_cake.h"
#include "cafe/cakes/tray.h"
#include "cafe/drinks/beverage_machine.h"
#include "cafe/guests/npc_behaviour.h"
#include "cafe/guests/npc_states.h"
#include "cafe/shelves/floor2_shelf.h"
#include "cafe/shelves/shelves_manager.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class CafeTest : public GameTest {
 protected:
  void GoUpstairs() { Play("tap Menu\ntap Upstairs\nuntil Downstairs 20"); }
  void GoDownstairs() { Play("tap Downstairs\nuntil Menu 20"); }
  // Play answers with an array; the script has one command, so its answer is the first entry.
  Json Measure() { return Play("stats").at(0); }
};

TEST_F(CafeTest, GuestsTakeACakeSitDownAndLeave) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  GoUpstairs();
  const std::vector<Ref<NPCBehaviour>> guests =
      Scenes::FindFirst<TestProcess>()->Object().GetAllInChildren<NPCBehaviour>();
  // With no guests, the wait below for all of them to be gone would succeed at once and prove
  // nothing.
  ASSERT_FALSE(guests.empty());
  std::map<const NPCBehaviour*, std::vector<std::string>> visits;
  for (const Ref<NPCBehaviour>& guest : guests) {
    // The inner `guest` is bound to the object itself, not to the loop's Ref, which is gone when
    // the event fires later. States are stored by type name, because the state object is only
    // passed in by reference.
    guest->OnStateChanged.Subscribe(*guest, [&visits, &guest = *guest](NPC_State& state, auto) {
      visits[&guest].push_back(typeid(state).name());
    });
  }
  // Nothing in play sends them on their way.
  StepSeconds(5);
  EXPECT_TRUE(visits.empty());

  Scenes::FindFirst<TestProcess>()->StartProcess();
  // Guests are switched off once they are out, so the visit is over when none is active. Reaching
  // the limit of 600 ends the test here.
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
    // A guest may leave without ever sitting down, so the seats are only counted, and one is
    // enough.
    seated += visited(*guest, typeid(NPC_ConsumeItemState));
  }
  EXPECT_GT(seated, 0);

  // What the guests took has freed its places, so every section can be filled again.
  int taken = 0;
  for (const Ref<ShelfSection>& section : Scenes::Root().GetAllInChildren<ShelfSection>()) {
    // Each place has its own flag beside the section's count. If a taken cake left its flag set,
    // the place would look occupied and could not be filled again.
    const int marked = static_cast<int>(std::ranges::count_if(
        section->positions, [](const Ref<SpotPlaceProduct>& spot) { return spot->isHaveProduct; }));
    EXPECT_EQ(marked, section->ItemCount()) << section->Object().Path();
    taken += static_cast<int>(section->positions.size()) - section->ItemCount();
  }
  // If nothing had been taken, the comparison of flags and counts would say nothing about freed
  // places.
  EXPECT_GT(taken, 0);
}

// A section takes one kind at a time, and a guest takes no more than it holds.
TEST_F(CafeTest, ASectionHoldsOneKindAndGivesNoMoreThanItHas) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  GoUpstairs();
  const std::vector<Ref<TrayFillProduct>> trays =
      Scenes::Root().GetAllInChildren<TrayFillProduct>();
  ASSERT_GE(trays.size(), 2);
  // Copies, because a cake that is accepted leaves its tray's list, and the test still needs it
  // afterwards.
  const Cakes first = trays[0]->cakeProducts, second = trays[1]->cakeProducts;
  ASSERT_TRUE(first.size() >= 2 && !second.empty());
  ASSERT_NE(first[0]->Object().name, second[0]->Object().name);
  Ref<ShelfSection> section;
  // Only an empty section will do: one that holds cakes already is bound to their kind.
  for (const Ref<ShelfSection>& candidate : Scenes::Root().GetAllInChildren<ShelfSection>()) {
    if (!section && candidate->ItemCount() == 0) section = candidate;
  }
  ASSERT_TRUE(section);

  ShelvesManager& shelves = *ShelvesManager::Instance();
  Tracked listener;
  int landed = 0, emptied = 0;
  std::vector<Items> removals;
  shelves.OnItemAddToShelf.Subscribe(listener, [&](Floor2Shelf&, ItemData&) { ++landed; });
  shelves.OnItemRemoveFromShelf.Subscribe(
      listener, [&](Floor2Shelf&, const Items& items) { removals.push_back(items); });
  shelves.OnShelfEmpty.Subscribe(listener, [&](Floor2Shelf&) { ++emptied; });
  const auto offer = [&](const Ref<CakeProduct>& cake) {
    return section->TryAddItem(*cake->Get<ItemData>(), *cake);
  };

  EXPECT_TRUE(offer(first[0]));
  EXPECT_FALSE(offer(second[0]));
  EXPECT_TRUE(offer(first[1]));
  EXPECT_EQ(section->ItemCount(), 2);
  EXPECT_FALSE(section->HasItem(*second[0]->Get<ItemData>()));
  EXPECT_EQ(std::ranges::count(trays[0]->cakeProducts, first[0]), 0);
  EXPECT_EQ(std::ranges::count(trays[1]->cakeProducts, second[0]), 1) << "the refused one stays";
  EXPECT_EQ(landed, 0) << "they are still on their way";
  // The cakes count as held as soon as they are accepted, but they are announced only when their
  // flight ends, within this second.
  StepSeconds(1);
  EXPECT_EQ(landed, 2);

  // Asking for 3 where 2 are held gives the 2 rather than nothing.
  EXPECT_EQ(section->TakeItem(3).size(), 2);
  ASSERT_EQ(removals.size(), 2);
  // There is one event for each cake, and each carries what has been taken so far: the first has
  // only its first place filled, the second has both.
  EXPECT_TRUE(removals[0].at(0) && !removals[0].at(1));
  EXPECT_TRUE(removals[1].at(0) && removals[1].at(1));
  EXPECT_EQ(emptied, 1);
  // Taking from an empty section gives an empty result and must not announce the emptying a second
  // time.
  EXPECT_TRUE(section->TakeItem(1).empty());
  EXPECT_EQ(emptied, 1);
}

// A guest may take a cake while it is still flying onto the section, or give up a wish it no
// longer has.
TEST_F(CafeTest, ACakeTakenOnItsWayNeverLandsAndAGuestWithoutWishesLeaves) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  GoUpstairs();
  const Cakes cakes = Scenes::Root().GetAllInChildren<TrayFillProduct>().at(0)->cakeProducts;
  ASSERT_FALSE(cakes.empty());
  Ref<ShelfSection> section;
  for (const Ref<ShelfSection>& candidate : Scenes::Root().GetAllInChildren<ShelfSection>()) {
    if (!section && candidate->ItemCount() == 0) section = candidate;
  }
  ASSERT_TRUE(section);
  Tracked listener;
  int landed = 0;
  ShelvesManager::Instance()->OnItemAddToShelf.Subscribe(
      listener, [&](Floor2Shelf&, ItemData&) { ++landed; });
  ASSERT_TRUE(section->TryAddItem(*cakes[0]->Get<ItemData>(), *cakes[0]));
  // No frame passes between adding and taking, so the cake is certainly still in flight. Its
  // landing must then be called off, or listeners would hear of a cake that is no longer there.
  EXPECT_EQ(section->TakeItem(1).size(), 1);
  StepSeconds(1);
  EXPECT_EQ(landed, 0);

  NPCBehaviour& guest = *Scenes::FindFirst<TestProcess>()->Object().GetInChildren<NPCBehaviour>();
  std::string entered;
  guest.OnStateChanged.Subscribe(listener,
                                 [&](NPC_State& state, auto) { entered = typeid(state).name(); });
  // With no wishes left, the search for the next item has nothing to look for and must send the
  // guest out. `entered` keeps only the latest state.
  guest.Targets.Clear();
  guest.FindNextItem(*cakes[0]->Get<ItemData>());
  EXPECT_EQ(entered, typeid(NPC_LeaveState).name());
}

// The error names the key and the size of the catalogue, run together as the lookup writes them.
TEST_F(CafeTest, AnUnknownCakeIsLoggedAndTheFirstStandsIn) {
  const DB_Cake& catalogue = ConfigExtension::GetDBCake();
  EXPECT_EQ(catalogue.GetModel(1).name, "Doughnut");
  AllowError(fmt::format("Cant Find Item DB_Cake_Model: 999Length: {}", catalogue.Count()));
  EXPECT_EQ(catalogue.GetModel(999).name, "Cupcake");
}

TEST_F(CafeTest, TheDrinksMachineNeedsMoreFuelThanOneUseAndHoldsOneDrink) {
  Play("launch Floor2");
  BeverageMachine& machine = *Scenes::FindFirst<BeverageMachine>();
  BeverageMachineManager& machines = *BeverageMachineManager::Instance();
  // The test relies on the order of the fuels: beans first, milk last.
  BeverageMachineFuel& beans = machine.fuels.front();
  BeverageMachineFuel& milk = machine.fuels.back();
  machine.Initialize();

  std::vector<std::string> missing;
  beans.Initialize(5);
  milk.Initialize(50);
  EXPECT_FALSE(machine.CanOperate(missing));
  EXPECT_EQ(missing, std::vector<std::string>{beans.fuelKey});
  // Exactly one use is not enough; the level has to be above the cost. One more unit, as in the
  // next lines, is.
  beans.Initialize(beans.costPerUse);
  EXPECT_FALSE(machine.TryStartOperate());
  beans.Initialize(beans.costPerUse + 1);
  // `missing` still held the beans from the earlier call, so finding it empty shows that
  // CanOperate clears the list before filling it.
  EXPECT_TRUE(machine.CanOperate(missing) && missing.empty());

  // A use costs 10, so 25 leaves 15. A level of 4 stops at 0 and does not go negative.
  for (const auto& [level, left] : {std::pair{4, 0}, {0, 0}, {25, 15}}) {
    beans.Initialize(level);
    beans.Consume();
    EXPECT_EQ(beans.CurrentFuel.Value(), left) << level;
  }

  int added = 0, generated = 0, removed = 0;
  machines.OnMachineAdd.Subscribe(machine, [&](BeverageMachine&) { ++added; });
  machines.OnItemGenerated.Subscribe(machine, [&](BeverageMachine&) { ++generated; });
  machines.OnItemRemoved.Subscribe(machine, [&](BeverageMachine&) { ++removed; });
  machine.Place(kZero);
  // Placing the machine again moves it at most; it must not be added a second time.
  machine.Place(kZero);
  EXPECT_EQ(added, 1);

  beans.Refuel();
  EXPECT_TRUE(machine.TryStartOperate());
  machine.StartRoutine(machine.OperateProcess());
  EXPECT_EQ(machine.CurrentState.Value(), BeverageMachineState::Operating);
  StepSeconds(1.1);
  EXPECT_EQ(machine.CurrentState.Value(), BeverageMachineState::Waiting);
  // Generation is announced twice, once for each of the two starts above, yet there is just one
  // drink: a single TakeItem empties the machine.
  EXPECT_EQ(generated, 2);
  // A finished drink blocks the next start until it is taken, however much fuel there is.
  EXPECT_FALSE(machine.TryStartOperate());
  machine.TakeItem();
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(!machine.HasItem.Value() && machine.TryStartOperate());
}

TEST_F(CafeTest, TwentyTripsUpAndDownLeaveNothingBehind) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  std::vector<Json> measured;
  for (int trip = 0; trip < 20; ++trip) {
    GoUpstairs();
    GoDownstairs();
    // Measured back in the shop after each round trip, so the figures describe the same scene.
    measured.push_back(Measure());
  }
  // The first trips also bring what comes once in a while: the first picture, the ad banner.
  const Json& settled = measured.at(9);
  // Index 9 is the tenth trip. The ten trips after it must not add a single object, so the count
  // is compared exactly, while memory below gets some slack.
  EXPECT_EQ(measured.back()["objects"], settled["objects"]);
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer holds freed memory back to catch late uses, so only a plain build can
  // weigh what the trips leave.
  EXPECT_LT(measured.back()["rss_mb"].AsFloat() - settled["rss_mb"].AsFloat(), 4);
#endif
}

}  // namespace
}  // namespace dunholt
