// Walking, looking and aiming, in a bare yard with the real player and controls.
#include "content/framework/screen.h"
#include "content/player/hand_controls.h"
#include "content/player/player.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "player/aim/identify_objects.h"
#include "player/aim/item_raycast.h"
#include "player/control/look_swipe_control.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// Drives the real player through swipes, stick pushes, keys and taps in a yard built from box
// colliders, then checks where the body, the view and the aim end up. SetUp builds the floor, body
// and screen, and the tests add walls, targets and close-up cameras to it. Things placed on the
// tappable layer count how often the aim enters them, leaves them and uses them, so a test can
// tell one use from two. The scene advances when a test steps it or plays a script, so every check
// follows enough time for the look to ease and the aim to update.
class Thing : public ItemRaycast {
 public:
  using ItemRaycast::ItemRaycast;

  int entered = 0, left = 0, used = 0;

  void OnEnter() override { ++entered; }
  void OnExit() override { ++left; }
  void Selected(int) override { ++used; }
};

// The centre is relative to the scene and the size is the full extent. The yard's floor, centred
// one unit down and two units thick, therefore has its top at height 0.
SceneObject& AddBlock(SceneObject& scene, int layer, Vec3 center, Vec3 size) {
  SceneObject& block = scene.AddChild("Block", center);
  block.layer = layer;
  block.Add<BoxCollider>(size);
  return block;
}

// The player stands at the origin and faces +z.
class ControlsTest : public GameTest {
 protected:
  // The body goes back to x and z of 0 but keeps the height it was created with, since only the
  // horizontal start matters. The tests rely on a starting yaw of 0. The closing second lets
  // everything settle before the first input.
  void SetUp() override {
    yard = LaunchEmpty().BuildChild("Yard", [this](SceneObject& scene) {
      AddAudioManager(scene);
      AddBlock(scene, layers::kFloor, -kUp, {80, 2, 80});
      body = AddPlayer(scene);
      body->SetPosition({0, body->Position().y, 0});
      body->SetRotation(kNoRotation);
      AddHandControls(AddScreen(scene));
    });
    GameEvent::ShowPopUp.Raise(1);
    StepSeconds(1);
  }

  // The thing's near face is 1.5 units ahead, at z 2 less half its size. The two frames give the
  // aim time to find it, so a caller can tap at once.
  Thing& AddThingAhead(ObjectType type) {
    Thing& thing = AddBlock(*yard, layers::kTappable, {0, 1.5f, 2}, kOne).Add<Thing>(type);
    StepFrames(2);
    return thing;
  }
  // Gives the signed angle from straight ahead, so a heading of 350 degrees reads as -10 and
  // comparisons hold across the wrap.
  float Yaw() const { return DeltaAngle(0, body->Euler().y); }
  // At the default setting 100 pixels turn the view by 20 degrees, or 0.2 degrees a pixel. The
  // wait after the drag lets the eased look reach its target before the yaw is read.
  void Swipe(float pixels) {
    Fingers().Drag({600, 500}, {600 + pixels, 500}, 0.2);
    StepSeconds(0.6);
  }

  Ref<SceneObject> yard, body;
};

// The three swipes add up, 20, 40 and then 60 degrees, so a held key or finger that altered the
// turn would show in the next total.
TEST_F(ControlsTest, ASwipeTurnsTheSameWhateverElseIsHeld) {
  Swipe(100);
  EXPECT_NEAR(Yaw(), 20, 0.1f);

  InputFeed::PressKey(Key::W);
  InputFeed::PressKey(Key::Space);
  StepFrames(3);
  Swipe(100);
  EXPECT_NEAR(Yaw(), 40, 0.1f);
  EXPECT_GT(body->Position().z, 2);
  // Lets go of the held keys, so that the last swipe is tested against the stick and the hand
  // button alone.
  InputFeed::CancelAll();
  StepFrames(3);

  Play("press Joystick\ntap Hand");
  Swipe(100);
  EXPECT_NEAR(Yaw(), 60, 0.1f);
}

