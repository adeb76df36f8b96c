// What staff and shoplifters share: walking up to a target, and an array of state components that
// an enumeration indexes.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace dunholt {

class Animator;
class NavAgent;

// Belongs beside an ObjectDisplayLoader. Overriders of Created and Hidden call the base's.
class Walker : public Component {
 public:
  using Action = std::function<void()>;
  // What happens at the end of a path that does not lead close enough: after a few seconds there
  // the walk counts as done, or it goes on until the target comes within reach.
  enum class Blocked { Arrive, Wait };

  Ref<NavAgent> agent;
  // The display model's; empty until that is loaded.
  Ref<Animator> animator;
  // Between noticing the arrival and running the action.
  float arrivalDelay = 0.2f;

  // Replaces any walk under way. Follows the target until the SQUARED distance on the ground is at
  // most `distance`, or the target is gone or hidden; then runs the action, which may start the
  // next walk. With no arrivalDelay it can run inside this call.
  void SetTarget(Ref<SceneObject> target, Action action, float distance,
                 Blocked blocked = Blocked::Arrive);
  // Stands still; the action never runs.
  void CancelWalk();
  // That of the latest walk, also when it is over.
  Ref<SceneObject> Target() const { return _target; }
  void SetSpeed(float speed);
  // Stops, and turns to look along the ground in that direction.
  void Face(Vec3 forward);

 protected:
  void Created() override;
  void Hidden() override { animator = nullptr; }
  // After every load of the model, with `animator` bound.
  virtual void DisplayLoaded(SceneObject& model) = 0;
  void FireTrigger(std::string_view trigger);

 private:
  Routine Approach(Action action, float distance, Blocked blocked);

  Ref<SceneObject> _target;
  RoutineHandle walk;
};

// One state of an actor. Its routines stop when it is left; a walk that it began does not.
template <class Owner>
class ActorState : public Component {
 public:
  virtual void OnEnter() {}
  virtual void OnExit() {}
  void SetOwner(Owner& actor) { owner = actor; }

 protected:
  Ref<Owner> owner;
};

// Owner is the deriving class, Key its enumeration of states, and Clip that of its triggers.
template <class Owner, class Key, NamedEnum Clip>
class Actor : public Walker {
 public:
  using State = ActorState<Owner>;

  // In the order of Key.
  std::vector<Ref<State>> states;

  // Makes the next entry of `states`, on a child of its own.
  template <class T>
  T& AddState(std::string name) {
    T& state = Object().AddChild(std::move(name)).template Add<T>();
    state.SetOwner(static_cast<Owner&>(*this));
    states.push_back(state);
    return state;
  }

  Key CurrentState() const { return curState; }
  // Entering the current state again restarts it.
  void ChangeState(Key key) {
    curState = key;
    const Ref<State> next = states.at(static_cast<std::size_t>(key));
    if (const Ref<State> left = std::exchange(current, next)) {
      left->StopRoutines();
      left->OnExit();
    }
    next->OnEnter();
  }

  Clip CurrentClip() const { return currentAnimClip; }
  // Does nothing for the clip that was set last.
  void SetTrigger(Clip clip) {
    if (clip != currentAnimClip) AutoSetTrigger(clip);
  }
  void AutoSetTrigger(Clip clip) {
    currentAnimClip = clip;
    FireTrigger(EnumName(clip));
  }

 private:
  Ref<State> current;
  Key curState{};
  Clip currentAnimClip{};
};

}  // namespace dunholt
