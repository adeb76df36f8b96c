// Customers in the real store: coming, shopping, queueing and leaving, and what could strand them.
#include <fmt/core.h>

#include <map>
#include <set>

#include "building/decor/decor_object.h"
#include "content/scenes/store_plan.h"
#include "customers/checkout/cash_counter_manager.h"
#include "customers/navigation/graph.h"
#include "customers/npc/animation_character.h"
#include "customers/npc/noti_market_no_product.h"
#include "customers/npc/npc_config.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "staff/litter/garbage.h"
#include "stock/placement/restored_spot.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using enum AnimationClipCharacter;

// In the save these stand on Big_Shelf_1 and also on Small_Shelf_4, which lets tests check which
// of two shelves is chosen.
constexpr int kCornFlakes = 3;
constexpr int kIceCream = 9;
// No shelf in the save holds it, so EmptyShelvesBut(kNotOnSale) clears them all.
constexpr int kNotOnSale = 5;

// Goes wherever it is told, without moving.
struct StillShopper : Component, IShopper {
  Ref<SceneObject> target;

  Ref<SceneObject> GetTarget() const override { return target; }
  // Only records the point. Tests move the shopper themselves, so they decide whether and when it
  // arrives.
  void GoToShelf(SceneObject& point) override { target = point; }
};

class CustomerVisitTest : public GameTest {
 protected:
  void Start(const std::string& edits = "") {
    Play("load tests/saves/stocked_two_counters.json\n" + edits + "\nlaunch Gameplay\nwait 2");
  }
  static MarketManager& Market() { return *MarketManager::Instance(); }
  static NpcManager& Spawner() { return *NpcManager::Instance(); }
  static DayGameplayPrefs& Day() { return DataManager::Instance()->DayGameplayPrefs(); }
  static AnimationClipCharacter Clip(const NpcConfig& npc) {
    return npc.GetInChildren<AnimationCharacterBase>()->currrentAnimationClip;
  }
  static void SetOpen(bool open) {
    // The flag is set before the event is raised, so a listener that reads the save sees the same
    // state it is told about.
    Day().open = open;
    GamePlayEvent::OpenOrCloseMarket.Raise(open);
  }
  // Lets sales be completed without a player at the counter. Tests that want customers to stay
  // queued leave this out.
  static void StaffTheCounters() {
    for (const auto& counter : Market().cashCounters) counter->SetNpcPayment(true);
  }
  static void EmptyShelvesBut(int idProduct) {
    for (const auto& area : Market().GetAllInChildren<AreaStorage>()) {
      // The inner loop works through the call itself: each one takes products out of the area,
      // until it has none to return.
      if (area->shelfCompartment->idProduct == idProduct) continue;
      while (area->GetProductsInRow()) continue;
    }
  }

  // Nobody follows.
  NpcConfig& LetOneIn() {
    // The limit is set to one more than are present, so with 2 inside it becomes 3. Once that many
    // are there it drops to 0, which stops further arrivals without sending anyone away.
    SetOpen(true);
    Spawner().SetMaxNpc(0, 0, true, std::ssize(Spawner().NpcConfigs()) + 1);
    // An ASSERT cannot be used in a function that returns a value, so a failure here is noted and
    // the test runs on.
    EXPECT_TRUE(
        StepUntil([] { return std::ssize(Spawner().NpcConfigs()) == Spawner().MaxNpc(); }, 15));
    Spawner().SetMaxNpc(0, 0, true, 0);
    StepFrames(3);
    // The newcomer is taken to be the last in the list. Callers keep the reference even after the
    // customer has left, to ask whether it is still shown.
    return *Spawner().NpcConfigs().at(Spawner().NpcConfigs().size() - 1);
  }
  StillShopper& SendFor(int idProduct) {
    auto& shopper = Scenes::Root().AddChild("Shopper", {0, 0, 3}).Add<StillShopper>();
    // The market answers through GoToShelf, so the shopper's target holds the outcome once this
    // returns.
    Market().StartBuy(shopper.Object(), idProduct);
    return shopper;
  }
  static std::string ShelfOf(const StillShopper& shopper) {
    // A target with no shelf above it, such as the waiting point, reads as "none". The target
    // itself must have been set, as SendFor leaves it.
    const auto shelf = shopper.target->GetInParents<ShelfInMarketManager>();
    return shelf ? shelf->Object().name : "none";
  }
};

