/*
 * Runs tweens for set times and compares positions and the callbacks noted in the journal. Most
 * cases slide one object along x for a second at an even pace, so the expected position can be
 * worked out from the time. Callbacks have an owner of their own beside the tween's target, and
 * losing either one has a different effect.
 */
#include "engine/core/time.h"
#include "engine/motion/tween_clip.h"
#include "engine/world_test.h"

namespace dunholt {
namespace {

struct TweenTest : WorldTest {
  std::function<void()> Note(const char* text) {
    // Keeps the bare pointer, so the text must outlive the tween, as a literal does.
    return [this, text] { journal += text; };
  }
  Tween SlideTo(float x) { return tween::Move(object, {x, 0, 0}, 1).Eased(Ease::Linear); }
  float X() const { return object.Position().x; }

  SceneObject& object = Scenes::Root().AddChild("object");
};

TEST_F(TweenTest, DelayLoopsAndYoyo) {
  SlideTo(4).Delay(1).Loops(2, LoopType::Yoyo).OnComplete(*this, Note("done"));
  object.SetPosition({2, 0, 0});  // the start is read after the delay
  // Two samples fall in the delay, two on the way from 2 to 4 and two on the way back. The delay
  // is not repeated for the second loop, so the end comes at three seconds.
  for (const float expected : {2, 2, 3, 4, 3, 2}) {
    EXPECT_EQ(journal, "");
    Run(0.5f);
    EXPECT_NEAR(X(), expected, 1e-3);
  }
  EXPECT_EQ(journal, "done");
}

TEST_F(TweenTest, NoCompletionAfterKillOrTheLossOfTargetOrOwner) {
  Probe& owner = AddProbe();
  SceneObject& doomed = Scenes::Root().AddChild("doomed");
  SlideTo(1).OnComplete(*this, Note("handle")).Kill();
  SlideTo(1).OnComplete(*this, Note("target"));
  tween::Kill(object);
  // Losing the owner silences only the callback: the slide itself goes on to 2. Losing the target,
  // as doomed does from its own update, ends the tween.
  SlideTo(2).OnComplete(owner, Note("owner"));
  tween::Move(doomed, kUp, 1).OnComplete(*this, Note("destroyed")).OnUpdate(*this, [&] {
    doomed.Destroy();
    owner.Object().Destroy();
  });
  Run(2);
  EXPECT_EQ(journal, "");
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, ATargetThatDestroysItselfInItsOwnCallbackEndsItsTweensThere) {
  SceneObject& finished = Scenes::Root().AddChild("finished");
  tween::Move(finished, kUp, 0.5f).OnComplete(finished, [&] {
    journal += "complete ";
    finished.Destroy();
    // The object can still be used until the frame is over, but a tween started on it now goes
    // with it.
    tween::Scale(finished, Vec3(2), 0.1f).OnComplete(*this, Note("late "));
  });
  SceneObject& halfway = Scenes::Root().AddChild("halfway");
  tween::Sequence(halfway)
      .Append(tween::Move(halfway, kUp, 0.5f))
      .AppendCallback([&] {
        journal += "callback ";
        halfway.Destroy();
      })
      .AppendInterval(0.1f)
      .Append(tween::Move(halfway, kRight, 0.5f).OnStart(*this, Note("second ")))
      .OnComplete(*this, Note("sequence "));
  Run(2);
  EXPECT_EQ(journal, "complete callback ");
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderAlsoWhileTheGameStandsStill) {
  Time::SetScale(0);
  // One round lasts three seconds: the slide to 1 with the scaling beside it, a pause, c at 2,
  // then the slide to 3. So x is 2 at 2.5 seconds, and at 3.5 the second round is halfway from 0
  // to 1 again. Without Unscaled nothing would move at time scale 0.
  tween::Sequence(object)
      .AppendCallback(Note("a"))
      .Append(SlideTo(1))
      .Join(tween::Scale(object, Vec3(2), 0.5f).OnComplete(*this, Note("b")))
      .AppendInterval(1)
      .AppendCallback(Note("c"))
      .Append(SlideTo(3))
      .Loops(2)
      .Unscaled();
  Run(2.5f);
  EXPECT_NEAR(X(), 2, 1e-3);
  EXPECT_EQ(TakeJournal(), "abc");
  Run(1);
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  Run(3);
  EXPECT_EQ(journal, "abc");
  EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, PathsPassTheirApexAndEndExactly) {
  const Vec3 end{2, 0, 0};
  const std::function<void()> paths[] = {
      [&] {
        // The arc passes through its middle point; were that point a Bézier control, the height at
        // half time would be only 0.5.
        tween::Arc(object, kZero, {1, 1, 0}, end, 1).Eased(Curve{{{0, 0}, {1, 1}}});
      },
      [&] { tween::Jump(object, end, 1, 1, 1); },
  };
  for (const auto& start : paths) {
    object.SetPosition(kZero);
    start();
    Run(0.5f);
    EXPECT_TRUE(Near(object.Position(), {1, 1, 0}));
    Run(0.5f);
    EXPECT_EQ(object.Position(), end);
  }
  tween::PunchScale(object, kOne, 0.2f);
  Step(3);
  EXPECT_GT(object.LocalScale().x, 1.5f);
  Run(1);
  // Compared exactly, since a small error would add up over repeated punches.
  EXPECT_EQ(object.LocalScale(), kOne);
}

TEST_F(TweenTest, AClipPlaysBothWaysAndRestartsFromItsFirstPose) {
  auto& clip = object.Add<TweenClip>([&] { return SlideTo(1); });
  clip.completed.Subscribe(*this, Note("end "));
  clip.rewound.Subscribe(*this, Note("start "));
  clip.Restart();
  Run(2);
  clip.PlayBackwards();
  Run(0.25f);
  EXPECT_NEAR(X(), 0.75f, 1e-3);
  Run(2);
  EXPECT_EQ(X(), 0);
  clip.PlayForward();
  Run(2);
  // Restart sets the first pose at once, before any frame runs, and does not raise rewound.
  clip.Restart();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(journal, "end start end ");
}

}  // namespace
}  // namespace dunholt
