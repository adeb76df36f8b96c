/*
 * Turns one simulated touch into input events and steps the game after each press, move, lift or
 * cancel, so that a frame has run before the next event is fed.
 */
#include "playtest/finger.h"

#include "engine/core/log.h"

namespace dunholt::playtest {
namespace {

InputFeed::Source nextSource = 0;

}  // namespace

Finger::Finger(Playthrough& run, Vec2 point) : run_(run), source_(nextSource++), position_(point) {
  // Both checks stand before the press, because a constructor that throws runs no destructor to
  // cancel it.
  if (run.Game().IsPaused()) Fail("the game is in the background: resume it first");
  if (point != glm::clamp(point, Vec2(0), Screen::Size())) {
    Fail("{}, {} is off the screen", point.x, point.y);
  }
  InputFeed::Press(source_, point);
  run_.Step();
}

Finger::~Finger() {
  if (run_.IsRunning()) InputFeed::Cancel(source_);
}

void Finger::MoveTo(Vec2 point) {
  run_.RequireRunning();
  position_ = point;
  InputFeed::Move(source_, point);
  run_.Step();
}

void Finger::Lift() {
  run_.RequireRunning();
  InputFeed::Release(source_);
  run_.Step();
}

void Finger::Cancel() {
  run_.RequireRunning();
  InputFeed::Cancel(source_);
  run_.Step();
}

}  // namespace dunholt::playtest
