/*
 * Builds its tween on first use and afterwards steers it only through flags, Seek and
 * TweenState::Play. Calls that need a tween go through State(); Pause, IsPlaying and Destroyed
 * test state_ themselves, so they never create one.
 */
#include "engine/motion/tween_clip.h"

#include "engine/core/log.h"
#include "engine/motion/tween_state.h"

namespace dunholt {

TweenState& TweenClip::State() {
  if (state_) return *state_;
  const Tween tween = make_();
  tween.OnComplete(*this, [this] { completed.Raise(); });
  state_ = tween.state_.lock();
  if (!state_) Fail("The clip on {} made no tween", Object().Path());
  state_->onRewind = {GetHandle(), [this] { rewound.Raise(); }};
  // Kept and paused together, the tween is not held in the world's list until Play.
  state_->isKept = true;
  state_->paused = true;
  return *state_;
}

void TweenClip::Restart() {
  Rewind();
  PlayForward();
  // Show the first moment now, so that nothing flashes in its final pose.
  if (state_->duration > 0) state_->Seek(0);
}

void TweenClip::PlayForward() {
  State().backwards = false;
  TweenState::Play(state_);
}

void TweenClip::PlayBackwards() {
  State().backwards = true;
  TweenState::Play(state_);
}

void TweenClip::Pause() {
  if (state_) state_->paused = true;
}

void TweenClip::Rewind() {
  // Below zero, because a clip without length or delay would take 0 as its end and complete.
  State().Seek(-1);
  Pause();
}

bool TweenClip::IsPlaying() const { return state_ && state_->IsAlive() && !state_->paused; }

float TweenClip::Delay() { return State().delay; }

void TweenClip::Shown() {
  if (playWhenShown) Restart();
}

void TweenClip::Hidden() {
  if (playWhenShown) Pause();
}

void TweenClip::Destroyed() {
  if (state_) state_->killed = true;
}

}  // namespace dunholt
