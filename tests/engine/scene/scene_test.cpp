/*
 * Checks the life cycle of scene objects: hooks, destruction, reparenting, scene changes, pooling
 * and physics steps. Probe components write entries such as "a.shown " to a journal, and comparing
 * the whole string tests both which hooks ran and in what order. TakeJournal also empties it, so
 * each comparison covers what happened since the last one.
 */
#include "engine/core/launch_state.h"
#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "engine/world_test.h"

namespace dunholt {
namespace {

// The template and the scene below are defined outside the fixture and reach its journal through
// this pointer. It is null until a SceneTest is constructed, so neither may be built before that.
std::string* sceneJournal = nullptr;
LaunchState<int> launches(7);

const Template kCrate("TestCrates/Crate", [](SceneObject& root) { root.Add<Probe>(sceneJournal); });
const SceneDefinition kRoom("TestRoom", [](SceneObject& scene) {
  *sceneJournal += "build ";
  scene.AddChild("new").Add<Probe>(sceneJournal);
});

struct SceneTest : WorldTest {
  SceneTest() { sceneJournal = &journal; }

  // The wait is taken by value so that it lives in the coroutine's own frame while the routine is
  // suspended.
  Routine Pending(Wait wait) {
    co_await std::move(wait);
    journal += "late routine ";
  }

