// A state machine for actors whose states are components on their children, each under its key.
// KEY is a named enumeration and Owner the class that derives from the machine.
#pragma once

#include <map>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace dunholt {

template <class Key, class Owner>
class VessaStateBehaviour : public Component {
 public:
  void Init(Owner& machine) { owner = machine; }

  virtual Key KEY() const = 0;
  virtual bool CanEnterState() const { return true; }
  virtual bool CanExitState() const { return true; }
  virtual void OnEnterState() {}
  virtual void OnUpdate() {}
  virtual void OnExitState() {}

 protected:
  Ref<Owner> owner;
};

template <class Key, class Owner>
class VessaStateMachine : public Component {
 public:
  using State = VessaStateBehaviour<Key, Owner>;

  Key startStateKey{};

  virtual void InitStates() {
    for (const Ref<State>& state : GetAllInChildren<State>()) {
      states[state->KEY()] = state;
      state->Init(static_cast<Owner&>(*this));
    }
  }

  // Does nothing for the current state, or when either state refuses.
  void ChangeState(Key key) {
    State& next = StateOf(key);
    if (current == next || (current && !current->CanExitState())) return;
    if (next.CanEnterState()) ForceToState(key);
  }

  void ForceToState(Key key) {
    State& next = StateOf(key);
    if (current) current->OnExitState();
    previousKey = std::exchange(currentKey, key);
    current = next;
    next.OnEnterState();
  }
  void ForceToStartState() { ForceToState(startStateKey); }

  void OnStateUpdate() {
    if (current) current->OnUpdate();
  }

  Key CurrentState() const { return currentKey; }
  Key PreState() const { return previousKey; }

 private:
  State& StateOf(Key key) const {
    const auto found = states.find(key);
    if (found == states.end()) {
      Fail("{} (SceneObject) state machine not contains : {}", Object().name, EnumName(key));
    }
    return *found->second;
  }

  std::map<Key, Ref<State>> states;
  Ref<State> current;
  Key currentKey{};
  Key previousKey{};
};

}  // namespace dunholt
