// The player upstairs: the ground floor's walking, looking and aiming, driven by the cafe's own
// two states.
#pragma once

#include <vector>

#include "framework/singleton.h"
#include "player/control/state_machine.h"

namespace dunholt {

class CharacterMovement;
class IdentifyObjects;
class LookSwipeControl;

enum class PlayerStateName { Movement, Payment };

class PlayerState : public Component, public IState {
 public:
  void OnEnter() override {}
  void OnExit() override {}
};

class MovementState : public PlayerState {
 public:
  Ref<CharacterMovement> characterMovement;
  Ref<LookSwipeControl> lookSwipeControl;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  void Started() override;

  Ref<IdentifyObjects> identifyObjects;
};

// Guests pay by themselves, so nothing enters this.
class PaymentFloor2State : public PlayerState {};

class GameControllerFloor2Manager : public SceneSingleton<GameControllerFloor2Manager> {
 public:
  // In the order of PlayerStateName.
  std::vector<Ref<PlayerState>> states;

  void ChangeState(PlayerStateName newState);

 private:
  void Started() override { ChangeState(PlayerStateName::Movement); }
  void Frame() override { _stateMachine.OnUpdate(); }
  void PhysicsStep() override { _stateMachine.OnFixedUpdate(); }

  StateMachine _stateMachine;
};

class PlayerControllerManager : public SceneSingleton<PlayerControllerManager> {
 public:
  Ref<CharacterMovement> movement;
  Ref<LookSwipeControl> lookSwipeControl;
  // Where a tray is carried.
  Ref<SceneObject> handTransform;
  Ref<SceneObject> playerTransform;

  void SetCanLook(bool canLook);
  void SetCanMove(bool canMove);

 private:
  void Started() override;
};

}  // namespace dunholt