TEST(CustomerRulesTest, ListOrderReachAndLitterLimit) {
  // From 3, 8, 5, 2: draw 0 puts the odd numbers first and draw 1 the even ones, each group
  // ascending; draw 2 sorts the whole list.
  const std::vector<int> sorted[] = {{3, 5, 2, 8}, {2, 8, 3, 5}, {2, 3, 5, 8}};
  for (int draw = 0; draw < 3; ++draw) {
    // Made anew for each draw, because CustomSort changes the list in place.
    std::vector<int> list{3, 8, 5, 2};
    CustomSort(list, draw);
    EXPECT_EQ(list, sorted[draw]);
  }
  // Row 5 is 1 modulo 4 and row 11 is 3, which choose the middle and the bottom reach. With the
  // flag set, the fridge reach is given instead.
  EXPECT_EQ(PickClip(5, false), Pick_Mid_1);
  EXPECT_EQ(PickClip(11, false), Pick_Bottom);
  EXPECT_EQ(PickClip(0, true), Pick_Low_Fridge);
  for (const auto& [level, limit] :
       std::map<int, int>{{4, 0}, {5, 20}, {19, 20}, {20, 25}, {47, 35}}) {
    // The levels sit on the edges: 4 and 5 around the first litter, 19 and 20 around the first
    // rise of the limit.
    EXPECT_EQ(GarbageLimit(level), limit) << level;
  }
}

// Every shelf but a freezer, a fruit stand too, is reached into by the row modulo four.
TEST_F(CustomerVisitTest, TheReachForARowIsTheSameAtEveryKindOfShelfButAFreezer) {
  Start();
  std::map<TypeContain, std::vector<AnimationClipCharacter>> reaches;
  for (const Ref<Shelf>& shelf : ShelfManager::Instance()->shelfInMarket) {
    // One shelf of each type is enough, and a second would add its rows to the same list and spoil
    // the comparison.
    if (reaches.contains(shelf->shelfType)) continue;
    const CustomerPointBuy& point = *shelf->GetInChildren<CustomerPointBuy>();
    for (const int row : {0, 1, 2, 3, 6}) reaches[shelf->shelfType].push_back(point.ReachFor(row));
  }
  // Row 6 is 2 modulo 4, so the last entry repeats the one for row 2.
  const std::vector byRow{Pick_High, Pick_Mid_1, Pick_Mid_Low, Pick_Bottom, Pick_Mid_Low};
  // at() throws if the save has no shelf of that type, so a missing type cannot pass unnoticed.
  EXPECT_EQ(reaches.at(TypeContain::Shelf), byRow);
  EXPECT_EQ(reaches.at(TypeContain::Fruit_Shelf), byRow);
  EXPECT_EQ(reaches.at(TypeContain::Freezer), std::vector(5, Pick_Low_Fridge));
}

TEST_F(CustomerVisitTest, OnlyTheFirstShelfWithAProductSellsItAndItsPointsAlwaysComeFree) {
  Start();
  EXPECT_EQ(ShelfOf(SendFor(kNotOnSale)), "none");
  // These three take all the places at Big_Shelf_1, and each gives its place up in a different way
  // below.
  StillShopper& distracted = SendFor(kCornFlakes);
  StillShopper& pooled = SendFor(kCornFlakes);
  StillShopper& served = SendFor(kCornFlakes);
  StepSeconds(1);
  EXPECT_EQ(ShelfOf(served), "Big_Shelf_1");
  // Small_Shelf_4 sells the same product, but a fourth shopper is not sent on to it while the
  // first shelf is merely full.
  EXPECT_EQ(ShelfOf(SendFor(kCornFlakes)), "none");

  // One is sent elsewhere, one is switched off on the way, and one arrives and then leaves. The
  // pauses between the moves let its arrival be noticed before it is gone again.
  distracted.target = Market().GetWaitingPoint();
  pooled.Off();
  served.Object().SetPosition(served.target->Position());
  StepSeconds(0.3);
  served.Object().SetPosition(kZero);
  StepSeconds(0.3);
  // Three more find room only if all three places came free; a single one still held would turn
  // the last shopper away.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ShelfOf(SendFor(kCornFlakes)), "Big_Shelf_1");
}

