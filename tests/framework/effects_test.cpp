/*
 * Runs motion and visibility effects for exact numbers of frames, at 60 a second, and compares
 * positions, angles and active flags with worked values. Effects whose settings matter at the
 * moment they are shown are configured on a hidden object, which is then switched on.
 */
#include "engine/render/render_fixture.h"
#include "framework/effects/motion_effects.h"
#include "framework/effects/visibility_switches.h"

namespace dunholt {
namespace {

class EffectsTest : public RenderTest {
 protected:
  SceneObject& Thing(Vec3 position) { return root.AddChild("Thing", position); }
};

// Stands in for an animation player.
class Playback : public Component {};

TEST_F(EffectsTest, ASpinStartsAgainAtZeroInsteadOfWrapping) {
  // 70 degrees a second is 7/6 a frame: frame 308 ends at 359.33, and the next would pass 360.
  SceneObject& wheel = Thing(kZero);
  wheel.Add<RotateFx>(70.f);
  Wait(308 / 60.f);
  EXPECT_NEAR(wheel.LocalEuler().z, 359.33f, 0.01f);
  Wait(1 / 60.f);
  // Wrapping would leave 0.5 here, since 309 frames turn the wheel by 360.5 degrees.
  EXPECT_NEAR(wheel.LocalEuler().z, 0, 0.01f);
  Wait(1 / 60.f);
  EXPECT_NEAR(wheel.LocalEuler().z, 7 / 6.f, 0.01f);
}

TEST_F(EffectsTest, AFacingBoardTurnsWithTheCameraAndCanHideItself) {
  SceneObject& board = Thing({0, 0, 5});
  board.Off();
  auto& look = board.Add<LookAtCamera3D>();
  look.autoHide = true;
  camera.Object().SetEuler({10, 40, 0});
  board.On();
  Wait(1 / 60.f);
  EXPECT_NEAR(board.Euler().y, 40, 0.01f);
  camera.Object().SetEuler({0, 90, 0});
  // With the frame above this makes 3.92 s, just short of the four seconds; the next wait ends at
  // 4.12 s.
  Wait(3.9f);
  EXPECT_NEAR(board.Euler().y, 90, 0.01f);
  EXPECT_TRUE(board.IsActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(board.IsActiveSelf());
  // Every showing starts its own four seconds.
  board.On();
  Wait(3.9f);
  EXPECT_TRUE(board.IsActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(board.IsActiveSelf());
}

TEST_F(EffectsTest, AnUnseenCharacterPausesItsPlaybackUntilItIsSeenAgain) {
  MeshRenderer& body = Put(Cube(kRed), {0, 0, 5});
  auto& playback = body.Object().Add<Playback>();
  auto& visible = body.Object().Add<VisibleAnimationPlayer>();
  visible.animationPlayer = playback;
  Wait(1 / 60.f);
  EXPECT_TRUE(playback.IsEnabled());
  // Half a turn puts the cube behind the camera; the frame after it lets the visibility change
  // take effect.
  camera.Object().SetEuler({0, 180, 0});
  Wait(1 / 60.f);
  EXPECT_FALSE(playback.IsEnabled());
  camera.Object().SetEuler({0, 0, 0});
  Wait(1 / 60.f);
  EXPECT_TRUE(playback.IsEnabled());
}

TEST_F(EffectsTest, ASwapFliesOneObjectToTheOtherAndBack) {
  SceneObject& group = Thing(kZero);
  group.Off();
  auto& swap = group.Add<SwapGroupEffect>();
  swap.obj_1 = Thing({1, 0, 0});
  swap.obj_2 = Thing({3, 0, 0});
  group.On();
  for (const bool isOn : {true, false}) {
    // Switching on moves obj_2, switching off moves obj_1. Midway the flier must be more than 0.5
    // from home, and by 0.3 s exactly back.
    SceneObject& flier = isOn ? *swap.obj_2 : *swap.obj_1;
    const Vec3 home = flier.Position();
    bool done = false;
    swap.Swap(isOn, [&] { done = true; });
    Wait(0.15f);
    EXPECT_GT(std::abs(flier.Position().x - home.x), 0.5f) << isOn;
    Wait(0.15f);
    EXPECT_TRUE(done);
    EXPECT_EQ(flier.Position(), home);
  }
  // The first swap must not have left obj_1 displaced either.
  EXPECT_EQ(swap.obj_1->Position(), Vec3(1, 0, 0));
}

TEST_F(EffectsTest, AShadowFollowsEverySecondFrameAtItsOwnHeight) {
  SceneObject& walker = Thing({0, 2, 0});
  auto& shadow = Thing({0, 0.1f, 0}).Add<Shadow_Character>();
  shadow.target = walker;
  Wait(1 / 60.f);
  walker.SetPosition({1, 3, 0});
  Wait(1 / 60.f);
  // The shadow moves on frames 2 and 4: it takes x = 1 here, keeps it through frame 3 and reaches
  // 2 on frame 4. Its height stays 0.1 although the walker is at 3.
  EXPECT_EQ(shadow.Object().Position(), Vec3(1, 0.1f, 0));
  walker.SetPosition({2, 3, 0});
  Wait(1 / 60.f);
  EXPECT_EQ(shadow.Object().Position().x, 1);
  Wait(1 / 60.f);
  EXPECT_EQ(shadow.Object().Position().x, 2);
}

}  // namespace
}  // namespace dunholt