TEST_F(ControlsTest, LateFramesDoNotSpeedTheLookUp) {
  // Frames come at 60 a second here.
  DataManager::Instance()->SettingPrefs().fPSType = FPSType::Ninety;
  // By the usual rate 150 pixels would give 30 degrees. With the 90 setting at 60 frames a second
  // the result is 30 * 60 / 90 = 20, so late frames do not add to the turn.
  Swipe(150);
  EXPECT_NEAR(Yaw(), 20, 0.1f);
}

TEST_F(ControlsTest, PitchIsLimitedAndADialogStopsTheLook) {
  Play("drag 640 20 640 700 0.2\nwait 1");
  // Looking up is a negative pitch, and 285 is 360 - 75: the long drag ends at the limit of 75
  // degrees.
  EXPECT_NEAR(PlayerValueManager::Instance()->lookSwipeControl->camTransform->Euler().x, 285, 0.1f);
  GameEvent::ShowPopUp.Raise(-1);
  // Looking is allowed again here, so what holds the yaw at 0 in the swipe below is the dialog
  // event alone.
  PlayerValueManager::Instance()->SetCanLook(true);
  Swipe(100);
  EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(ControlsTest, AWallStopsAHeadOnPushAndAnyOtherSlides) {
  // The wall's near face is at z 1, that is 1.5 less half its depth. The body stops at about 0.7,
  // which leaves 0.3 between its centre and the wall.
  AddBlock(*yard, layers::kWall, {0, 1, 1.5f}, {60, 2, 1});
  Play("stick 0 1 1");
  const Vec3 stopped = body->Position();
  EXPECT_NEAR(stopped.z, 0.7f, 0.05f);
  Play("stick 0.5 0.8 1");
  EXPECT_GT(body->Position().x, stopped.x + 1);

  const float x = body->Position().x;
  // After a turn of 20 degrees the same forward push meets the wall at a slant, so it must slide
  // along x while z stays in front of the wall.
  Swipe(100);
  Play("stick 0 1 1");
  EXPECT_GT(body->Position().x, x + 1);
  EXPECT_LT(body->Position().z, 0.75f);
}

TEST_F(ControlsTest, TheLessonsNeedUnbrokenLookingAndThenWalking) {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  // Walking before the look lesson is done does not count, and two drags of 0.3 seconds do not add
  // up to one long enough.
  Play("stick 0 1 1\ndrag 600 500 620 500 0.3\ndrag 600 500 620 500 0.3");
  EXPECT_FALSE(tutorial.moveCam || tutorial.move);
  // The one-second drag completes the look lesson. The two short walks are not joined either, so
  // the step stays at 3 until the unbroken walk below.
  Play("drag 600 500 620 500 1\nstick 0 1 0.3\nstick 0 1 0.3");
  EXPECT_EQ(tutorial.step, 3);
  Play("stick 0 1 1");
  EXPECT_TRUE(tutorial.moveCam && tutorial.move);
  EXPECT_EQ(tutorial.step, 4);
}

TEST_F(ControlsTest, AnAutomaticTurnArrivesOrEndsWithItsTarget) {
  SceneObject& east = yard->AddChild("East", {5, 1, 0});
  GamePlayEvent::RotateTarget.Raise(east, true);
  // The swipe comes while the turn is under way and must not deflect it: the target lies along +x,
  // so the yaw has to end at 90.
  Swipe(-300);
  StepSeconds(0.5);
  EXPECT_NEAR(Yaw(), 90, 0.1f);

  struct Loss {
    const char* name;
    std::function<void(SceneObject&)> lose;
    // Only a cancel ends the turn itself, which leaves the hint as it is; a turn that loses its
    // target plays the hint backward as it ends.
    bool keepsHint;
  };
  // The second argument tells the first two apart: with no target, true cancels the turn and false
  // reports the target as lost.
  const Loss losses[] = {
      {"a cancel", [](SceneObject&) { GamePlayEvent::RotateTarget.Raise(nullptr, true); }, true},
      {"no target", [](SceneObject&) { GamePlayEvent::RotateTarget.Raise(nullptr, false); }, false},
      {"the target gone", [](SceneObject& target) { target.Destroy(); }, false}};
  const LookSwipeControl& look = *PlayerValueManager::Instance()->lookSwipeControl;
  // A turn cut short hands the view back to the angles it had before it.
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    // The swipe at the end of a round moves the next start, so the rounds begin at 90, 110 and 130
    // degrees. The target ahead is at yaw 0, which makes the turn run downward.
    const float before = Yaw();
    SceneObject& north = yard->AddChild("North", {0, 1, 5});
    GamePlayEvent::RotateTarget.Raise(north, true);
    StepSeconds(0.2);
    EXPECT_LT(Yaw(), before - 10);
    ASSERT_TRUE(look.showTut);
    loss.lose(north);
    StepSeconds(1.5);
    EXPECT_EQ(look.showTut, loss.keepsHint);
    EXPECT_NEAR(Yaw(), before, 0.1f);
    // A swipe that adds exactly 20 degrees shows that the player has the look back and that no
    // rest of the turn remains in it.
    Swipe(100);
    EXPECT_NEAR(Yaw(), before + 20, 0.1f);
  }
}

