/*
 * Builds small yards of blocks, lays a navigation surface over them and checks both path queries
 * and agents walking for many simulated seconds. Queries go through Nav, while agents take a
 * destination and are moved as the frames run. The crowd cases judge where everyone ends up and
 * how close they came to things, not the exact routes, so tuning the avoidance need not break
 * them.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/yard.h"

namespace dunholt {
namespace {

class NavTest : public testing::Test, public Yard {
 protected:
  static NavSurface& AddSurface() {
    NavSurface& surface = Scenes::Root().AddChild("Surface").Add<NavSurface>();
    surface.bounds = Bounds::Around(kZero, {60, 8, 40});
    return surface;
  }
  static NavAgent& AddAgent(Vec3 position) {
    SceneObject& object = Scenes::Root().AddChild("Agent", position);
    // The capsule's centre is half its height up, so the object's own position is at the feet.
    object.Add<CapsuleCollider>(0.25f, 1.7f, kUp * 0.85f);
    return object.Add<NavAgent>();
  }
  static float Gap(const NavAgent& agent, Vec3 point) {
    return glm::distance(agent.Object().Position(), point);
  }
};

TEST_F(NavTest, TheMeshCoversFloorsOnlyAndPathsGoRoundScenery) {
  // The counter's top, at 0.9, is left out of the mesh, whereas the pavement's, at 0.12, is low
  // enough to be part of it.
  Block("Counter", {0, 0.45f, 0}, {6, 0.9f, 2});
  Block("Pavement", {0, 0.06f, 12}, {30, 0.12f, 4});
  // Very thin, yet it must still cut the mesh in two.
  Block("Pane", {25, 1, 0}, {0.02f, 2, 60});
  // Neither a trigger nor a loose crate leaves a hole in the mesh, as the samples at their places
  // show.
  Block("Zone", {-10, 1, 0}, Vec3(3)).Get<Collider>()->SetTrigger();
  Crate({10, 0.25f, 0});
  AddSurface();

  EXPECT_FALSE(Nav::SamplePosition({0, 0.9f, 0}, 1));
  // The counter ends at z = 1 and the mesh begins about 0.3 further out, leaving room for an
  // agent's body.
  EXPECT_NEAR(Nav::SamplePosition({0, 0, 0.5f}, 2)->z, 1.3f, 0.15f);
  EXPECT_NEAR(Nav::SamplePosition({0, 1, 12}, 2)->y, 0.12f, 0.001f);
  EXPECT_TRUE(Nav::SamplePosition({-10, 0, 0}, 0.01f));
  EXPECT_TRUE(Nav::SamplePosition({10, 0, 0}, 0.01f));

  const NavPath round = Nav::FindPath({0, 0, -2}, {0, 0, 2});
  EXPECT_TRUE(round.complete);
  // With that margin the path bends at (3.3, -1.3) and (3.3, 1.3): twice 3.37 plus 2.6 is about
  // 9.4, where a straight line would be 4.
  EXPECT_NEAR(round.Length(), 9.4f, 0.6f);
  const NavPath across = Nav::FindPath({-28, 0, -18}, {20, 0, 18});
  EXPECT_TRUE(across.complete);
  EXPECT_LT(across.Length(), 66);
  const NavPath shut = Nav::FindPath({20, 0, 1}, {28, 0, 1});
  EXPECT_FALSE(shut.complete);
  // A path that cannot arrive still leads as near as it can, here to 0.3 short of the pane at 25.
  EXPECT_NEAR(shut.corners.back().x, 24.7f, 0.2f);
}

TEST_F(NavTest, AnAgentWaitsForTheMeshStopsResumesAndAdoptsMoves) {
  const Vec3 goal(10, 0, 0);
  NavAgent& agent = AddAgent(kZero);
  // There is no surface yet, so the request is held as pending and the remaining distance stays
  // huge instead of 0, which would look like arrival.
  agent.SetDestination(goal);
  Wait(0.5f);
  EXPECT_TRUE(agent.IsPathPending());
  EXPECT_GT(agent.RemainingDistance(), 1000);

  AddSurface();
  Wait(2);
  EXPECT_NEAR(agent.RemainingDistance(), 7.1f, 0.3f);
  EXPECT_NEAR(agent.Velocity().x, agent.speed, 0.05f);
  EXPECT_NEAR(agent.Object().Euler().y, 90, 5);

  // Stopping keeps the destination, so clearing the flag is enough to go on, even after the object
  // has been put somewhere else.
  agent.isStopped = true;
  Wait(2);
  EXPECT_NEAR(agent.RemainingDistance(), 7, 0.4f);
  agent.isStopped = false;
  agent.Object().SetPosition({10, 0, 3});
  Wait(3.5f);
  EXPECT_LT(Gap(agent, goal), 0.1f);
  EXPECT_EQ(agent.RemainingDistance(), 0);

  agent.SetDestination(kZero);
  // While disabled, the agent leaves the object where it is put, even in the air. Enabled again,
  // it settles on the floor there and no longer heads for its old destination.
  agent.SetEnabled(false);
  agent.Object().SetPosition({5, 1, 5});
  Wait(1);
  EXPECT_EQ(Gap(agent, {5, 1, 5}), 0);
  agent.SetEnabled(true);
  Wait(1);
  EXPECT_LT(Gap(agent, {5, 0, 5}), 0.01f);
}

TEST_F(NavTest, NobodyIsStuckBehindSomeoneStandingInADoorOrOnTheGoal) {
  // The blocks leave a doorway one wide, too narrow to pass the agent standing in it without
  // pushing. That agent must end up near its place again.
  Block("Left", {-15.5f, 1, 0}, {30, 2, 3});
  Block("Right", {15.5f, 1, 0}, {30, 2, 3});
  AddSurface();
  const Vec3 goal(0, 0, 5);
  NavAgent& inTheDoor = AddAgent(kZero);
  inTheDoor.SetDestination(kZero);
  AddAgent(goal).SetDestination(goal);
  NavAgent& walker = AddAgent({0, 0, -4});
  walker.SetDestination(goal);
  Wait(20);
  EXPECT_LT(Gap(walker, goal), 0.3f);
  EXPECT_LT(Gap(inTheDoor, kZero), 0.3f);
}

// The player stands in an aisle, then walks through a crowd that is squeezing past itself.
TEST_F(NavTest, NobodyWalksThroughAnObstacleThatMovesByItself) {
  Block("Left", {-15.75f, 1, 0}, {30, 2, 6});
  Block("Right", {15.75f, 1, 0}, {30, 2, 6});
  AddSurface();
  SceneObject& player = Scenes::Root().AddChild("Player", {0, 0.9f, 0});
  constexpr float kRadius = 0.3f;
  player.Add<NavObstacle>().radius = kRadius;
  // Three agents cross from each side, to x of -1, 0 and 1 at the far end. The aisle between the
  // blocks is 1.5 wide, so they have to squeeze past each other and the player.
  const auto goal = [](int i) { return Vec3(i % 3 - 1.f, 0, i < 3 ? 6.f : -6.f); };
  std::vector<Ref<NavAgent>> agents;
  for (int i = 0; i < 6; ++i) {
    agents.push_back(AddAgent({i % 2 - 0.5f, 0, i < 3 ? -5.f - i : 5.f + i}));
    agents.back()->SetDestination(goal(i));
  }
  float closest = 100;
  const auto watch = [&](float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Frame();
      for (const auto& agent : agents) {
        const Vec3 gap = agent->Object().Position() - player.Position();
        // Measured flat, because the player's position is 0.9 above the floor. The result is the
        // gap between the two rims, and below zero they overlap.
        closest = std::min(closest, glm::length(Vec2(gap.x, gap.z)) - agent->radius - kRadius);
      }
    }
  };
  watch(6);
  player.SetPosition({0, 0.9f, -4});
  watch(1);
  for (int step = 0; step < 8 * 60; ++step) {
    // One unit a second for eight seconds takes the player from z = -4 to 4, right through the
    // aisle.
    player.SetPosition(player.Position() + Vec3(0, 0, 1 / 60.f));
    watch(1 / 60.f);
  }
  watch(12);
  // Pushes come at each thought and people glide in between, while the player walks on; without the
  // obstacle they come 0.34 inside.
  EXPECT_GT(closest, -0.15f);
  for (int i = 0; i < 6; ++i) EXPECT_LT(Gap(*agents[i], goal(i)), 0.1f) << i;
}

// Someone who stands still in an aisle too narrow to pass him, as a player may for as long as he
// likes: the one behind waits a moment and then squeezes by, or a day that waits for the store to
// empty would never end.
TEST_F(NavTest, NobodyWaitsForeverBehindAnObstacleThatStaysInTheWay) {
  Block("Left", {-15.5f, 1, 0}, {30, 2, 6});
  Block("Right", {15.5f, 1, 0}, {30, 2, 6});
  AddSurface();
  SceneObject& player = Scenes::Root().AddChild("Player", {0, 0.9f, 0});
  player.Add<NavObstacle>().radius = 0.3f;
  const Vec3 goal(0, 0, 5);
  NavAgent& walker = AddAgent({0, 0, -5});
  walker.SetDestination(goal);
  Wait(6);
  // The aisle runs from z = -3 to 3 with the player in its middle, so after six seconds the walker
  // must still be on the near side.
  EXPECT_LT(walker.Object().Position().z, 0) << "he passes at once";
  Wait(10);
  EXPECT_LT(Gap(walker, goal), 0.1f);
}

TEST_F(NavTest, ThirtyAgentsShopInNarrowAislesThroughARebuild) {
  constexpr int kAgents = 30;
  constexpr int kVisits = 6;
  std::vector<Ref<SceneObject>> shelves;
  for (int row = 0; row < 5; ++row) {
    // Shelves 0.7 deep at a spacing of 1.9 leave aisles 1.2 wide.
    shelves.push_back(Block("Shelf", {0, 1, 1.9f * row}, {9, 2, 0.7f}));
  }
  NavSurface& surface = AddSurface();
  // Scatters the visits without random numbers, each spot 0.4 from a shelf face. For agent 1 on
  // visit 1, n is 20, which gives x = -2 and z = 0.75.
  const auto spot = [](int agent, int visit) {
    const int n = agent * 7 + visit * 13;
    return Vec3(n % 9 - 4, 0, 1.9f * (n % 4) + (n % 5 < 2 ? 0.75f : 1.15f));
  };
  std::vector<Ref<NavAgent>> agents;
  std::vector<int> visits(kAgents);
  for (int i = 0; i < kAgents; ++i) {
    agents.push_back(AddAgent({i % 10 - 5, 0, -3 - i / 10}));
    // A different priority for each agent, so no two of them are equals when they meet.
    agents[i]->avoidancePriority = 30 + i;
    agents[i]->SetDestination(spot(i, 0));
  }

  int frame = 0;
  // The limit of 200 seconds turns a jam into a failed check on the visits instead of an endless
  // loop.
  for (; frame < 200 * 60 && std::ranges::min(visits) < kVisits; ++frame) {
    if (frame == 300) {
      shelves.push_back(Block("Shelf", {5.1f, 1, 1.9f}, {1.2f, 2, 4.5f}));  // shuts two aisle ends
      // The rebuild runs on while frames pass, so the agents go on walking in the meantime.
      surface.Rebuild();
      EXPECT_TRUE(surface.IsRebuilding());
    }
    Frame();
    for (int i = 0; i < kAgents; ++i) {
      if (visits[i] < kVisits && Gap(*agents[i], spot(i, visits[i])) < 0.3f) {
        agents[i]->SetDestination(spot(i, ++visits[i]));
      }
      if (frame >= 300 && frame < 400) continue;  // those caught by the new shelf step out of it
      // Raised by one to the middle height of the shelves, so the distance is a sideways one. A
      // point inside a shelf would give 0.
      const Vec3 position = agents[i]->Object().Position() + kUp;
      for (const auto& shelf : shelves) {
        ASSERT_GT(glm::distance(shelf->Get<Collider>()->ClosestPoint(position), position), 0.1f);
      }
    }
  }
  EXPECT_EQ(std::ranges::min(visits), kVisits);
  EXPECT_FALSE(surface.IsRebuilding());
  surface.Rebuild();
  EXPECT_FALSE(surface.IsRebuilding());  // nothing has changed
}

}  // namespace
}  // namespace dunholt
