// The clock of the seven-day event, which begins with the first start of the game.
#pragma once

#include "engine/core/clock.h"

namespace dunholt::SevenDayEvent {

// 1 to 7: UTC calendar days, the day of the first start being the first.
int GetLoginDay();
// Until seven days after the first start. It is only shown: nothing ends when it runs out.
TimeSpan RemainingTime();

}  // namespace dunholt::SevenDayEvent
