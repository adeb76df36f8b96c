/*
 * Runs the player's states upstairs by passing enter, exit, frame and physics calls on to the
 * look, aim and movement parts. ChangeState picks the state object by the number of its name.
 */
#include "cafe/control/floor2_player.h"

#include "framework/events/game_event.h"
#include "player/aim/identify_objects.h"
#include "player/control/character_movement.h"
#include "player/control/look_swipe_control.h"
#include "player/control/touch_control_manager.h"

namespace dunholt {

void MovementState::Started() { identifyObjects = Object().GetOrAdd<IdentifyObjects>(); }

void MovementState::OnEnter() { lookSwipeControl->OnEnter(); }

void MovementState::OnExit() { identifyObjects->OnExit(); }

void MovementState::OnUpdate() {
  lookSwipeControl->OnUpdate();
  identifyObjects->OnUpdate();
  characterMovement->OnUpdate();
}

void MovementState::OnFixedUpdate() { characterMovement->OnFixedUpdate(); }

void GameControllerFloor2Manager::ChangeState(PlayerStateName newState) {
  // Movement is 0 and Payment is 1, so the list must follow that order; at() throws for a missing
  // entry.
  _stateMachine.ChangeState(states.at(static_cast<std::size_t>(newState)));
}

// Downstairs it is the HUD that first allows looking.
void PlayerControllerManager::Started() { GameEvent::ShowPopUp.Raise(1); }

void PlayerControllerManager::SetCanLook(bool canLook) {
  lookSwipeControl->SetCanLook(canLook);
  // Cleared only when looking is allowed; forbidding it leaves the flag as it was.
  if (canLook) Touch_Control_Manager::Get().isMoving = false;
}

void PlayerControllerManager::SetCanMove(bool canMove) { movement->canMove = canMove; }

}  // namespace dunholt