TEST_F(ControlsTest, EachTapOrPressOfTheHandUsesTheAimedThingOnce) {
  Thing& thing = AddThingAhead(ObjectType::Elevator);
  Fingers().TapAt({640, 360});
  EXPECT_EQ(thing.used, 1);
  Fingers().TapAt({100, 600});
  EXPECT_EQ(thing.used, 1);

  // So near that it lies under the hand button too.
  thing.Get<BoxCollider>()->SetSize({20, 3, 3});
  Play("tap Hand");
  EXPECT_EQ(thing.used, 2);

  // For this type a tap on the thing itself does nothing and the hand button is the way to use it.
  thing.objectType = ObjectType::Currency_Reward;
  Fingers().TapAt({640, 360});
  EXPECT_EQ(thing.used, 2);
  Play("tap Hand");
  EXPECT_EQ(thing.used, 3);
  // Neither the new size nor the new type made the aim leave the thing and enter it again.
  EXPECT_EQ(thing.entered, 1);

  thing.Off();
  Play("tap Hand");
  EXPECT_EQ(thing.left, 1);
  EXPECT_EQ(thing.used, 3);
}

TEST_F(ControlsTest, APlacementHoldsTheAimAndOnlyAReleaseOnTheAimedThingIsATap) {
  Thing& thing = AddThingAhead(ObjectType::Elevator);
  Thing& other =
      AddBlock(*yard, layers::kTappable, {-2, 1.5f, 2}, kOne).Add<Thing>(ObjectType::Computer);
  StepFrames(2);
  // The tap lands on a thing that can be tapped but is not the one aimed at, so neither may be
  // used.
  Fingers().TapAt(Vec2(Camera::Main()->WorldToScreen(other.Object().Position())));
  EXPECT_EQ(thing.used + other.used, 0);

  IdentifyObjects& aim = *IdentifyObjects::Instance();
  aim.isPutDownObj = true;
  // At 40 units the thing is out of reach, yet the aim keeps it while the flag is set and drops it
  // once the flag is cleared.
  thing.Object().SetPosition({0, 1.5f, 40});
  StepFrames(3);
  EXPECT_EQ(thing.left, 0);
  EXPECT_TRUE(aim.IsDetect());
  aim.isPutDownObj = false;
  StepFrames();
  EXPECT_EQ(thing.left, 1);
  EXPECT_EQ(aim.objectType, ObjectType::Empty);
}

