// The town and the shop's building, without any of the game's other objects.
#include "content/town/town.h"

#include "building/sections/seaction_item.h"
#include "content/town/scenery.h"
#include "content/town/store_building.h"
#include "engine/motion/animator.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "staff/ambience/doves.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using namespace plan;

// Adds a fixed offset in every physics step, so `step` is a distance per step and not per second.
// It keeps pushing even when something is in the way.
struct Walker : Component {
  Vec3 step = kZero;
  void PhysicsStep() override { Object().SetPosition(Object().Position() + step); }
};

class TownTest : public GameTest {
 protected:
  TownTest() : scene(LaunchEmpty()) {
    scene.BuildChild("Place", [](SceneObject& place) {
      AddTown(place);
      AddStoreBuilding(place);
    });
  }

  // The capsule is 1.7 tall and centred 0.85 up, so its foot is at the object's position. The
  // player stands still until a test sets the walker's `step`.
  Walker& AddPlayer(Vec3 position) {
    SceneObject& player = scene.AddChild("Player", position);
    player.tag = tags::kPlayer;
    player.layer = layers::kPlayer;
    player.Add<CapsuleCollider>(0.3f, 1.7f, kUp * 0.85f);
    player.Add<CharacterBody>();
    return player.Add<Walker>();
  }

  // The mesh reaches 3 beyond the town on each side, so that ground outside the town would show up
  // as reachable if a way led there.
  NavSurface& AddWalkableMesh() {
    auto& surface = scene.AddChild("Mesh").Add<NavSurface>();
    surface.bounds = town::Over(town::Grown(kTown, 3), -1, 4);
    surface.layers = layers::kWalkMask;
    return surface;
  }

  // Paths start at the first waypoint, so that point must itself be on the mesh. An incomplete
  // path counts as a miss of length 1 and fails. Height is ignored, but a path that ends 0.1 or
  // more beside the point does not count as reaching it.
  static bool IsReachable(Vec3 point) {
    const NavPath path = Nav::FindPath(kWaypoints[0], point);
    const Vec3 miss = path.complete ? path.corners.back() - point : kRight;
    return glm::length(Vec2{miss.x, miss.z}) < 0.1f;
  }

  SceneObject& scene;
};

TEST_F(TownTest, EveryPlaceThatPeopleWalkToCanBeReached) {
  AddWalkableMesh();
  std::vector<Vec3> points{kPlayerStart.position,  kFirstBox,
                           kCashierBreak.position, kGuardPost.position,
                           kCleanerPost.position,  kStockerPost.position,
                           kHouse.position,        kHouseDecorDelivery,
                           town::Middle(kPierHead)};
  // The lists hold different kinds of entry; turning each into a Spot lets one loop take them all.
  const auto add = [&](const auto& list) {
    for (const auto& entry : list) points.push_back(Spot{entry}.position);
  };
  add(kWaypoints), add(kDeliveryPoints), add(kWaitingPoints), add(kCashierSpawns);
  add(kCashierCandidates), add(kOutsideSpots), add(kPavementPath), add(kPromenadePath);
  add(kMaterialPickups), add(kDancers);
  for (const Vec3 point : points) EXPECT_TRUE(IsReachable(point)) << point.x << ", " << point.z;
}

TEST_F(TownTest, EachPurchaseOpensItsOwnFloorAndNoOther) {
  std::vector<std::pair<std::string, Rect>> purchases{{kStorageDoorsName, kWarehouseBay}};
  for (int id = 1; id <= kWarehouseExpansionCount; ++id) {
    purchases.emplace_back(fmt::format("Expansion_{}", id), ExpansionArea(id));
  }
  for (int id = 1; id <= kSectionCount; ++id) {
    purchases.emplace_back(fmt::format("Section_{}", id), SectionArea(id));
  }
  NavSurface& surface = AddWalkableMesh();
  // Purchases stay open as the loop goes on, so their order matters: a floor that is reached
  // through another has to come after it. An area that an earlier purchase already opened fails
  // the first check.
  for (const auto& [name, area] : purchases) {
    EXPECT_FALSE(IsReachable(town::Middle(area))) << name;
    scene.Find(name)->Off();
    surface.Rebuild();
    // The rebuild takes some frames, and a path asked for before it is done would not yet show the
    // opened floor.
    ASSERT_TRUE(StepUntil([&] { return !surface.IsRebuilding(); }));
    EXPECT_TRUE(IsReachable(town::Middle(area))) << name;
  }
  EXPECT_TRUE(scene.Find("SectionFloor_12")->IsActive());
}

TEST_F(TownTest, NoWayLeadsIntoTheWaterOrBehindTheHouses) {
  AddWalkableMesh();
  // These rectangles lie on the ground, so their y is the world's z. Points inside them are
  // skipped here, not tested for being reachable.
  const Rect open[] = {{{kTown.min.x, 0}, {kTown.max.x, kQuay}},
                       {{kTown.min.x, kQuay}, {kHeadlandEast, kTown.max.y}},
                       {kGarden.min, {kWarehouse.min.x, 0}},
                       {{kSalesFloor.max.x, -10}, {25, 0}},
                       kFirstRoom,
                       kPierWalk,
                       kPierHead};
  // The grid starts 2.5 outside the town, which is still within the mesh's margin of 3, so the
  // surroundings are probed as well.
  for (float x = kTown.min.x - 2.5f; x < kTown.max.x + 3; ++x) {
    for (float z = kTown.min.y - 2.5f; z < kTown.max.y + 3; ++z) {
      if (std::ranges::any_of(open, [&](const Rect& area) { return area.Contains({x, z}); }))
        continue;
      EXPECT_FALSE(IsReachable({x, 0, z})) << x << ", " << z;
    }
  }
}