TEST_F(CustomerVisitTest, AShelfThatBurnsDownIsForgottenEvenByWhoeverWasWalkingToIt) {
  Start();
  // With a single product left, the customer can only be heading for corn flakes when the shelf is
  // destroyed.
  EmptyShelvesBut(kCornFlakes);
  NpcConfig& npc = LetOneIn();
  ASSERT_TRUE(StepUntil([&] { return npc.stateNpcInMarket == StateNpcInMarket::buy; }, 40));
  Scenes::Find("Big_Shelf_1")->Destroy();
  StepFrames();
  EXPECT_EQ(ShelfOf(SendFor(kCornFlakes)), "Small_Shelf_4");
  EXPECT_FALSE(Market().CheckMarketEmpty());
  // Either end will do: going to pay, or giving up. Despite its name, IsFinished() is true during
  // a visit and turns false when it is over, and other tests here wait on it in the same way.
  EXPECT_TRUE(StepUntil([&] { return npc.isPayment || !npc.IsFinished(); }, 40));
}

TEST_F(CustomerVisitTest, NobodyKeepsWalkingToAShelfThatWasSoldOutOfReach) {
  Start();
  EmptyShelvesBut(kIceCream);
  NpcConfig& npc = LetOneIn();
  ASSERT_TRUE(StepUntil([&] { return npc.stateNpcInMarket == StateNpcInMarket::buy; }, 40));
  SceneObject& freezer = *Scenes::Find("Small_Freezer_3");
  // Moved first and removed after, while the customer is on its way, so its destination is out of
  // reach at the moment the shelf is forgotten.
  freezer.SetPosition({12, 0, -5});
  Market().RemoveShelf(*freezer.Get<ShelfInMarketManager>());
  freezer.Off();
  EXPECT_TRUE(StepUntil([&] { return !npc.IsFinished(); }, 40));
}

TEST_F(CustomerVisitTest, AFirstStoreFullOfCustomersHoldsNobodyTwice) {
  Start();
  SetOpen(true);
  ASSERT_TRUE(StepUntil([] { return Spawner().NpcConfigs().size() == 10; }, 200));
  std::set<std::string> people;
  // A set keeps each name once, so fewer than ten would mean that one person was in the store
  // twice.
  for (const auto& npc : Spawner().NpcConfigs()) people.insert(npc->Object().name);
  EXPECT_EQ(people.size(), 10u);
}

TEST_F(CustomerVisitTest, TheLessonBringsThreeBasketsAndAClosedDoorTurnsPeopleBack) {
  Start(R"(set /tutorialPrefs {"showStory":true,"moveCam":true,"move":true,"setUpPrice":true}
           set /userPrefs/level 1)");
  // Opening, closing and opening again at once must not start a second stream of customers: only
  // one may have come two seconds later.
  SetOpen(true);
  SetOpen(false);
  SetOpen(true);
  StepSeconds(2);
  ASSERT_EQ(Spawner().NpcConfigs().size(), 1u);
  NpcConfig& turnedBack = *Spawner().NpcConfigs()[0];
  SetOpen(false);
  // The wait is meant to run its full length: at no moment may the customer who was turned back
  // count as being in the store.
  EXPECT_FALSE(StepUntil([] { return !Market().marketEmptyCustomer; }, 35));
  EXPECT_FALSE(turnedBack.IsShown());
  EXPECT_TRUE(Spawner().NpcConfigs().empty());

  SetOpen(true);
  StepSeconds(70);
  std::vector<int> baskets;
  for (const auto& npc : Spawner().NpcConfigs()) baskets.push_back(npc->sizeTut);
  // The sizes begin at 1 although somebody had come before, so the customer turned back has not
  // used up a basket of the lesson.
  EXPECT_EQ(baskets, (std::vector{1, 3, 2}));
}

