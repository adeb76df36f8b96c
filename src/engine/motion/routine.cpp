/*
 * Runs each started routine as a stack of coroutine frames, of which the innermost runs. Launching
 * lists the state with the runner and takes the first step at once. An awaited thing goes through
 * `await_transform`, which lets the coroutine go on or suspends it, mostly with a recorded wait.
 * The runner resumes due routines in the Routines phase and end-of-frame waits in the EndOfFrame
 * phase. Stopping only sets a flag; the runner drops the state on a later pass.
 */
#include "engine/motion/routine.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace dunholt {

// One started routine with the nested routines that it is waiting for.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  void Push(Routine routine) {
    routine.frame_.promise().state = this;
    stack.push_back(std::move(routine));
  }

  void Resume() {
    wait.reset();
    while (!stopped && !wait && !stack.empty()) {
      // Copied because awaiting a nested routine grows the stack during `resume`. No wait is set
      // then, so the loop starts the nested one at once, and returns to the outer one in the same
      // way when it is done.
      const Routine::Frame innermost = stack.back().frame_;
      innermost.resume();
      if (innermost.done()) stack.pop_back();
    }
    if (stack.empty()) stopped = true;
  }

  bool IsDue() const {
    // The frame test holds back even a wait whose time is already up, such as `NextFrame`. A
    // routine that rests without being stopped has `wait` set, which the switch relies on.
    if (stopped || Time::FrameCount() == waitFrame) return false;
    switch (wait->kind) {
      case Wait::Kind::Seconds:
        return Time::Now() >= wakeTime;
      case Wait::Kind::RealSeconds:
        return Time::RealNow() >= wakeTime;
      case Wait::Kind::Until:
        return wait->condition();
      case Wait::Kind::EndOfFrame:
        break;
    }
    return false;
  }

  std::vector<Routine> stack;
  std::optional<Wait> wait;
  double wakeTime = 0;
  std::int64_t waitFrame = 0;
  bool stopped = false;
};

namespace {

// Sixty frames of 1/60 s must count as a second, whichever way the floats round.
constexpr double kTimeSlack = 1e-5;

void LogFailure(const std::exception& error) {
  Log::Write(LogLevel::Exception, fmt::format("{} (in a routine)", error.what()));
}

class RoutineRunner : public System {
 public:
  std::vector<std::shared_ptr<RoutineState>> running;
  std::vector<std::shared_ptr<RoutineState>> atEndOfFrame;

 private:
  void Run(Phase phase) override {
    if (phase == Phase::Routines) ResumeDue();
    if (phase == Phase::EndOfFrame) ResumeAtEndOfFrame();
  }

  void ResumeDue() {
    // A resumed routine may start others, which are appended here. The fixed count leaves them for
    // the next frame, and erasing after the loop keeps the indexes valid.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
      RoutineState& routine = *running[i];
      try {
        if (routine.IsDue()) routine.Resume();
      } catch (const std::exception& error) {
        routine.stopped = true;
        LogFailure(error);
      }
    }
    std::erase_if(running, [](const auto& routine) { return routine->stopped; });
  }

  // Waits that begin here end with the next frame.
  void ResumeAtEndOfFrame() {
    // The list is taken out first, so new waits go into a fresh one. For a routine stopped
    // meanwhile, `Resume` runs no frame.
    for (const auto& routine : std::exchange(atEndOfFrame, {})) routine->Resume();
  }
};

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto state = state_.lock()) state->stopped = true;
}

Wait::Wait(Kind waitKind, float waitSeconds, std::function<bool()> waitCondition)
    : kind(waitKind), seconds(waitSeconds), condition(std::move(waitCondition)) {}
Wait::Wait(Wait&&) noexcept = default;
Wait& Wait::operator=(Wait&&) noexcept = default;
Wait::~Wait() = default;

Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
Wait NextFrame() { return RealSeconds(0); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::Until, 0, std::move(condition));
}

Pulse::Pulse(double period) : period_(period), due_(Time::Now()) {}

Wait Pulse::Next() {
  due_ += period_;
  // With a period of 0.5 from time 10, beats fall at 10.5 and 11. A frame at 11.1 passes both, as
  // a condition that already holds does not suspend.
  return Until([due = due_] { return Time::Now() >= due - kTimeSlack; });
}

void Routine::promise_type::unhandled_exception() {
  // Ends the loop in `Resume`, so the outer routines on the stack do not go on either.
  state->stopped = true;
  try {
    throw;
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

Routine::Pause Routine::promise_type::await_transform(Wait&& wait) {
  // No wait is needed here, since the loop in `Resume` ends on the flag.
  if (state->stopped) return {false};
  if (wait.kind == Wait::Kind::Until && wait.condition()) return {true};
  if (wait.kind == Wait::Kind::EndOfFrame) {
    // `IsDue` is false for this kind, so this list is what resumes the routine.
    World::Use<RoutineRunner>().atEndOfFrame.push_back(state->shared_from_this());
  }
  const double now = wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow();
  state->wakeTime = now + wait.seconds - kTimeSlack;
  state->waitFrame = Time::FrameCount();
  state->wait = std::move(wait);
  return {false};
}

Routine::Pause Routine::promise_type::await_transform(Routine&& nested) {
  state->Push(std::move(nested));
  return {false};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Pause Routine::promise_type::await_transform(const Tween& tween) {
  return await_transform(Until([tween] { return !tween.IsActive(); }));
}

RoutineHandle LaunchRoutine(Routine routine, const std::function<void(RoutineHandle)>& keep) {
  // It must be owned by a shared_ptr, because an end-of-frame wait calls `shared_from_this`.
  const auto state = std::make_shared<RoutineState>();
  state->Push(std::move(routine));
  World::Use<RoutineRunner>().running.push_back(state);
  keep(RoutineHandle(state));
  state->Resume();
  return RoutineHandle(state);
}

}  // namespace dunholt
