/*
 * Advances the listed tweens in the Tweens phase and turns a time into a pose. The runner calls
 * Advance, which picks the direction and hands a new time to Seek; Seek finds the cycle, runs
 * callbacks on the way and shows the pose through ShowCycleAt, which seeks the parts of a
 * sequence. Stopping only sets flags, and the runner drops stopped tweens after its pass, so a
 * callback may start or halt tweens.
 */
#include "engine/motion/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

// Sixty frames of 1/60 s must count as a second, whichever way the floats round.
constexpr double kTimeSlack = 1e-5;

class TweenRunner : public System {
 public:
  std::vector<std::shared_ptr<TweenState>> playing;

 private:
  // A paused tween that is not kept stays listed, so clearing the flag is enough to resume it.
  static bool IsPlaying(const TweenState& tween) {
    return tween.IsAlive() && !tween.isPart && !(tween.isKept && tween.paused);
  }

  void Run(Phase phase) override {
    if (phase != Phase::Tweens) return;
    // Counted beforehand and reached by index: a callback may push to the list and move its
    // storage, and the newcomer waits for the next pass.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
      TweenState& tween = *playing[i];
      if (!IsPlaying(tween) || tween.paused) continue;
      try {
        tween.Advance(tween.unscaled ? Time::RealDelta() : Time::Delta());
      } catch (const std::exception& error) {
        tween.killed = true;
        Log::Write(LogLevel::Exception, fmt::format("{} (in a tween)", error.what()));
      }
    }
    std::erase_if(playing,
                  [](const auto& tween) { return !(tween->isListed = IsPlaying(*tween)); });
  }
};

auto& Playing() { return World::Use<TweenRunner>().playing; }

bool Moves(const TweenState& tween, const Tracked& target) {
  return tween.target == target.GetHandle() && !tween.isCall && !tween.isPart && !tween.killed;
}

// A clip's tween must stay usable, so it only stops.
void Halt(TweenState& tween) { (tween.isKept ? tween.paused : tween.killed) = true; }

}  // namespace

void TweenState::Play(const std::shared_ptr<TweenState>& state) {
  state->paused = false;
  if (!std::exchange(state->isListed, true)) Playing().push_back(state);
}

double TweenState::Length() const {
  if (loops == kForever) return std::numeric_limits<double>::infinity();
  return delay + double{duration} * loops;
}

void TweenState::Advance(float seconds) {
  if (!backwards) return Seek(time + seconds);
  if (time - seconds > delay) return Seek(time - seconds);
  Seek(-1);
  // Set before onRewind runs, so that a callback which plays the tween again is not undone.
  paused = true;
  Run(onRewind);
}

void TweenState::Seek(double newTime) {
  const bool wasAtEnd = std::exchange(atEnd_, newTime >= Length() - kTimeSlack);
  time = atEnd_ ? Length() : std::max(newTime, 0.0);
  if (wasAtEnd && atEnd_) {
    paused = isKept;
    return;
  }
  if (!atEnd_ && newTime < delay) {
    cycle_ = 0;
    if (begun_) ShowCycleAt(-1);
    return;
  }
  // Once, after the delay: onStart comes before begin, which therefore sees whatever onStart
  // changed. Later passes reuse apply_.
  if (!std::exchange(begun_, true)) {
    Run(onStart);
    if (begin && IsAlive()) apply_ = begin();
  }

  const double played = time - delay;
  auto cycle = static_cast<std::int64_t>(duration > 0 ? played / duration : 0);
  // Three loops of 2 s divide to cycle 3 at their end, but the last cycle is 2.
  if (atEnd_) cycle = loops - 1;
  // With a duration of 2, going from 1.9 to 2.1 first shows the old cycle's end. A jump over
  // several cycles still runs onLoop once.
  if (cycle > cycle_) {
    ShowCycleAt(IsReversed(cycle_) ? 0 : duration);
    if (loopType == LoopType::Restart) ShowCycleAt(-1);
    Run(onLoop);
  }
  cycle_ = cycle;
  const double within = atEnd_ ? duration : played - static_cast<double>(cycle) * duration;
  ShowCycleAt(IsReversed(cycle) ? duration - within : within);
  Run(onUpdate);

  if (!atEnd_ || !IsAlive()) return;
  // It has ended before its completion runs, which may well start the next tween of the target.
  if (!isPart) Halt(*this);
  // Not through Run, which would skip it: Halt has just killed a tween that is not kept.
  if (onComplete.owner.IsAlive()) Guarded(onComplete.call);
}

void TweenState::Run(const Callback& callback) const {
  if (IsAlive() && callback.owner.IsAlive()) Guarded(callback.call);
}

void TweenState::ShowCycleAt(double seconds) {
  if (!IsAlive()) return;
  const float linear = seconds < 0 ? 0 : duration > 0 ? static_cast<float>(seconds / duration) : 1;
  const float eased = curve ? curve->Evaluate(linear) : Evaluate(ease, linear);
  if (apply_) apply_(eased);
  // A negative time is passed on uneased, so that a part at 0 also lands before its start.
  if (!parts.empty()) ShowPartsAt(seconds < 0 ? seconds : eased * duration);
}

// Only the parts that the move touches are applied, in the order in which it passes them.
void TweenState::ShowPartsAt(double seconds) {
  const double from = std::exchange(partsTime_, seconds);
  const auto show = [&](const Part& part) {
    // A move from 1 to 3 touches a part that lasts from 2 to 4, but not one at 5.
    const bool touched = std::max(from, seconds) + kTimeSlack >= part.at &&
                         std::min(from, seconds) - kTimeSlack <= part.at + part.tween->Length();
    if (touched && IsAlive() && part.tween->IsAlive()) part.tween->Seek(seconds - part.at);
  };
  if (seconds >= from) {
    std::ranges::for_each(parts, show);
  } else {
    std::for_each(parts.rbegin(), parts.rend(), show);
  }
}

void TweenState::AddPart(float at, const std::shared_ptr<TweenState>& part) {
  if (part->loops == kForever) Fail("A sequence cannot hold a tween that loops for ever");
  part->isPart = true;
  // Parts with equal times stay in the order in which they were added.
  parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::at), {at, part});
  duration = std::max(duration, at + static_cast<float>(part->Length()));
}

namespace tween {

void Kill(const Tracked& target) {
  for (const auto& tween : Playing()) {
    if (Moves(*tween, target)) Halt(*tween);
  }
}

void KillAll() {
  for (const auto& tween : Playing()) Halt(*tween);
}

}  // namespace tween
}  // namespace dunholt