TEST_F(CustomerVisitTest, BareShelvesDrawARemarkAndNobodyStays) {
  Start();
  EmptyShelvesBut(kNotOnSale);
  SetOpen(true);
  ASSERT_TRUE(StepUntil([] { return bool(Spawner().GetInChildren<NotiMarketNoProduct>()); }, 120));
  // Closed as soon as the remark appears, so no newcomers keep the next wait from ending.
  SetOpen(false);
  EXPECT_TRUE(StepUntil([] { return !Spawner().GetInChildren<NpcConfig>(); }, 80));
  EXPECT_TRUE(Market().marketEmptyCustomer);
  EXPECT_EQ(Day().happyGuest, 0);
}

TEST_F(CustomerVisitTest, TheWatchdogEndsAHopelessPickForGood) {
  // The day has had all its thieves.
  Start("set /userPrefs/level 30\nset /dayGameplayPrefs/cntLifting 10");
  EmptyShelvesBut(kIceCream);
  NpcConfig& npc = LetOneIn();
  // Waits until the customer is already reaching into the freezer, as the freezer must vanish in
  // the middle of a pick and not on the way to it.
  ASSERT_TRUE(StepUntil([&] { return Clip(npc) == Pick_Low_Fridge; }, 60));
  // Walled in, in the part of the shop that has not been bought.
  SceneObject& freezer = *Scenes::Find("Small_Freezer_3");
  const Vec3 home = freezer.Position();
  freezer.SetPosition({12, 0, -5});
  // The two waits bracket the watchdog: nothing may happen for 195, and then the customer must be
  // unloading at a counter within 60 more.
  EXPECT_FALSE(StepUntil([&] { return bool(npc.GetCashCounterManager()); }, 195));
  ASSERT_TRUE(StepUntil([&] { return npc.LoadProductToConveyor(); }, 60));

  // With the freezer back in place, a pick that had only been paused could go on. The customer
  // must keep its target, and the stock must stay as it is.
  freezer.SetPosition(home);
  const Ref<SceneObject> spot = npc.GetTarget();
  EXPECT_FALSE(StepUntil([&] { return npc.GetTarget() != spot; }, 20));
  EXPECT_EQ(Saved("/shelfContainerPrefs/values/2/_compartments/0/_productQuantity"), Json(7));
}

TEST_F(CustomerVisitTest, ShoppersLitterOnlyFromLevelFive) {
  for (const int level : {4, 5}) {
    Start(fmt::format("set /userPrefs/level {}\nset /dayGameplayPrefs/cntLifting 10", level));
    NpcConfig& npc = LetOneIn();
    ASSERT_TRUE(StepUntil([&] { return npc.IsFinished(); }, 40));
    // Asked for directly, so the result depends on the level and not on whether this customer
    // happens to litter.
    Spawner().SpawnGarbage(npc);
    StepSeconds(30);
    const auto litter = Scenes::Root().GetAllInChildren<GarbageRaycast>();
    // Level 4 must leave nothing and level 5 something, so the loop over the pieces has work only
    // in the second round.
    EXPECT_EQ(litter.empty(), level < 5) << level;
    for (const auto& piece : litter) {
      EXPECT_LT(CalculateDistanceXZ(piece->Object(), npc.Object().Position()), 4.f);
    }
    // Each level needs a game of its own, as Start loads the save afresh.
    Quit();
  }
}