  // The wire callback runs when both probes exist but before any hook, so it can set up handlers
  // for the very first ones.
  SceneObject& BuildPair(const SceneObject::Builder& wire = [](SceneObject&) {}) {
    return Scenes::Root().BuildChild("a", [&](SceneObject& a) {
      a.Add<Probe>(&journal);
      a.AddChild("b").Add<Probe>(&journal);
      wire(a);
    });
  }
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyOnRealChanges) {
  SceneObject& a = BuildPair([&](SceneObject&) { EXPECT_EQ(journal, ""); });
  EXPECT_EQ(TakeJournal(), "a.created b.created a.shown b.shown ");
  Step();
  a.On();
  EXPECT_EQ(TakeJournal(), "a.started b.started ");

  // The probe of b reports its hiding here and stays disabled, so switching a off and on writes
  // nothing more for b. Nor is a started a second time.
  a.Child(0).Get<Probe>()->SetEnabled(false);
  a.Off();
  a.On();
  Step();
  EXPECT_EQ(TakeJournal(), "b.hidden a.hidden a.shown ");

  const Ref<Probe> b = a.Child(0).Get<Probe>();
  a.Destroy();
  // Destruction waits for the next step, so the reference is still good here.
  EXPECT_TRUE(b);
  Step();
  EXPECT_EQ(TakeJournal(), "a.hidden a.destroyed b.destroyed ");
  AddProbe();  // reuses the freed handles
  EXPECT_FALSE(b);
  EXPECT_THROW(b->On(), std::runtime_error);
}

TEST_F(SceneTest, AnObjectMayHideItselfInAHook) {
  SceneObject& a =
      BuildPair([](SceneObject& root) { root.Get<Probe>()->onShown = [&root] { root.Off(); }; });
  Step();
  // Since a hides itself in its own hook, b is never shown and neither of them starts.
  EXPECT_EQ(TakeJournal(), "a.created b.created a.shown a.hidden ");
  EXPECT_FALSE(a.IsActive());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
  int frames = 0;
  Probe& faulty = AddProbe("faulty");
  faulty.onFrame = [&] {
    // The object is already marked for destruction when the empty reference throws, and the error
    // must still name it.
    faulty.Object().Destroy();
    Ref<Probe>()->On();
  };
  AddProbe().onFrame = [&] { ++frames; };
  Step(2);
  EXPECT_EQ(frames, 2);
  EXPECT_TRUE(TakeError("Probe (in Probe of faulty)"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  SceneObject& parent = Scenes::Root().AddChild("parent", {1, 2, 3}, 90);
  parent.SetLocalScale(2);
  EXPECT_TRUE(Near(parent.Forward(), kRight));
  SceneObject& child = Scenes::Root().AddChild("child", {4, 0, 0});
  child.SetEuler({30, -45, 10});
  EXPECT_LT(child.Forward().y, 0);

  child.SetParent(parent);
  EXPECT_TRUE(Near(child.Position(), {4, 0, 0}));
  // The angle -45 is read back as 315.
  EXPECT_TRUE(Near(child.Euler(), {30, 315, 10}));
  EXPECT_TRUE(Near(child.WorldScale(), kOne));
  parent.SetPosition({1, 3, 3});
  EXPECT_TRUE(Near(child.Position(), {4, 1, 0}));
  // The child already hangs from this parent, so the call would close a loop.
  EXPECT_THROW(parent.SetParent(child), std::runtime_error);
}

TEST_F(SceneTest, TheOldSceneAndItsPendingCallsAreGoneBeforeTheNextIsBuilt) {
  Probe& old = Scenes::Root().AddChild("old").Add<Probe>(&journal);
  old.After(0.1f, [&] { journal += "late "; });
  old.AfterReal(0.1f, [&] { journal += "late real "; });
  old.StartRoutine(Pending(Seconds(0.1f)));
  tween::Move(old.Object(), kUp, 0.1f).OnComplete(*this, [&] { journal += "late tween "; });
  const Ref<Probe> kept = AddProbe();
  kept->Object().KeepAcrossScenes();
  kept->After(1, [&] { journal += "kept "; });
  const auto load = Scenes::LoadAsync("TestRoom");
  // Holds the finished load at kReady, so the old scene lives until activation is allowed.
  load->allowActivation = false;
  Step(4);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  TakeJournal();

  load->allowActivation = true;
  // Starts a routine just before the change. Neither it nor the delayed calls above may write to
  // the journal, while the call of the kept probe must.
  old.StartRoutine(Pending(EndOfFrame()));
  Run(1);
  EXPECT_EQ(journal, "old.hidden old.destroyed build new.created new.shown new.started kept ");
  EXPECT_TRUE(kept && load->isDone);
  EXPECT_THROW(Scenes::Load("Nowhere"), std::runtime_error);
}

TEST_F(SceneTest, ASecondLaunchStartsClean) {
  const Ref<SceneObject> crate = Pool::Named("TestCrates").Spawn("Crate");
  crate->KeepAcrossScenes();
  *launches = 1;
  Time::SetScale(3);
  Run(1);
  // Replacing the world stands for a new launch. Even the crate kept across scenes must go, and
  // the launch state returns to its initial 7.
  world.emplace();
  EXPECT_FALSE(crate);
  EXPECT_EQ(*launches, 7);
  EXPECT_EQ(Time::Now(), 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, APooledObjectIsReusedOnceAndNotStartedAgain) {
  Pool& pool = Pool::Named("TestCrates");
  SceneObject& crate = pool.Spawn("Crate");
  Step();
  crate.name = "used";
  crate.SetLocalScale(0);
  pool.Despawn(crate);
  // If the second call put the crate into the pool again, the two spawns below would both return
  // it.
  pool.Despawn(crate);
  TakeJournal();

  EXPECT_EQ(&pool.Spawn("Crate", kUp, kNoRotation), &crate);
  Step();
  EXPECT_EQ(TakeJournal(), "Crate.shown ");
  // With the scale back at 1, one unit right of a crate at (0, 1, 0) is (1, 1, 0). With the
  // leftover scale of 0 it would be (0, 1, 0).
  EXPECT_TRUE(Near(crate.ToWorld(kRight), {1, 1, 0}));
  EXPECT_NE(&pool.Spawn("Crate"), &crate);
  EXPECT_THROW(pool.Spawn("Barrel"), std::runtime_error);
  EXPECT_THROW(Pool::Named("Barrels"), std::runtime_error);
}

TEST_F(SceneTest, PhysicsRunsAtFiftyHertzOfClampedGameTime) {
  struct Stepper : Component {
    int steps = 0;
    void PhysicsStep() override { ++steps; }
  };
  const auto& stepper = Scenes::Root().AddChild("stepper").Add<Stepper>();
  Run(2);
  EXPECT_NEAR(stepper.steps, 100, 1);
  // An hour in one step counts as about 0.1 s, which is 5 physics steps more.
  world->Step(3600);
  EXPECT_NEAR(stepper.steps, 105, 1);
  // Held time brings no physics steps, however many frames follow.
  Time::Hold();
  Run(1);
  EXPECT_NEAR(stepper.steps, 105, 1);
}

}  // namespace
}  // namespace dunholt
