/*
 * Switches the player between control states and defines what walking, fishing and viewing the
 * house do. ChangeState picks the state object for a name, and the state machine leaves the old
 * state before it enters the new one. Walking passes each frame on to the look, the aim and the
 * walk, but the physics step to the walk alone. The other two switch their camera on at entry and
 * off at exit.
 */
#include "player/control/game_controller_manager.h"

#include "building/house/house_builder.h"
#include "building/house/house_building_manager.h"
#include "minigames/fishing/fishing_rod.h"
#include "player/aim/identify_objects.h"
#include "player/control/character_movement.h"
#include "player/control/look_swipe_control.h"

namespace dunholt {
namespace {

// The camera has arrived at the house by then.
constexpr float kCutSceneDelay = 1.4f;

HouseBuilder& Site() { return *HouseBuildingManager::Instance()->houseBuilder; }

}  // namespace

void GameControllerManager::ChangeState(ControlStateName name) {
  switch (name) {
    case ControlStateName::Movement:
      stateMachine_.ChangeState(controlState);
      // Changed after the switch, so the states' OnExit and OnEnter still see the old value.
      isPaymentState = false;
      break;
    case ControlStateName::Payment:
      stateMachine_.ChangeState(paymentState);
      isPaymentState = true;
      break;
    case ControlStateName::Fishing:
      stateMachine_.ChangeState(fishingState);
      break;
    case ControlStateName::View_House:
      stateMachine_.ChangeState(viewHouseState);
      break;
  }
}

void ControlState::OnEnter() { lookSwipeControl->OnEnter(); }

void ControlState::OnExit() { identifyObjects->OnExit(); }

void ControlState::OnUpdate() {
  // The aim reads whether the look touch has ended in this very frame.
  lookSwipeControl->OnUpdate();
  identifyObjects->OnUpdate();
  characterMovement->OnUpdate();
}

void ControlState::OnFixedUpdate() { characterMovement->OnFixedUpdate(); }

void FishingState::OnEnter() {
  // When the player comes from walking, the aim's OnExit has already run, so it has to leave
  // targetTransform set. The rod is kept because the aim may have another target by the time of
  // OnExit.
  fishingRod_ = IdentifyObjects::Instance()->targetTransform->Get<FishingRod>();
  fishingRod_->ActiveFishingCam(true);
}

void FishingState::OnExit() { fishingRod_->ActiveFishingCam(false); }

void ViewHouseState::OnEnter() {
  Site().SetActiveHouseViewCam(true);
  Site().ChangeConstruction(false);
  AfterReal(kCutSceneDelay, [] { Site().PlayCompleteHouseStepCutScene(); });
}

void ViewHouseState::OnExit() { Site().SetActiveHouseViewCam(false); }

}  // namespace dunholt