TEST_F(CustomerVisitTest, FurnitureOnAWaypointStrandsNobody) {
  Start();
  StaffTheCounters();
  // The box is 1 high and its centre lies at 0.5, so it stands on the floor. The mesh is rebuilt
  // only after it is in place, or the paths would not know of it.
  SceneObject& block = Graph::Instance()->StoreNode()->AddChild("Block", {0, 0.5f, -0.3f});
  block.Add<BoxCollider>(Vec3{1.2f, 1, 1.2f});
  GamePlayEvent::BuildNavMesh.Raise();
  NpcConfig& npc = LetOneIn();
  EXPECT_TRUE(StepUntil([&] { return !npc.IsShown(); }, 150));
  // Leaving is not enough, since a customer who gives up leaves too. Being counted as happy shows
  // that it got past the block and was served.
  EXPECT_EQ(Day().happyGuest, 1);
}

TEST_F(CustomerVisitTest, ACounterOnTheMoveGetsNoCustomersAndUpsetsNoOtherQueue) {
  Start();
  // A copy, so the two indices go on meaning the same counters whatever happens to the market's
  // own list during the move.
  const auto counters = Market().cashCounters;
  counters[0]->Get<ShelfMovement>()->OnStartMovement(false);
  NpcConfig& npc = LetOneIn();
  ASSERT_TRUE(StepUntil([&] { return npc.isWaitingForPayment; }, 90));
  EXPECT_EQ(npc.GetCashCounterManager(), counters[1]);

  // Putting down a counter is announced to all of them. The customer waits at the other one and
  // must neither lose its turn nor be moved from its place, which the 2 cm below check.
  GamePlayEvent::EnterPutDownCashier.Raise();
  ASSERT_TRUE(StepUntil([&] { return npc.LoadProductToConveyor(); }, 20));
  StepSeconds(1);
  EXPECT_LT(CalculateDistanceXZ(npc.Object(), npc.posWaitingForPayment->Position()), 0.02f);
}

TEST_F(CustomerVisitTest, TheHeadOfAQueueDoesNotUnloadFromAcrossTheRoom) {
  Start();
  NpcConfig& npc = LetOneIn();
  ASSERT_TRUE(StepUntil([&] { return npc.isWaitingForPayment; }, 90));
  // Far from the counter, but still first in its queue.
  npc.Object().SetPosition({-3, 0, -8});
  // As the second in line does when it gets there first.
  npc.GetCashCounterManager()->LoadProductsToCashier();
  // Two checks in one: nothing is unloaded from afar, and then, once the customer has had time to
  // walk back, the unloading does happen.
  EXPECT_FALSE(StepUntil([&] { return npc.LoadProductToConveyor(); }, 2));
  EXPECT_TRUE(StepUntil([&] { return npc.LoadProductToConveyor(); }, 15));
}

TEST_F(CustomerVisitTest, NothingBetweenPayingAndLeavingLosesOrRepeatsASale) {
  Start();
  StaffTheCounters();
  for (const bool paysCash : {true, false}) {
    const int servedBefore = Day().happyGuest;
    const float incomeBefore = Day().income;
    NpcConfig& npc = LetOneIn();
    ASSERT_TRUE(StepUntil([&] { return npc.isWaitingForPayment; }, 90));
    // Chosen while the customer is still waiting, before it pays, so both ways are covered without
    // depending on the draw.
    npc.isGivingCash = paysCash;
    ASSERT_TRUE(
        StepUntil([&] { return npc.stateNpcInMarket == StateNpcInMarket::after_exit_market; }, 40));
    // Both calls are made while the customer is already between paying and leaving. Neither may
    // drop the sale or book it twice, so the count has to rise by exactly one.
    Spawner().ContinueMarket();
    npc.OnExitMarket();

    ASSERT_TRUE(StepUntil([&] { return !npc.IsFinished(); }, 4));
    EXPECT_EQ(Day().happyGuest, servedBefore + 1);
    EXPECT_GT(Day().income, incomeBefore);
    EXPECT_TRUE(npc.GetInChildren<BagBuyComplete>());
    ASSERT_TRUE(StepUntil([&] { return !npc.IsShown(); }, 60));
    // Having walked more than 10 to one side shows that the customer left along the street and did
    // not vanish at the door.
    EXPECT_GT(std::abs(npc.Object().Position().x), 10);
  }
}