// A close-up that has the view aims too, through the middle of what the screen shows, whichever way
// the player faced.
TEST_F(ControlsTest, TheAimGoesThroughTheMiddleOfACloseUp) {
  Thing& ahead = AddThingAhead(ObjectType::Cleaner);
  Thing& shown =
      AddBlock(*yard, layers::kTappable, {5.5f, 1.5f, 0}, Vec3(0.3f)).Add<Thing>(ObjectType::Staff);
  SceneObject& eye = yard->AddChild("CloseUp", {3, 1.5f, 0}, 90);
  // Switched off before the camera is added, so that the view stays with the player until the test
  // turns it on.
  eye.Off();
  eye.Add<VirtualCamera>();
  StepFrames(2);
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  ASSERT_EQ(aim.targetTransform.Pointer(), &ahead.Object());

  eye.On();
  StepSeconds(1);
  EXPECT_EQ(ahead.left, 1);
  EXPECT_TRUE(aim.IsDetect() && aim.targetTransform.Pointer() == &shown.Object());
  eye.Off();
  StepSeconds(1);
  EXPECT_EQ(shown.left, 1);
  EXPECT_TRUE(aim.IsDetect() && aim.targetTransform.Pointer() == &ahead.Object());
}

// While a close-up has the view, the look still eases to where it is headed, unseen: the aim stays
// on what the close-up shows, and the view comes back turned.
TEST_F(ControlsTest, TheLookEasesOnUnseenWhileACloseUpHasTheView) {
  Thing& shown =
      AddBlock(*yard, layers::kTappable, {5.5f, 1.5f, 0}, Vec3(0.3f)).Add<Thing>(ObjectType::Staff);
  SceneObject& eye = yard->AddChild("CloseUp", {3, 1.5f, 0}, 90);
  eye.Off();
  eye.Add<VirtualCamera>();
  LookSwipeControl& look = *PlayerValueManager::Instance()->lookSwipeControl;
  StepFrames(2);
  eye.On();
  StepFrames(2);
  // These are the angles the look is headed for: currentX becomes the body's yaw and currentY the
  // camera's pitch.
  look.currentX = 40;
  look.currentY = 20;
  StepSeconds(2);
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  EXPECT_TRUE(aim.IsDetect() && aim.targetTransform.Pointer() == &shown.Object());
  EXPECT_NEAR(body->Euler().y, 40, 0.5f);
  eye.Off();
  StepSeconds(1);
  EXPECT_NEAR(look.camTransform->LocalEuler().x, 20, 0.5f);
  EXPECT_NEAR(look.camTransform->Euler().y, 40, 0.5f);
}

TEST_F(ControlsTest, WhatIsCarriedNarrowsTheAim) {
  using enum ObjectType;
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  // The flags are held by pointer so that one at a time can be set and cleared. The expected types
  // must stand in the order in which EnumValues yields them, because the lists are compared whole.
  const std::pair<bool*, std::vector<ObjectType>> cases[] = {
      {&aim.inSelectBoxState, {Shelf, Tray, Trash}},
      {&aim.isGargage, {Trash}},
      {&aim.inSelectBroomState, {Trash, Garage}}};
  Thing& thing = AddThingAhead(Empty);
  for (const auto& [carrying, expected] : cases) {
    *carrying = true;
    std::vector<ObjectType> passed;
    for (const ObjectType type : EnumValues<ObjectType>()) {
      // Drops the aim from the round before, so that the new type is judged afresh.
      aim.OnExit();
      thing.objectType = type;
      StepFrames();
      // The type is reported even when what is carried rules it out; the narrowing shows in
      // IsDetect alone.
      EXPECT_EQ(aim.objectType, type);
      if (aim.IsDetect()) passed.push_back(type);
    }
    EXPECT_EQ(passed, expected);
    *carrying = false;
  }
}

TEST_F(ControlsTest, TheHoldRingLocksThePlayerAndAnEarlyReleaseIsATap) {
  Thing& computer = AddThingAhead(ObjectType::Computer);
  // The stick is pushed while the hand button is still down, and x must stay at exactly 0. The
  // release comes before the ring is full, so it counts as one use.
  Play("press Hand\nwait 0.6\nstick 1 0 0.3");
  EXPECT_EQ(body->Position().x, 0);
  Play("release\nwait 2\nstick 1 0 0.1");
  EXPECT_GT(body->Position().x, 0);
  EXPECT_EQ(computer.used, 1);
  EXPECT_EQ(UIControlStateManager::Instance()->currentState, UIControlState::free_hand);
}

}  // namespace
}  // namespace dunholt
