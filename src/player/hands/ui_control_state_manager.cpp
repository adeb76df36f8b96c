/*
 * Maps each state value to the control that serves it and keeps one control current, calling
 * OnExit on the old one before OnEnter on the new.
 */
#include "player/hands/ui_control_state_manager.h"

#include "player/hands/ui_control_base.h"

namespace dunholt {

void UIControlStateMachine::ChangeState(UIControlBase& control) {
  OnExit();
  // Stored before OnEnter, so an entry that changes state again exits this control and the last
  // one entered stays current.
  control_ = control;
  control.OnEnter();
}

void UIControlStateMachine::OnExit() {
  if (control_) control_->OnExit();
}

void UIControlStateMachine::OnUpdate() {
  if (control_) control_->OnUpdate();
}

void UIControlStateManager::Created() {
  SceneSingleton::Created();
  for (const Ref<UIControlBase>& control : GetAllInChildren<UIControlBase>(Inactive::Include)) {
    // Inactive controls are registered too; of two that serve the same value, the later replaces
    // the earlier.
    if (control->serves) controls_[*control->serves] = control;
  }
}

void UIControlStateManager::ChangeState(UIControlState state) {
  const auto found = controls_.find(state);
  if (found == controls_.end()) return;
  machine_.ChangeState(*found->second);
  // Its entry may already have moved on to another state, which the value would then misname.
  if (machine_.Control() == found->second) currentState = state;
}

void UIControlStateManager::EnterPayment(bool mayLeave) {
  const Ref<UIControlBase> control = machine_.Control();
  if (control && control->serves == UIControlState::payment) control->CustomAction(mayLeave);
}

}  // namespace dunholt
