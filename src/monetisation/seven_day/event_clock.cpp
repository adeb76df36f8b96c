/*
 * Derives the login day and the time left from the saved first start and a present shifted by
 * dayTest days.
 */
#include "monetisation/seven_day/event_clock.h"

#include <algorithm>

#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt::SevenDayEvent {
namespace {

DateTime Start() { return DataManager::Instance()->UserPrefs().FirstPlayGame(); }
DateTime Now() { return Clock::UtcNow().AddDays(DataManager::Instance()->UserPrefs().dayTest); }

}  // namespace

int GetLoginDay() {
  // Dates are compared, not hours: after a first start at 23:50, 00:10 is already day 2.
  return std::clamp((Now().Date() - Start().Date()).Days() + 1, 1, OneDayStat::kDays);
}

TimeSpan RemainingTime() { return Start().AddDays(OneDayStat::kDays) - Now(); }

}  // namespace dunholt::SevenDayEvent
