// Whether the player walks, stands at a counter, fishes or watches the house being built.
#pragma once

#include "framework/singleton.h"
#include "player/control/state_machine.h"

namespace dunholt {

class CharacterMovement;
class FishingRod;
class IdentifyObjects;
class LookSwipeControl;

enum class ControlStateName { Movement, Payment, Fishing, View_House };

class GameControllerManager : public SceneSingleton<GameControllerManager> {
 public:
  // From entering Payment until Movement is entered.
  bool isPaymentState = false;
  Ref<IState> controlState;
  Ref<IState> paymentState;
  Ref<IState> fishingState;
  Ref<IState> viewHouseState;

  void ChangeState(ControlStateName name);

 private:
  void Started() override { ChangeState(ControlStateName::Movement); }
  void Frame() override { stateMachine_.OnUpdate(); }
  void PhysicsStep() override { stateMachine_.OnFixedUpdate(); }

  StateMachine stateMachine_;
};

// Walking, looking and aiming.
class ControlState : public Component, public IState {
 public:
  Ref<CharacterMovement> characterMovement;
  Ref<LookSwipeControl> lookSwipeControl;
  Ref<IdentifyObjects> identifyObjects;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
};

// The view belongs to the rod that was tapped.
class FishingState : public Component, public IState {
 public:
  void OnEnter() override;
  void OnExit() override;

 private:
  Ref<FishingRod> fishingRod_;
};

// The view belongs to the house's cut scene.
class ViewHouseState : public Component, public IState {
 public:
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace dunholt
