// What drives the player from frame to frame: one state at a time.
#pragma once

#include "engine/core/ref.h"

namespace dunholt {

class IState {
 public:
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}

 protected:
  ~IState() = default;
};

class StateMachine {
 public:
  // A change to the current state leaves it and enters it again.
  void ChangeState(Ref<IState> state) {
    IState& next = *state;
    if (state_) state_->OnExit();
    state_ = state;
    next.OnEnter();
  }
  void OnUpdate() {
    if (state_) state_->OnUpdate();
  }
  void OnFixedUpdate() {
    if (state_) state_->OnFixedUpdate();
  }

 private:
  Ref<IState> state_;
};

}  // namespace dunholt