TEST_F(CustomerVisitTest, AFullStoreServesEveryoneAndNobodyJumpsTheFurniture) {
  Start("set /userPrefs/level 4");
  SetOpen(true);
  EXPECT_EQ(Spawner().MaxNpc(), 10);
  Spawner().SetMaxNpc(0, 0, true, 16);

  std::map<const NpcConfig*, Vec3> lastSeen;
  float longestStep = 0;
  // Keeps the longest distance any customer covered between two checks. The map is replaced each
  // time, so someone who has gone is forgotten and is not measured from an old place on coming
  // back.
  const auto watch = [&] {
    std::map<const NpcConfig*, Vec3> seen;
    for (const auto& npc : Spawner().NpcConfigs()) {
      const Vec3 at = seen[&*npc] = npc->Object().Position();
      if (!lastSeen.contains(&*npc)) continue;
      longestStep = std::max(longestStep, glm::distance(at, lastSeen[&*npc]));
    }
    lastSeen = seen;
  };
  // The comma runs watch at every check and then gives the comparison as the condition.
  ASSERT_TRUE(StepUntil([&] { return watch(), Spawner().NpcConfigs().size() == 16; }, 400));
  Spawner().StopGenNpc();
  StepSeconds(60);
  // Nobody was watched during the 60 seconds, and without this the whole walk of that time would
  // count as one step.
  lastSeen.clear();
  StaffTheCounters();
  for (const auto& counter : Market().cashCounters) counter->CheckNPCPayment();
  EXPECT_TRUE(StepUntil([&] { return watch(), Spawner().NpcConfigs().empty(); }, 240));
  EXPECT_TRUE(Market().marketEmptyCustomer);
  EXPECT_GE(Day().happyGuest, 16);
  // Walking covers little ground between two checks, so a longer step means that someone was
  // shifted past an obstacle.
  EXPECT_LT(longestStep, 0.1f);
}

// Placement keeps the floor before a shelf free, and a customer must fit there wherever it stands.
TEST_F(CustomerVisitTest, EveryShelfRightUpAgainstAWallCanBeReachedAtEachOfItsPoints) {
  Start();
  // Points on the inner faces of the front wall and of the wall before section 2.
  const plan::Spot walls[] = {{{-2.3f, 0, plan::kFirstRoom.max.y}, plan::kToStreet},
                              {{plan::kFirstRoom.max.x, 0, -5}, plan::kToEast}};
  const Vec3 waiting = Market().GetWaitingPoint().Position();
  for (const ShelfStat& stat : ProductContainer::Shipped().shelfContainer) {
    if (!IsSalesShelf(stat.shelfType)) continue;
    for (const plan::Spot& wall : walls) {
      SceneObject& shelf =
          ShelfManager::Instance()
              ->CreatNewShelf(stat.shelfType, stat.shelfSize, kZero, wall.Rotation())
              .Object();
      const auto& obstacle = *shelf.Find("Obstacle")->Get<BoxCollider>();
      // The farthest the obstacle reaches ahead of the shelf's origin. With its centre at 0.1 and
      // a depth of 0.6 that would be 0.4.
      const float front = obstacle.Center().z + obstacle.Size().z / 2;
      // Sets the shelf back from the wall by that reach and 5 mm more, so the front of its
      // obstacle all but touches the wall. With a reach of 0.4 the origin lies 0.405 from it.
      shelf.SetPosition(wall.position - shelf.Forward() * (front + 0.005f));
      GamePlayEvent::BuildNavMesh.Raise();
      StepSeconds(0.3);
      for (const auto& point : shelf.GetAllInChildren<CustomerPointBuy>()) {
        const Vec3 at = point->Object().Position();
        const NavPath path = Nav::FindPath(waiting, at);
        // Only the distance along the floor counts, as the path may end at a slightly different
        // height than the point.
        const Vec3 miss = path.corners.back() - at;
        EXPECT_TRUE(path.complete && glm::length(Vec2{miss.x, miss.z}) < 0.1f)
            << shelf.name << " at " << at.x << ", " << at.z;
      }
      // Removed before the next one is made, so no shelf is tested with another in its way.
      shelf.Destroy();
    }
  }
}

