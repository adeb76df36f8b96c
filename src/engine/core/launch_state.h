// Static state that starts afresh with every launch, so that two launches can share a process.
// Refs, events and systems need none of this: they empty with the world that they belong to.
#pragma once

#include <functional>
#include <utility>

namespace dunholt {

// Runs `reset` whenever a world has ended.
void ResetBetweenLaunches(std::function<void()> reset);
void ResetLaunchState();

// For statics only: `static inline LaunchState<bool> hasStarted;`, then `*hasStarted = true;`.
template <class T>
class LaunchState {
 public:
  LaunchState() {
    ResetBetweenLaunches([this] { value_ = T{}; });
  }
  explicit LaunchState(T initial) : value_(initial) {
    ResetBetweenLaunches([this, initial] { value_ = initial; });
  }
  LaunchState(const LaunchState&) = delete;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_{};
};

}  // namespace dunholt
