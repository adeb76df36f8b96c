/*
 * Plays the maze with taps and stepped frames, and checks score, lives and ghosts against the live
 * MazeManager. A steering loop asks a breadth-first search each frame for the first arrow towards
 * the nearest goal cell, and taps it when it differs from the last one. The search starts at the
 * muncher's rounded position and takes a cast that meets a wall as a closed way.
 */
#include <deque>

#include "engine/physics2d/physics_2d.h"
#include "framework/layers.h"
#include "minigames/maze/board.h"
#include "minigames/maze/ghost.h"
#include "minigames/maze/maze_manager.h"
#include "minigames/maze/muncher.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

Vec2 CellOf(const SceneObject& object) { return glm::round(Vec2(object.Position())); }

class MazeTest : public GameTest {
 protected:
  using Goal = std::function<bool(Vec2)>;

  void SetUp() override {
    LaunchScene("Maze");
    maze = MazeManager::Instance();
  }

  // Taps the arrows along the shortest way to the nearest goal, until `done`.
  bool SteerUntil(const Goal& isGoal, const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
      const char* arrow = FirstStepTo(isGoal);
      // Pointers are compared, not text; both come from the one static table in FirstStepTo, so an
      // equal address means the same arrow.
      if (arrow && arrow != lastArrow) Fingers().Tap(lastArrow = arrow);
      StepFrames();
    }
    return done();
  }

  template <class T>
  Goal CellWith(SceneObject& parent) {
    return [&parent](Vec2 cell) {
      return std::ranges::any_of(parent.GetAllInChildren<T>(), [cell](const Ref<T>& each) {
        return CellOf(each->Object()) == cell;
      });
    };
  }

  Ref<MazeManager> maze;

 private:
  // Each queued cell carries the first arrow that led to it: the cell above the start gets "Up",
  // and whatever is reached through it keeps "Up". Null means that the start is itself a goal or
  // that no goal can be reached.
  const char* FirstStepTo(const Goal& isGoal) const {
    using Step = std::pair<Vec2, const char*>;
    static const Step kWays[] = {{heading::kUp, "Up"},
                                 {heading::kDown, "Down"},
                                 {heading::kLeft, "Left"},
                                 {heading::kRight, "Right"}};
    std::deque<Step> open{{CellOf(maze->muncher->Object()), nullptr}};
    std::set<std::pair<float, float>> seen;
    for (; !open.empty(); open.pop_front()) {
      const auto [cell, first] = open.front();
      // Cells are marked when they are taken out, so one that was queued twice is dropped the
      // second time. The bound on x keeps the search out of the outer columns.
      if (std::abs(cell.x) > 9 || !seen.emplace(cell.x, cell.y).second) continue;
      if (isGoal(cell)) return first;
      for (const auto& [way, arrow] : kWays) {
        if (Physics2D::BoxCast(cell, Vec2(0.5f), way, 1, MaskOf(layers::kWall))) continue;
        open.push_back({cell + way, first ? first : arrow});
      }
    }
    return nullptr;
  }

  const char* lastArrow = nullptr;
};

TEST_F(MazeTest, TheArrowsClearARoundAndTheNextOneBegins) {
  for (const Ref<Ghost>& ghost : maze->ghosts) ghost->Off();
  ASSERT_TRUE(SteerUntil(
      CellWith<Pellet>(*maze->pellets), [&] { return !maze->HasRemainingPellets(); }, 200));
  // The child count is read after the last pellet has gone, so eaten pellets must stay children
  // for the sum to hold.
  EXPECT_EQ(maze->score.Value(), 10 * maze->pellets->ChildCount());
  EXPECT_FALSE(maze->muncher->IsShown());
  StepSeconds(3.1);
  EXPECT_TRUE(maze->HasRemainingPellets() && maze->muncher->IsShown());
}

TEST_F(MazeTest, ACheeseMakesGhostsEdibleForGrowingPoints) {
  GhostFrightened& fright = *maze->ghosts[0]->frightened;
  ASSERT_TRUE(SteerUntil(
      CellWith<PowerPellet>(*maze->pellets), [&] { return fright.IsEnabled(); }, 10));
  for (int eaten = 0; eaten < 2; ++eaten) {
    const int before = maze->score.Value();
    Ghost& ghost = *maze->ghosts[eaten];
    ghost.SetPosition(maze->muncher->Object().Position());
    StepFrames(2);
    // The division drops what pellets may add in these two frames: gains of 200 and then 400 are
    // due, and 210 still gives 2.
    EXPECT_EQ((maze->score.Value() - before) / 100, 2 * (eaten + 1));
    EXPECT_EQ(CellOf(ghost.Object()), CellOf(*ghost.home->inside));
  }
  maze->muncher->Off();
  StepSeconds(4.1);
  EXPECT_TRUE(maze->ghosts[2]->frightened->white->IsShown());
  EXPECT_FALSE(fright.white->IsShown());
  StepSeconds(4);
  EXPECT_FALSE(fright.IsEnabled());
  EXPECT_EQ(maze->lives.Value(), 3);
}

TEST_F(MazeTest, GhostsLeaveThePenAndNeverStick) {
  maze->muncher->Off();
  StepSeconds(16);
  // Thirty rounds of 240 frames, 4 s each; within every round each ghost has to be seen in at
  // least two cells.
  for (int round = 0; round < 30; ++round) {
    std::set<std::tuple<int, float, float>> visited;
    for (int frame = 0; frame < 240; ++frame, StepFrames()) {
      for (int i = 0; i < std::ssize(maze->ghosts); ++i) {
        const Vec2 cell = CellOf(maze->ghosts[i]->Object());
        ASSERT_LE(std::abs(cell.x), 10);
        visited.emplace(i, cell.x, cell.y);
      }
    }
    for (int i = 0; i < std::ssize(maze->ghosts); ++i) {
      ASSERT_GT(
          std::ranges::count(visited, i, [](const auto& visit) { return std::get<0>(visit); }), 1);
    }
  }
}

TEST_F(MazeTest, StandingStillLosesEveryLifeAndATapStartsAgain) {
  Play("until Bagged! 300");
  EXPECT_EQ(maze->lives.Value(), 0);
  Fingers().TapAt({100, 100});
  Play("unseen Bagged!");
  EXPECT_EQ(maze->lives.Value(), 3);
  EXPECT_TRUE(maze->ghosts[0]->IsShown());
}

}  // namespace
}  // namespace dunholt