// From the pavement on either side of the shop, in through its door.
void ExpectAWayIn(const std::string& what) {
  // Both ends of the pavement are tried, since a piece beside the door may block the approach from
  // one side only.
  for (const Vec3 from : {plan::kWaypoints[5], plan::kWaypoints[8]}) {
    EXPECT_TRUE(Nav::FindPath(from, plan::kWaypoints[0]).complete) << what << " from " << from.x;
  }
}

// Pieces that may stand outdoors, wherever the placing takes them around the door, leave the way in
// open: and so does a restore, which moves those saved in the way.
TEST_F(CustomerVisitTest, NoPieceAroundTheShopsDoorShutsCustomersOut) {
  Start();
  DecorObjectManager& decorations = *DecorObjectManager::Instance();
  for (const char* name : {"Flower_Tub", "Park_Bench", "Picnic_Table"}) {
    const DecorStat& stat =
        *std::ranges::find(ProductContainer::Shipped().decorContainer, name, &DecorStat::nameDecor);
    // Made well away from the door, where it stays out of the way until it is tried.
    decorations.CreatNewDecorObj(stat.id, stat.nameDecor, {0, 0, 8}, kNoRotation);
    SceneObject& piece = *decorations.NewDecorTransform();
    ShelfMovement& movement = *piece.Get<ShelfMovement>();
    int accepted = 0;
    for (const float yaw : {0.f, 90.f}) {
      // 11 places across by 9 deep, in two directions, make 198 tries for each piece. Steps of 0.5
      // are exact in a float, so both ends are included.
      for (float x = -2.5f; x <= 2.5f; x += 0.5f) {
        for (float z = -0.5f; z <= 3.5f; z += 0.5f) {
          // Spots the placing refuses are skipped, as the promise is only about where a piece can
          // really be put.
          if (!HandTakes(movement, {x, 0, z}, yaw)) continue;
          ++accepted;
          GamePlayEvent::BuildNavMesh.Raise();
          StepSeconds(0.3);
          ExpectAWayIn(fmt::format("{} turned {} at {}, {}", name, yaw, x, z));
        }
      }
    }
    // Each piece had places to go, or nothing was checked.
    EXPECT_GE(accepted, 10) << name;
    // Taken away again, so the next piece is judged alone.
    piece.SetPosition({0, 0, 8});
  }
  Quit();

  // Just outside the door, and in the doorway.
  const std::pair<const char*, const char*> saved[] = {
      {"Flower_Tub_9", R"({"id": 1, "position": {"x": 0, "y": 0, "z": 0.7}})"},
      {"Park_Bench_9", R"({"id": 2, "position": {"x": 0, "y": 0, "z": 0.1}})"},
  };
  for (const auto& [key, record] : saved) {
    Start(fmt::format(
        "set /decorPrefs/decorCount 10\nset /decorPrefs/keys [\"{}\"]\nset /decorPrefs/values [{}]",
        key, record));
    StepSeconds(1);
    const DecorObject& piece = *DecorObjectManager::Instance()->decorsObject.at(0);
    // Both records lie where a piece would be in the way, so standing where it fits means that the
    // restore has moved it.
    EXPECT_TRUE(StandsWhereItFits(*piece.Get<ShelfMovement>())) << key;
    ExpectAWayIn(key);
    StaffTheCounters();
    NpcConfig& npc = LetOneIn();
    const auto inside = [&npc] {
      const Vec3 at = npc.Object().Position();
      return plan::kSalesFloor.Contains({at.x, at.z});
    };
    // A path on the mesh is not the whole proof: a real customer must also get onto the sales
    // floor.
    EXPECT_TRUE(StepUntil(inside, 60)) << key;
    Kill();
  }
}

