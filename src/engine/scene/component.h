// Base of everything that is attached to a scene object: the hooks that the engine calls, and the
// listeners, routines and delayed calls that a component owns.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace dunholt {

class Collider;

class Component : public Tracked {
 public:
  Component();
  ~Component() override;

  // Not available in constructors: set-up belongs in Created.
  SceneObject& Object() const { return *object_; }

  // These switch the whole object.
  void SetActive(bool active) { object_->SetActive(active); }
  void On() { SetActive(true); }
  void Off() { SetActive(false); }

  // A disabled component is hidden on an active object. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // True from the start of Shown to the start of Hidden.
  bool IsShown() const { return shown_; }
  // Removes this component alone, at the end of the frame.
  void Remove();

  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }
  template <class T>
  Ref<T> GetInParents() const {
    return object_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return object_->GetInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return object_->GetAllInChildren<T>(inactive);
  }

  // Listens until this component is hidden; call it from Shown. To listen until destruction, use
  // event.Subscribe(*this, handler).
  template <class Handler, class... Args>
  void Listen(Event<Args...>& event, Handler handler) {
    Attachments().untilHidden.push_back(event.Subscribe(*this, std::move(handler)));
  }

  // Runs the routine to its first wait. It stops when the object is hidden, and on a hidden object
  // it does not start.
  RoutineHandle StartRoutine(Routine routine);
  // Stops them all, also the one that is running (at its next wait).
  void StopRoutines();

  // Delayed calls, in game and in real seconds. Unlike routines they survive hiding and pooling.
  Tween After(float seconds, std::function<void()> call);
  Tween AfterReal(float seconds, std::function<void()> call);

 protected:
  // Runs Created ahead of its turn, for a component that is asked for before then.
  void EnsureCreated();

  // Once, when the object is first active. All Created hooks of what appears together run before
  // any of its Shown hooks.
  virtual void Created() {}
  virtual void Shown() {}
  // Once, before the first Frame and before that frame's end-of-frame waits.
  virtual void Started() {}
  virtual void Hidden() {}
  // Only for a component that was created; after Hidden.
  virtual void Destroyed() {}

  virtual void ApplicationPaused(bool /*paused*/) {}
  virtual void ApplicationFocused(bool /*focused*/) {}
  virtual void ApplicationQuit() {}

  // Sent to the shown components beside a collider, and beside the body that it belongs to.
  virtual void TriggerEntered(Collider& /*other*/) {}
  virtual void TriggerLeft(Collider& /*other*/) {}
  virtual void Collided(Collider& /*other*/) {}

  // For components that mirror the tree elsewhere (drawing, physics, layout). After WatchObject,
  // Moved runs when the world pose has changed since it was last read, and Rearranged when the
  // object's parent, its place among its siblings or its list of children has. Both should only
  // take a note.
  void WatchObject() { watching_ = true; }
  virtual void Moved() {}
  virtual void Rearranged() {}

 private:
  friend class SceneObject;
  friend class SceneTree;
  friend class ContactDispatcher;

  enum Tick : std::uint8_t { kPhysicsTick, kFrameTick, kLateTick, kTickCount };
  struct Owned {
    std::vector<Subscription> untilHidden;
    std::vector<RoutineHandle> routines;
  };

  // The per-frame hooks. These defaults take the component off the list, so only overriders cost.
  virtual void PhysicsStep() { wantsTick_[kPhysicsTick] = false; }
  virtual void Frame() { wantsTick_[kFrameTick] = false; }
  virtual void LateFrame() { wantsTick_[kLateTick] = false; }

  Owned& Attachments();
  void SyncShown();
  void RunHook(void (Component::*hook)());

  SceneObject* object_ = nullptr;
  std::unique_ptr<Owned> owned_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool shown_ = false;
  bool removed_ = false;
  bool watching_ = false;
  bool wantsTick_[kTickCount] = {true, true, true};
  bool listed_[kTickCount] = {};
};

}  // namespace dunholt
