#include "playtest/bot/shopkeeper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "playtest/bot/survey.h"
#include "playtest/digest.h"
#include "playtest/sight.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt::playtest {
namespace {

// Boxes roll, customers get in the way and dialogs open, so a chore may fail now and then.
constexpr int kMostFailuresInARow = 6;
constexpr double kLongestWayDown = 15;

// For whoever reads the log of a day that would not end.
void LogWhereTheDayStands() {
  const DeliveryPrefs& deliveries = DataManager::Instance()->DeliveryPrefs();
  Log::Warning(
      "The bot gives up on day {} (open {}, started {}, ended {}) with {} units on the shelves, {} "
      "boxes about and {} order lines due ({} s to the next): {}",
      Today().day, Today().open, Today().isStartDay, Today().isEndDay, UnitsOnShelves(),
      LooseBoxes().size(), deliveries.itemsCart.size(), deliveries.remainingTime,
      StateDigest().Dump());
}

}  // namespace

void Shopkeeper::WorkUntil(const std::function<bool()>& done, void (Shopkeeper::*chore)(),
                           double seconds) {
  const double deadline = Time::RealNow() + seconds;
  for (int failures = 0;;) {
    if (Time::RealNow() > deadline) {
      LogWhereTheDayStands();
      Fail("the bot is not done after {} s", seconds);
    }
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
