/*
 * Starts coroutines on a probe and steps frames, with the journal showing how far each one got.
 * The small routines write a mark after each wait, so a missing letter tells at which wait a
 * routine was ended. The cases cover the clocks that waits follow, their order within a frame, and
 * what stops a routine.
 */
#include "engine/core/time.h"
#include "engine/world_test.h"

namespace dunholt {
namespace {

struct RoutineTest : WorldTest {
  // The wait is taken by value so that it lives in the coroutine's own frame while it is
  // suspended.
  Routine Note(Wait wait, const char* text) {
    co_await std::move(wait);
    journal += text;
  }

  // Acts, writes "a", waits a frame and writes "b".
  Routine Act(std::function<void()> action) {
    action();
    journal += "a";
    co_await NextFrame();
    journal += "b";
  }

  // The closing bracket appears only if the inner routine ran to its end.
  Routine Nest(Routine inner) {
    journal += "(";
    co_await std::move(inner);
    journal += ")";
  }

  Probe& probe = AddProbe();
};

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
  bool ready = false;
  // At half speed one game second takes 120 frames, and the real second takes 60.
  Time::SetScale(0.5f);
  probe.StartRoutine(Nest(Note(Seconds(1), "game")));
  probe.StartRoutine(Note(RealSeconds(1), "real"));
  probe.StartRoutine(Note(Until([&] { return ready; }), "until"));
  Step(59);
  EXPECT_EQ(TakeJournal(), "(");
  Step();
  EXPECT_EQ(TakeJournal(), "real");
  ready = true;
  Step(59);
  EXPECT_EQ(TakeJournal(), "until");
  Step();
  EXPECT_EQ(TakeJournal(), "game)");
}

TEST_F(RoutineTest, EndOfFrameWaitsComeInOrderAfterStarted) {
  probe.onFrame = [&] {
    probe.StartRoutine(Note(NextFrame(), "next "));
    probe.StartRoutine(Note(EndOfFrame(), "1 "));
    probe.StartRoutine(Note(EndOfFrame(), "2 "));
    Scenes::Root().AddChild("x").Add<Probe>(&journal);
    // Disabling keeps onFrame from running again but leaves the routines alive, so "next" still
    // arrives.
    probe.SetEnabled(false);
  };
  Step();
  EXPECT_EQ(TakeJournal(), "x.created x.shown x.started 1 2 ");
  Step();
  EXPECT_EQ(TakeJournal(), "next ");
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnlyToItsNextWait) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& self) { self.StopRoutines(); },
      [](Probe& self) { self.Off(), self.On(); },
  };
  for (const auto& end : endings) {
    const RoutineHandle handle = probe.StartRoutine(Nest(Act([&] { end(probe); })));
    Step(3);
    EXPECT_EQ(TakeJournal(), "(a");
    EXPECT_FALSE(handle.IsRunning());
  }
  probe.onFrame = [&] { probe.StartRoutine(Act([&] { probe.Object().Destroy(); })); };
  Step(3);
  EXPECT_EQ(TakeJournal(), "a");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndNoOther) {
  probe.StartRoutine(Nest(Act([] { Fail("boom"); })));
  probe.StartRoutine(Note(NextFrame(), "other"));
  Step(2);
  EXPECT_EQ(journal, "(other");
  EXPECT_TRUE(TakeError("boom"));
}

TEST_F(RoutineTest, HidingEndsRoutinesButNotDelayedCalls) {
  probe.StartRoutine(Note(Seconds(1), "routine"));
  probe.After(1, [&] { journal += "call"; });
  probe.Off();
  // Started on a hidden object, this never runs, not even up to its first wait.
  probe.StartRoutine(Act([] {}));
  tween::Kill(probe);
  Run(1);
  EXPECT_EQ(journal, "call");
}

}  // namespace
}  // namespace dunholt