TEST_F(TownTest, RunningInAnyDirectionEndsOnTheGroundInsideTheTown) {
  for (int yaw = 0; yaw < 360; yaw += 15) {
    Walker& player = AddPlayer({5, 0, 9});
    // Tries 24 directions, 15 degrees apart. The step never lets up, so the player goes on
    // pressing against whatever stops him until the six seconds are over.
    player.step = FromYaw(yaw) * kForward * 0.25f;
    StepSeconds(6);
    const Vec3 end = player.Object().Position();
    EXPECT_TRUE(kTown.Contains({end.x, end.z})) << yaw;
    EXPECT_NEAR(end.y, 0, 0.05f) << yaw;
    // Each direction gets a new player; the last one is switched off so that he does not run on
    // during the next try.
    player.Off();
  }
}

TEST_F(TownTest, OnlyAShelfThatIsInsideASectionAtTheStartOpensIt) {
  // The box is 2 tall and centred 1 above `position`, so it stands on the floor there.
  const auto addShelf = [&](Vec3 position) {
    town::AddSolid(scene, Bounds::Around(position + kUp, {0.6f, 2, 1.8f}), layers::kTappable,
                   tags::kShelf);
  };
  addShelf(town::Middle(SectionArea(5)));
  // Hard against the wall of the first section.
  addShelf({kFirstRoom.max.x - 0.29f, 0, -1.5f});
  // The second shelf is 0.6 wide with its middle 0.29 from the wall, so it reaches 0.01 past it:
  // touching the next section must not open it. The shelf in section 7 is added only after this
  // step, which makes it too late to count.
  StepSeconds(0.1);
  addShelf(town::Middle(SectionArea(7)));
  StepSeconds(0.1);
  const std::vector<bool>& open = DataManager::Instance()->SeactionPrefs().listUnlock;
  // The list is indexed by section id, which starts at 1, so entry 0 is not looked at.
  for (int id = 1; id <= kSectionCount; ++id) EXPECT_EQ(open[id], id == 5) << id;
}

TEST_F(TownTest, TheLightFollowsTheClockAndReturnsInTheMorning) {
  const Ref<Environment> sky = scene.GetInChildren<Environment>();
  // Tick 675 is halfway from 600 to 750, so the light is halfway from 1 to 0.7, at 0.85. Tick 0
  // comes last to show that night also ends.
  const struct {
    int tick;
    float intensity;
    bool night;
  } moments[] = {
      {600, 1, false}, {675, 0.85f, false}, {750, 0.7f, true}, {780, 0.7f, true}, {0, 1, false}};
  for (const auto& moment : moments) {
    // No time is stepped after the event, so the light has to be right as soon as the event has
    // been raised.
    DataManager::Instance()->DayGameplayPrefs().timeInGameplay = moment.tick;
    GamePlayEvent::UpdateSkyAndLight.Raise();
    EXPECT_NEAR(sky->sunIntensity, moment.intensity, 1e-4f) << moment.tick;
    EXPECT_EQ(sky->atmosphere.night == 1, moment.night) << moment.tick;
  }
}

TEST_F(TownTest, TheGateOpensAndTheWaterRunsOnlyWhileThePlayerIsNear) {
  SceneObject& leaf = *scene.Find("GateLeaf");
  SceneObject& foam = *scene.Find("Foam");
  SceneObject& player = AddPlayer(kPlayerStart.position).Object();
  StepSeconds(0.2);
  EXPECT_FALSE(foam.IsActive());

  player.SetPosition(scene.Find("GardenGate")->Position() + kForward);
  StepSeconds(1);
  // Closed, the leaf's right side points along +x; open, it has turned about a quarter circle
  // towards -z.
  EXPECT_LT(leaf.Right().z, -0.9f) << "swings into the garden";
  // Being active is not enough: the foam's height has to change within three frames to show that
  // the water moves.
  const float height = foam.Position().y;
  StepFrames(3);
  EXPECT_NE(foam.Position().y, height);

  player.SetPosition(kPlayerStart.position);
  StepSeconds(1);
  EXPECT_NEAR(leaf.Right().x, 1, 1e-3f);
  EXPECT_FALSE(foam.IsActive());
}

TEST_F(TownTest, DovesStayAwayUntilThePlayerHasLeftAndThenComeHome) {
  const auto doves = scene.GetAllInChildren<DoveController>();
  // Taken before the player exists and any time passes, while the doves are still where they were
  // placed.
  const Vec3 home = doves.back()->Object().Position();
  const auto seen = [&] {
    return std::ranges::count_if(doves, [](auto& dove) { return dove->listModels[0]->IsActive(); });
  };
  SceneObject& player = AddPlayer(scene.Find("Doves")->Position() - kForward * 1.8f).Object();
  // The player stays close for the whole 20 seconds, so a dove that came back after a fixed time
  // would be counted here.
  StepSeconds(20);
  EXPECT_EQ(seen(), 0);

  player.SetPosition(kPlayerStart.position);
  StepSeconds(2.5);
  EXPECT_EQ(seen(), std::ssize(doves));
  EXPECT_LT(glm::distance(doves.back()->Object().Position(), home), 0.02f);
  EXPECT_EQ(doves.back()->Get<Animator>()->Current(), "Idle");
}

}  // namespace
}  // namespace dunholt
