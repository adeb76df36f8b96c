// One finger on the screen. Each action lasts the frame in which the game sees it.
#pragma once

#include "engine/input/input.h"
#include "playtest/playthrough.h"

namespace dunholt::playtest {

// Comes off the screen when it goes out of scope, also when a command has failed.
class Finger {
 public:
  // Goes down. Throws when the game is not in the foreground or the point is off the screen.
  Finger(Playthrough& run, Vec2 point);
  Finger(const Finger&) = delete;
  ~Finger();

  Vec2 Position() const { return position_; }
  void MoveTo(Vec2 point);
  void Lift();
  // Ends the touch so that it cannot count as a tap.
  void Cancel();

 private:
  Playthrough& run_;
  InputFeed::Source source_;
  Vec2 position_;
};

}  // namespace dunholt::playtest