// From the stocker's post on the pavement into the warehouse, through its street door: the way
// round through the shop is four times as long.
void ExpectAWayThroughTheWarehouseDoor(const std::string& what) {
  // Completeness alone would not do, because the way round through the shop is complete too. The
  // limit on length tells the two apart.
  constexpr float kThroughTheDoor = 8;
  const Vec3 inside = plan::kWarehouseStreetDoor.position - Vec3{0, 0, 1.5f};
  const NavPath path = Nav::FindPath(plan::kStockerPost.position, inside);
  EXPECT_TRUE(path.complete && path.Length() < kThroughTheDoor) << what << ": " << path.Length();
}

// Two benches end to end across the warehouse's street door, wherever the placing takes them in
// front of it, leave the way through it open; and so does a restore, which moves those saved there.
TEST_F(CustomerVisitTest, NoPiecesOutsideTheWarehousesStreetDoorCloseIt) {
  Start("set /warehousePrefs/isBuyService true");
  StepSeconds(1);
  DecorObjectManager& decorations = *DecorObjectManager::Instance();
  const DecorStat& bench = *std::ranges::find(ProductContainer::Shipped().decorContainer,
                                              "Park_Bench", &DecorStat::nameDecor);
  std::vector<Ref<SceneObject>> benches;
  for (const float x : {0.f, 3.f}) {
    decorations.CreatNewDecorObj(bench.id, bench.nameDecor, {x, 0, 8}, kNoRotation);
    benches.push_back(decorations.NewDecorTransform());
  }
  // A bench is 1.6 long, and the door 3 wide.
  const float ends[] = {plan::kWarehouseStreetDoor.position.x - 0.75f,
                        plan::kWarehouseStreetDoor.position.x + 0.85f};
  int accepted = 0;
  for (float z = 0.3f; z <= 2.0f; z += 0.1f) {
    bool taken = true;
    for (int i = 0; i < 2; ++i) {
      // The call stands before taken, so the second bench is tried even if the first was refused;
      // the other way round, && would skip it.
      taken = HandTakes(*benches[i]->Get<ShelfMovement>(), {ends[i], 0, z}, 0) && taken;
    }
    // Only a pair that was accepted whole can close the door, so rows where either bench was
    // refused are not checked.
    if (taken) {
      ++accepted;
      GamePlayEvent::BuildNavMesh.Raise();
      StepSeconds(0.3);
      ExpectAWayThroughTheWarehouseDoor(fmt::format("benches at {}", z));
    }
    // Both go back before the next row, so the first bench is not judged against the second one's
    // last place.
    for (int i = 0; i < 2; ++i) benches[i]->SetPosition({3.f * i, 0, 8});
  }
  EXPECT_GT(accepted, 3);
  Quit();

  // Saved right against the door.
  Start(fmt::format(
      "set /warehousePrefs/isBuyService true\nset /decorPrefs/decorCount 10\n"
      "set /decorPrefs/keys [\"Park_Bench_8\", \"Park_Bench_9\"]\n"
      R"(set /decorPrefs/values [{{"id": 2, "position": {{"x": {}, "y": 0, "z": 0.6}}}}, )"
      R"({{"id": 2, "position": {{"x": {}, "y": 0, "z": 0.6}}}}])",
      ends[0], ends[1]));
  StepSeconds(1);
  // The restore may have moved the benches, so the mesh is built again before the way through is
  // measured.
  GamePlayEvent::BuildNavMesh.Raise();
  StepSeconds(0.5);
  for (const auto& piece : DecorObjectManager::Instance()->decorsObject) {
    EXPECT_TRUE(StandsWhereItFits(*piece->Get<ShelfMovement>())) << piece->Object().name;
  }
  ExpectAWayThroughTheWarehouseDoor("restored");
}

}  // namespace
}  // namespace dunholt
