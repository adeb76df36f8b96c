// An authored tween that stays with its object: it can be restarted and played backwards, and it
// tells when it reaches either end.
//
//   arrow.Add<TweenClip>([&arrow] { return tween::MoveLocal(arrow, kUp, 0.4f); });
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace dunholt {

class TweenClip : public Component {
 public:
  // `make` runs once, at the first play, and its tween keeps the start values that it then reads.
  explicit TweenClip(std::function<Tween()> make) : make_(std::move(make)) {}

  // Restarts whenever the clip is shown, and rests while it is hidden.
  bool playWhenShown = false;
  Event<> completed;
  Event<> rewound;

  // From the start, after the tween's delay.
  void Restart();
  // These two go on from wherever the clip stands.
  void PlayForward();
  void PlayBackwards();
  void Pause();
  // Back to the start at once, paused, without an event.
  void Rewind();
  bool IsPlaying() const;
  float Delay();

 private:
  void Shown() override;
  void Hidden() override;
  void Destroyed() override;
  TweenState& State();

  std::function<Tween()> make_;
  std::shared_ptr<TweenState> state_;
};

}  // namespace dunholt
