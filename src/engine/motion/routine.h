// Timed routines: coroutines that a component starts and owns.
//
//   Routine Door::OpenSoon(float delay) {
//     co_await Seconds(delay);
//     co_await tween::RotateLocal(*leaf, kOpen, 0.3f);
//   }
//
// A routine outlives the call that starts it. So it is a member or free function, never a
// capturing lambda, and takes its parameters by value (a Ref for an object).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace dunholt {

class Tween;
struct RoutineState;

// Names a started routine. Copies name the same one; an empty handle names a finished one.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : state_(state) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

// What a routine waits for; made by the functions below. Timed waits last at least one frame.
class Wait {
 public:
  enum class Kind { Seconds, RealSeconds, EndOfFrame, Until };

  explicit Wait(Kind waitKind, float waitSeconds = 0, std::function<bool()> waitCondition = {});
  Wait(Wait&&) noexcept;
  Wait& operator=(Wait&&) noexcept;
  ~Wait();

  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
// Goes straight on when the condition holds, else asks once per frame. Capture only `this`, Refs,
// numbers and references to the routine's locals: GCC 12 destroys other captures twice here.
Wait Until(std::function<bool()> condition);

// The beats of a steady pulse in game time, for a routine that counts periods. Each beat falls a
// whole period after the one before it, not after the frame that saw it, so the lateness of a frame
// is carried into the next beat instead of adding up; beats that fall within one frame all pass in
// it. `Pulse minute(seconds); while (...) { co_await minute.Next(); ... }`.
class Pulse {
 public:
  // The first beat falls one period from now.
  explicit Pulse(double period);
  Wait Next();

 private:
  double period_;
  double due_;
};

// Besides a Wait, a routine can await a nested Routine, a RoutineHandle or a Tween.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Pause {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Ends the whole routine, with those that wait for this one.
    void unhandled_exception();

    Pause await_transform(Wait&& wait);
    Pause await_transform(Routine&& nested);
    Pause await_transform(const RoutineHandle& other);
    Pause await_transform(const Tween& tween);
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct RoutineState;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// The engine's entry; components use Component::StartRoutine. `keep` receives the handle before
// the routine's first step, so that even that step can be stopped.
RoutineHandle LaunchRoutine(Routine routine, const std::function<void(RoutineHandle)>& keep);

}  // namespace dunholt
