/*
 * Moves a character between state components, which are picked from npcStates by the value of
 * StateNpc, and walks it to a destination in a routine that sends the agent again at short
 * intervals until it is near.
 */
#include "customers/navigation/npc_controller.h"

#include "engine/nav/nav_agent.h"

namespace dunholt {

void NpcStateBase::SetController(Ref<NpcController> controller) {
  if (!npcController) npcController = controller;
}

void NpcStateMachine::ChangeState(Ref<IStateNPC> newState) {
  if (stateNPC) stateNPC->OnExit();
  stateNPC = newState;
  newState->OnEnter();
  // Comes after OnEnter, so a state entered for the first time has no controller yet inside
  // OnEnter.
  newState->SetController(npcController);
}

void NpcController::Started() {
  // Must precede the first ChangeState, which hands this reference on.
  npcStateMachine.npcController = *this;
  ChangeState(StateNpc::none);
}

void NpcController::ChangeState(StateNpc state) {
  npcCurrentState = state;
  npcStateMachine.ChangeState(npcStates.at(static_cast<std::size_t>(state)));
}

void NpcController::SetDestination(Vec3 destination, std::function<void()> callback) {
  StartRoutine(WalkTo(destination, std::move(callback)));
}

Routine NpcController::WalkTo(Vec3 destination, std::function<void()> callback) {
  constexpr float kInterval = 0.15f;
  while (glm::distance(Object().Position(), destination) > distanceToTarget) {
    agent->SetDestination(destination);
    co_await Seconds(kInterval);
  }
  if (callback) callback();
}

}  // namespace dunholt
