// What a Tween handle and a TweenClip drive: a value as a function of time, which can be moved to
// any moment in either direction.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace dunholt {

struct TweenState {
  struct Callback {
    Handle owner;
    std::function<void()> call;
  };
  struct Part {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // Has the world advance this tween in every frame, until it ends or rests.
  static void Play(const std::shared_ptr<TweenState>& state);

  bool IsAlive() const { return !killed && target.IsAlive(); }
  // With the delay and all loops.
  double Length() const;
  void Advance(float seconds);
  // A negative time is before the start, where even a part without duration has not happened.
  void Seek(double newTime);
  void AddPart(float at, const std::shared_ptr<TweenState>& part);

  Handle target;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  std::function<Tween::Apply()> begin;
  Callback onStart, onUpdate, onLoop, onComplete, onRewind;
  std::vector<Part> parts;
  float lastAppendedAt = 0;

  double time = 0;
  bool unscaled = false;
  bool backwards = false;
  bool paused = false;
  bool killed = false;
  bool isCall = false;    // has an owner, not a target
  bool isPart = false;    // its sequence drives it
  bool isKept = false;    // a clip's: rests at its ends instead of dying
  bool isListed = false;  // in the world's list

 private:
  void Run(const Callback& callback) const;
  void ShowCycleAt(double seconds);
  void ShowPartsAt(double seconds);
  bool IsReversed(std::int64_t cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }

  Tween::Apply apply_;
  double partsTime_ = -1;
  std::int64_t cycle_ = 0;
  bool begun_ = false;
  bool atEnd_ = false;
};

}  // namespace dunholt
