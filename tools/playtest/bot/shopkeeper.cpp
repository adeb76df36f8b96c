#include "playtest/bot/shopkeeper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "playtest/sight.h"

namespace dunholt::playtest {
namespace {

// Boxes roll, customers get in the way and dialogs open, so a chore may fail now and then.
constexpr int kMostFailuresInARow = 6;
constexpr double kLongestWayDown = 15;

}  // namespace

void Shopkeeper::WorkUntil(const std::function<bool()>& done, void (Shopkeeper::*chore)(),
                           double seconds) {
  const double deadline = Time::RealNow() + seconds;
  for (int failures = 0;;) {
    if (Time::RealNow() > deadline) Fail("the bot is not done after {} s", seconds);
    try {
      run_.Step();
      if (AnswerDialog() || GoDownstairs()) continue;
      if (done()) return;
      (this->*chore)();
      failures = 0;
    } catch (const LoggedError&) {
      throw;
    } catch (const std::runtime_error& failure) {
      if (++failures > kMostFailuresInARow) throw;
      Log::Info("The bot starts over: {}", failure.what());
      Idle();
    }
  }
}

// Every chore, and all that the bot reads, is in the store downstairs.
bool Shopkeeper::GoDownstairs() {
  if (!IsWidgetReady("Downstairs")) return false;
  player_.Tap("Downstairs");
  if (!run_.WaitUntil([] { return IsWidgetReady("Menu"); }, kLongestWayDown)) {
    Fail("the bot does not get downstairs");
  }
  return true;
}

void Shopkeeper::Use(SceneObject& thing) {
  LeaveCounter();
  player_.WalkTo(thing);
  player_.Touch(thing);
  Idle();
}

}  // namespace dunholt::playtest
