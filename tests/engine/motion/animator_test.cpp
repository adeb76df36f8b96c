/*
 * Steps a world in small fixed steps and checks where clips, a spline follower and a timeline have
 * put things, and which events they fired on the way. The fixture builds a bin with a lid and an
 * animator that starts in Idle; heard collects the signalled names. Clips change by trigger, by an
 * explicit Play or by running on into their next clip.
 */
#include "engine/motion/animator.h"

#include <gtest/gtest.h>

#include "engine/motion/spline.h"
#include "engine/motion/timeline.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

using Names = std::vector<std::string>;

class ClipPlayerTest : public testing::Test {
 protected:
  ClipPlayerTest() {
    animator.signalled.Subscribe(object,
                                 [this](std::string_view name) { heard.emplace_back(name); });
  }

  static std::shared_ptr<const Rig> LidRig() {
    auto rig = std::make_shared<Rig>();
    rig->Add({.name = "Idle", .length = 0.5f, .loops = true, .events = {{0, "in"}, {0.5f, "out"}}});
    // Keys are offsets from the rest pose: the lid rests at height 2, so Lift takes it to 3. Two
    // events share one moment so that a test can break off between them.
    rig->Add({.name = "Lift", .next = "Idle", .fade = 0, .events = {{0.5f, "a"}, {0.5f, "b"}}})
        .Move("Lid", {{0, kZero}, {1, kUp}})
        .Scale("Lid", {{0, kOne}, {1, Vec3(3)}});
    // Pull, not time, picks the pose within the keys, so -1 holds the lid one below rest, at 1.
    rig->Add({.name = "Tug", .fade = 0, .parameter = "Pull"}).Move("Lid", {{0, -kUp}, {1, kUp}});
    return rig;
  }

  void Wait(float seconds) {
    for (int i = 0; i < RoundToInt(seconds * 50); ++i) world.Step(0.02f);
  }

  World world;
  SceneObject& object = Scenes::Root().AddChild("Bin");
  SceneObject& lid = object.AddChild("Lid", {0, 2, 0});
  Animator& animator = object.Add<Animator>(LidRig(), "Idle");
  Names heard;
};

TEST_F(ClipPlayerTest, ALoopFiresEachEventOncePerRoundAndIgnoresItsOwnTrigger) {
  for (int i = 0; i < 6; ++i) {
    // Triggering the clip that already plays must not restart it, or "out" at 0.5 would never be
    // reached with a trigger every 0.2 seconds. In 1.2 seconds the loop starts at 0, 0.5 and 1.
    animator.SetTrigger("Idle");
    Wait(0.2f);
  }
  EXPECT_EQ(heard, (Names{"in", "out", "in", "out", "in"}));
  EXPECT_THROW(animator.SetTrigger("Fly"), std::runtime_error);
}

TEST_F(ClipPlayerTest, AClipMovesItsPartsFromRestThenFadesIntoTheNext) {
  int ends = 0;
  animator.Play("Lift", object, [&] { ++ends; });
  Wait(0.5f);
  EXPECT_NEAR(lid.LocalPosition().y, 2.5f, 0.01f);
  EXPECT_NEAR(lid.LocalScale().x, 2, 0.01f);
  // This ends 0.08 seconds past the end of Lift, while Idle is still fading in, so the height may
  // lie anywhere between 2 and 3.
  Wait(0.58f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator.Current(), "Idle");
  EXPECT_NEAR(lid.LocalPosition().y, 2.55f, 0.3f);
  Wait(0.2f);
  EXPECT_EQ(lid.LocalPosition().y, 2);
}

TEST_F(ClipPlayerTest, AClipThatIsReplacedLosesItsLaterEventsAndItsEnd) {
  // The switch happens inside event a, so b, due at the same moment, is dropped along with the end
  // callback.
  animator.OnEvent("a", object, [&] { animator.SetTrigger("Tug"); });
  animator.Play("Lift", object, [] { ADD_FAILURE(); });
  animator.SetFloat("Pull", -1);
  Wait(2);
  EXPECT_EQ(heard, Names{"a"});
  EXPECT_EQ(lid.LocalPosition().y, 1);
}

TEST_F(ClipPlayerTest, DisablingPausesAndHidingStartsAfresh) {
  animator.SetTrigger("Lift");
  animator.SetEnabled(false);
  Wait(2);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.Current(), "Lift");
  // Hiding drops the clip, unlike disabling, which held Lift in place for two seconds.
  animator.OnEvent("a", object, [&] { object.Off(); });
  Wait(1);
  object.On();
  EXPECT_EQ(animator.Current(), "Idle");
  EXPECT_EQ(heard, Names{"a"});
}

TEST_F(ClipPlayerTest, AFollowerKeepsAnEvenSpeedAndEndsOnce) {
  auto& follower = object.Add<SplineFollower>();
  int ends = 0;
  follower.reachedEnd.Subscribe(object, [&] { ++ends; });
  follower.speed = 5;
  // The points are 4 and 16 apart, so equal time per segment would give an uneven speed. At 5 a
  // second, x is 10 after two seconds, and the remaining four seconds overshoot the end at 20.
  follower.SetSpline(Spline({kZero, {4, 0, 0}, {20, 0, 0}}));
  Wait(2);
  EXPECT_NEAR(object.Position().x, 10, 0.05f);
  EXPECT_NEAR(object.Forward().x, 1, 0.001f);
  Wait(4);
  EXPECT_NEAR(object.Position().x, 20, 0.001f);
  EXPECT_EQ(ends, 1);
}

TEST_F(ClipPlayerTest, ATimelineSegmentStopsAtItsMarkerWhateverTheSpeed) {
  auto& timeline = object.Add<Timeline>();
  std::array<float, 4> progress = {-1, -1, -1, -1};
  TimelineTrack& walls = timeline.AddTrack("Walls");
  for (int i = 0; i < 3; ++i) {
    walls.Add(i, 1, Ease::Linear, [&progress, i](float t) { progress[i] = t; });
    timeline.AddMarker(i + 1, [&] { timeline.Stop(); });
  }
  timeline.AddTrack("Pillars").Add(0, 3, Ease::Linear, [&](float t) { progress[3] = t; });
  timeline.FindTrack("Pillars")->muted = true;
  timeline.speed = 40;
  // The marker at the starting point does not stop playback. Each step covers 0.8, so the second
  // would reach 2.6, but the marker at 2 cuts it there: the second wall is finished, the third
  // stands at its start, and the muted track never runs.
  timeline.PlayFrom(1);
  Wait(1);
  EXPECT_EQ(progress, (std::array<float, 4>{1, 1, 0, -1}));
}

}  // namespace
}  // namespace dunholt
