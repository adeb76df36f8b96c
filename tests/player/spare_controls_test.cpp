// The simpler looks, follow and stick, for scenes that want them.
#include "player/control/spare_controls.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/widget.h"
#include "framework/events/game_event.h"

namespace dunholt {
namespace {

using SpareControlsTest = UiTest;

TEST_F(SpareControlsTest, APlainLookTurnsWithTheFingerAndStopsStraightUp) {
  auto& camera = Scenes::Root().AddChild("Camera").Add<FirstPersonCamera>();
  Step();
  Press({600, 300});
  Move({700, 300});
  // A drag of 100 to the right must turn the camera by more than one degree.
  EXPECT_GT(camera.Object().Euler().y, 1);
  // Thirty moves of 50 take the finger from y = 250 to y = -1200, far more than a quarter turn
  // needs, so the pitch must rest on its limit of exactly 90.
  for (int i = 0; i < 30; ++i) Move({700, 300.f - 50 * (i + 1)});
  EXPECT_FLOAT_EQ(camera.currentY, 90);
  Release();

  // A finger that began on a widget does not look.
  const float yaw = camera.currentX;
  Add<Button>(canvas, {200, 200});
  Press(kMiddle);
  Move(kMiddle + Vec2(150, 0));
  EXPECT_EQ(camera.currentX, yaw);
  Release();
}

TEST_F(SpareControlsTest, ACounterLookCountsThePopupsThatAllowLooking) {
  auto& look = Scenes::Root().AddChild("CounterCamera", kZero, 30).Add<LookSwipePayment>();
  // Set before the first step, so the value is there when the component first runs.
  look.originalY = 12;
  Step();
  // The event carries a change to a count, not a state: +1 allows looking, and -1 brings the count
  // back to zero.
  GameEvent::ShowPopUp.Raise(1);
  EXPECT_TRUE(look.canLook);
  GameEvent::ShowPopUp.Raise(-1);
  EXPECT_FALSE(look.canLook);

  // Each visit to the counter starts from where the camera was made.
  look.Object().SetLocalEuler({20, 80, 0});
  look.OnEnter();
  // The yaw returns to the 30 the object was created with and the pitch to originalY. The stored
  // angles are checked too, since they must agree with the object's rotation.
  EXPECT_NEAR(look.Object().LocalEuler().y, 30, 1e-3f);
  EXPECT_NEAR(look.currentX, 30, 1e-3f);
  EXPECT_EQ(look.currentY, 12);
}

TEST_F(SpareControlsTest, AFollowerCatchesUpWithItsTarget) {
  SceneObject& target = Scenes::Root().AddChild("Target", {10, 0, 0}, 90);
  auto& follower = Scenes::Root().AddChild("Follower").Add<CameraFollower>();
  follower.target = target;
  Run(0.5f);
  const float halfway = follower.Object().Position().x;
  // Bounds on both sides show a gradual approach: the follower has set off, but has not jumped to
  // the target.
  EXPECT_GT(halfway, 2);
  EXPECT_LT(halfway, 10);
  Run(4);
  EXPECT_NEAR(follower.Object().Position().x, 10, 0.05f);
  // The target is turned by 90 degrees and so faces along x; the follower must take over its
  // direction as well as its place.
  EXPECT_NEAR(follower.Object().Forward().x, 1, 0.05f);
}

TEST_F(SpareControlsTest, AStickOfItsOwnKeepsItsKnobInsideAndWalks) {
  auto& walker = Scenes::Root().AddChild("Walker").Add<PlayerMovement>();
  walker.background = AddWidget(canvas, {100, 100});
  walker.knob = AddWidget(canvas, {40, 40});
  Step();
  // The finger goes down 300 from the middle, yet the knob may follow only 75 that way.
  Press(kMiddle + Vec2(0, 300));
  walker.Press();
  Run(1);
  EXPECT_NEAR(walker.knob->WorldRect().Center().y, kMiddle.y + 75, 0.5f);
  EXPECT_NEAR(walker.Object().Position().z, 4, 0.1f);
  walker.Release();
  Release();
  EXPECT_EQ(walker.knob->WorldRect().Center(), walker.background->WorldRect().Center());
  // Another half second must add no distance, so no speed is left over after the release.
  Run(0.5f);
  EXPECT_NEAR(walker.Object().Position().z, 4, 0.1f);
}

}  // namespace
}  // namespace dunholt
