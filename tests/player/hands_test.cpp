// The hand-control states in the store, at the moments where a second finger could break them.
#include "framework/events/game_event.h"
#include "player/aim/identify_objects.h"
#include "player/control/look_swipe_control.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/shelves/shelf.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class HandsTest : public GameTest {
 protected:
  void Start(const std::string& edits = "") {
    Play("load tests/saves/boxes_at_the_door.json\n" + edits + "\nlaunch Gameplay\nuntil Hand");
  }
  static UIControlStateManager& Hands() { return *UIControlStateManager::Instance(); }
};

TEST_F(HandsTest, ABoxOnItsWayIntoTheCanAnswersNoButton) {
  Start("set /boxContainerPrefs/boxData/0/quantity 0");
  Play("walk Box_Fruit_1\ntouch Box_Fruit_1\nwalk TrashCan\ntouch TrashCan\ntap Drop\ntap Throw");
  EXPECT_EQ(Hands().currentState, UIControlState::selected_box);
  Play("wait 1\nexpect /boxContainerPrefs/boxKey == [\"Box_1_2\"]");
  EXPECT_EQ(Hands().currentState, UIControlState::free_hand);
  EXPECT_FALSE(IdentifyObjects::Instance()->boxInHand);
  EXPECT_FALSE(IdentifyObjects::Instance()->isPutDownObj);
}

// A decoration's box goes back to its pool as the piece comes out, and leaves the hand empty.
TEST_F(HandsTest, AnOpenedDecorationBoxLeavesNothingInTheHand) {
  Play("load tests/saves/decorations.json\nlaunch Gameplay\nuntil Hand");
  Play("walk Box_16_5\ntouch Box_16_5");
  const Ref<SceneObject> box = IdentifyObjects::Instance()->boxInHand;
  ASSERT_TRUE(box);
  Play("tap Open\nuntil PutDown\nwait 0.2");
  EXPECT_FALSE(box->IsActiveSelf());
  EXPECT_FALSE(IdentifyObjects::Instance()->boxInHand);
}

TEST_F(HandsTest, TheFirstBoxCanOnlyBeStockedAndThenThrownAway) {
  Start(R"(set /tutorialPrefs {"showStory":true,"moveCam":true,"move":true,"focusTut":true})");
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  Play("walk Box_Fruit_1\ntouch Box_Fruit_1\nunseen Drop\nwait 2");
  EXPECT_EQ(tutorial.step, 5);
  Play("walk TrashCan\ntouch TrashCan\nwait 1\nsee 8/12\nunseen Keep");

  Play("walk Small_Fruit_Shelf_1\naim Small_Fruit_Shelf_1\npress Hand\nwait 2\nrelease\nwait 2");
  Play("see 0/12\nwalk TrashCan\ntouch TrashCan\nwait 1");
  EXPECT_TRUE(tutorial.throwBox);
  EXPECT_EQ(tutorial.step, 7);

  // The only shelf cannot be sold yet.
  Play("wait 2\nwalk Small_Fruit_Shelf_1\naim Small_Fruit_Shelf_1\npress Hand\nuntil PutDown 3");
  EXPECT_NE(PlayError("tap PlaceShelf/Sell"), "");
}

TEST_F(HandsTest, ARefusedSpotKeepsTheAimStopped) {
  Start();
  Play("walk Box_1_2\ntouch Box_1_2\naim Small_Fruit_Shelf_1\nwait 1.5\ntap PutDown\nuntil Cancel");
  EXPECT_TRUE(IdentifyObjects::Instance()->isPutDownObj);
  // The free hand's button, bared while the spot is refused, leaves the placement as it is.
  Play("tap Buttons/Hand\nwait 0.5\nsee Cancel");
  EXPECT_TRUE(IdentifyObjects::Instance()->isPutDownObj);
}

TEST_F(HandsTest, ATapInMidSwingIsJudgedWhereTheFixtureWouldLand) {
  Start();
  Play("walk Box_1_2\ntouch Box_1_2\naim in_market\nwait 1.5");
  // One frame's flick, from free floor onto the other shelf.
  const Vec3 way = Scenes::Find("Small_Fruit_Shelf_1")->Position() - AimRay().origin;
  LookSwipeControl& look = *PlayerValueManager::Instance()->lookSwipeControl;
  Play("press PutDown");
  look.smoothRotate = 1000;
  look.currentX = ToEuler(LookRotation(way)).y;
  look.currentY = ToEuler(LookRotation(way)).x;
  StepFrames(2);
  Play("release\nwait 0.5");
  EXPECT_TRUE(IdentifyObjects::Instance()->isPutDownObj);

  Play("aim in_market\ntap PutDown\nuntil Hand 1");
}

TEST_F(HandsTest, AGameThatEndsInMidMoveFindsTheShelfWhereItStood) {
  Start();
  Play("walk Small_Fruit_Shelf_1\naim Small_Fruit_Shelf_1\npress Hand\nuntil PutDown 3\nrelease");
  Play("aim Elevator\nwait 1");
  Scenes::Find("Small_Fruit_Shelf_1")->Get<Shelf>()->SaveData();
  Play("quit\nexpect /shelfContainerPrefs/values/0/_position/x == -1.7");
}

// The store is left for the floor above while a customer's take files the shelf in mid-move.
TEST_F(HandsTest, AStoreLeftInMidMoveFindsTheShelfWhereItStood) {
  Start();
  Play("walk Small_Fruit_Shelf_1\naim Small_Fruit_Shelf_1\npress Hand\nuntil PutDown 3\nrelease");
  Play("aim Elevator\nwait 1");
  Scenes::Find("Small_Fruit_Shelf_1")->Get<Shelf>()->SaveData();
  Play("tap Menu\ntap Upstairs\nuntil Downstairs 15");
  Play("expect /shelfContainerPrefs/values/0/_position/x == -1.7\ntap Downstairs\nuntil Menu 15");
  EXPECT_FLOAT_EQ(Scenes::Find("Small_Fruit_Shelf_1")->Position().x, -1.7f);
}

TEST_F(HandsTest, TheHouseViewIsLeftOnlyAfterItsCutScene) {
  Start();
  Hands().ChangeState(UIControlState::view_house);
  EXPECT_NE(PlayError("tap Joystick"), "");
  EXPECT_NE(PlayError("tap GroupViewHouse/Back"), "");
  GameEvent::CompleteCutSceneBuildingHouse.Raise();
  Play("tap GroupViewHouse/Back\nstick 0 1 0.1\ntap Hand");
  EXPECT_EQ(Hands().currentState, UIControlState::free_hand);

  // Without a broom its state falls straight back.
  Hands().ChangeState(UIControlState::selected_broom);
  EXPECT_EQ(Hands().currentState, UIControlState::free_hand);
}

}  // namespace
}  // namespace dunholt
