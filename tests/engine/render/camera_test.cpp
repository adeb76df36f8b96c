/*
 * Steps a rendered scene's world and checks what follows from it without comparing pictures: how
 * the camera maps points and blends between virtual cameras, when a mesh reports being seen, and
 * how long particle emitters live. Virtual cameras start hidden; turning one on or off, or
 * destroying it, changes which one the real camera follows, and the move plays out over the next
 * frames. Waits are therefore set against the blend time of one second or the particles' life.
 */
#include "engine/render/particles.h"
#include "engine/render/render_fixture.h"

namespace dunholt {
namespace {

class CameraTest : public RenderTest {
 protected:
  VirtualCamera& AddVirtual(Vec3 position) {
    SceneObject& object = root.AddChild("Virtual", position);
    // Hidden before the component is added, so that a new virtual camera does not take the view
    // until the test turns it on.
    object.Off();
    auto& added = object.Add<VirtualCamera>();
    added.blendSeconds = 1;
    return added;
  }
  float X() const { return camera.Object().Position().x; }
};

TEST_F(CameraTest, ScreenPointsAndRaysAgreeInBothProjections) {
  camera.Object().SetPosition({3, 2, 1});
  camera.Object().SetEuler({20, 90, 0});
  for (const float orthographicSize : {0.f, 5.f}) {
    camera.orthographicSize = orthographicSize;
    const Vec3 back = camera.WorldToScreen(camera.ScreenPointToRay({250, 40}).At(7));
    EXPECT_NEAR(back.x, 250, 0.01f);
    EXPECT_NEAR(back.y, 40, 0.01f);
    // Facing +x, the right hand is towards -z.
    EXPECT_GT(camera.WorldToScreen({9, 0, -1}).x, kWidth / 2);
    // A point behind the camera is told by a negative z, in both projections.
    EXPECT_LT(camera.WorldToScreen({-9, 2, 1}).z, 0);
  }
}

TEST_F(CameraTest, TheLastVirtualCameraTakesTheViewAndHandsItBack) {
  VirtualCamera& first = AddVirtual({10, 0, 0});
  VirtualCamera& second = AddVirtual({20, 0, 0});
  second.fieldOfView = 30;
  // The first frame cuts to whatever is on, so it has to pass before a blend can be seen.
  Wait(0.1f);

  first.On();
  EXPECT_TRUE(camera.IsBlending());
  Wait(0.5f);
  // Halfway through the second, the camera is halfway from 0 to 10.
  EXPECT_NEAR(X(), 5, 0.3f);

  // An interrupted blend goes on from where it was.
  second.On();
  Wait(1 / 60.f);
  EXPECT_NEAR(X(), 5, 0.3f);
  Wait(1.1f);
  EXPECT_FLOAT_EQ(X(), 20);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 30);
  EXPECT_FALSE(camera.IsBlending());

  second.Off();
  // The first is still on, so the view goes back to it and not to the camera's own place.
  Wait(1.1f);
  EXPECT_FLOAT_EQ(X(), 10);

  first.Object().Destroy();
  Wait(0.5f);
  EXPECT_NEAR(X(), 5, 0.6f);
  Wait(0.7f);
  // With no virtual camera left, the camera returns to its own local position and field of view;
  // 0.5 and 0.7 seconds together outlast the blend.
  EXPECT_EQ(camera.Object().LocalPosition(), kZero);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
}

TEST_F(CameraTest, TheFirstFrameCutsAndTheViewThenFollows) {
  VirtualCamera& eyes = AddVirtual({10, 0, 0});
  eyes.On();
  Wait(1 / 60.f);
  EXPECT_FLOAT_EQ(X(), 10);
  eyes.Object().SetPosition({12, 0, 0});
  Wait(1 / 60.f);
  EXPECT_FLOAT_EQ(X(), 12);
}

TEST_F(CameraTest, VisibilityIsReportedOnChangeWithoutDrawing) {
  MeshRenderer& cube = Put(Cube(kRed), {0, 0, 5});
  std::vector<bool> reports;
  cube.visibilityChanged.Subscribe(root, [&](bool visible) { reports.push_back(visible); });
  cube.WatchVisibility();
  // At a yaw of 10 the cube is still in view, so nothing is reported. Four turns and the hiding
  // thus give four reports and not five.
  for (const float yaw : {0.f, 10.f, 180.f, 0.f}) {
    camera.Object().SetEuler({0, yaw, 0});
    Wait(0.05f);
  }
  cube.Off();
  Wait(0.05f);
  EXPECT_EQ(reports, (std::vector{true, false, true, false}));
}

using ParticlesTest = RenderTest;

TEST_F(ParticlesTest, ABurstStartsWhereTheObjectWasPutAndEnds) {
  auto& emitter = root.AddChild("Effect").Add<ParticleEmitter>(ParticleStyle::Sparkles());
  emitter.Play();
  // Moved after Play but before the first frame: the burst must come out here and not at the
  // origin where Play was called.
  emitter.Object().SetPosition({50, 0, 0});
  Wait(1 / 60.f);
  ASSERT_EQ(std::ssize(emitter.Particles()), emitter.style.burst);
  EXPECT_NEAR(emitter.Particles().front().position.x, 50, 1);
  Wait(emitter.style.life);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticlesTest, ALoopSpraysAheadUntilItIsStoppedOrHidden) {
  auto& emitter =
      root.AddChild("Effect", kZero, 90).Add<ParticleEmitter>(ParticleStyle::Spray(), true);
  Wait(3);
  EXPECT_GT(emitter.Particles().front().position.x, 1);

  emitter.Stop();
  // Stop ends the spraying, but the emitter counts as playing until its last particles are gone.
  // Hiding it, further down, ends it at once.
  EXPECT_TRUE(emitter.IsPlaying());
  Wait(1);
  EXPECT_FALSE(emitter.IsPlaying());

  emitter.Play();
  Wait(0.2f);
  emitter.Off();
  EXPECT_FALSE(emitter.IsPlaying());
  emitter.On();
  // Destroyed just after it was shown again; the frames that follow must run without it.
  emitter.Object().Destroy();
  Wait(0.2f);
}

}  // namespace
}  // namespace dunholt
