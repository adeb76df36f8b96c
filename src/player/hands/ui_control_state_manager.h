// The machine of the hand-control states, which decide what the hand button, the buttons around it
// and a tap on the aimed object do.
#pragma once

#include <map>

#include "framework/singleton.h"
#include "player/hands/ui_control_state.h"

namespace dunholt {

class UIControlBase;
class UIPutDownCashier;
class UIPutDownDecorObject;
class UIPutDownHouseFurnitureObject;
class UIPutDownStorage;
class UIPutdownShelf;
class UiPutDownFireExiting;

class UIControlStateMachine {
 public:
  Ref<UIControlBase> Control() const { return control_; }
  void ChangeState(UIControlBase& control);
  void OnExit();
  void OnUpdate();

 private:
  Ref<UIControlBase> control_;
};

// Its states are the UIControlBase components under it.
class UIControlStateManager : public SceneSingleton<UIControlStateManager> {
 public:
  // Changes once the new state has been entered.
  UIControlState currentState = UIControlState::free_hand;

  // The placement panels that other code opens by itself.
  Ref<UIPutdownShelf> uiPutDownShelf;
  Ref<UIPutDownStorage> uIPutDownStorage;
  Ref<UIPutDownCashier> uIPutDownCashier;
  Ref<UiPutDownFireExiting> uiPutDownFireExiting;
  Ref<UIPutDownDecorObject> uIPutDownDecorObject;
  Ref<UIPutDownHouseFurnitureObject> uIPutDownHouseFurnitureObj;

  // A change to the current state leaves it and enters it again.
  void ChangeState(UIControlState state);
  // At a counter: whether the player may leave it.
  void EnterPayment(bool mayLeave);

 private:
  void Created() override;
  void Started() override { ChangeState(UIControlState::free_hand); }
  void Frame() override { machine_.OnUpdate(); }

  UIControlStateMachine machine_;
  std::map<UIControlState, Ref<UIControlBase>> controls_;
};

}  // namespace dunholt
