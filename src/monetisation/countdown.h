// The countdowns of offers, events and timed rewards. None ever shows less than zero, which would
// read as nonsense such as "00:-01".
#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/motion/routine.h"

namespace dunholt {

class Text;

// "02d 05h", and in the last hour "00h 42m".
std::string EventCountdownText(TimeSpan remaining);
// "02d05h", "05h07m", "07m09s" or "09s".
std::string OfferCountdownText(TimeSpan remaining);
// "05h07" and `minuteUnit`, and in the last hour "04:59".
std::string SaleCountdownText(TimeSpan remaining, const char* minuteUnit);
// "04:59".
std::string MinutesAndSecondsText(int seconds);
// The same in two texts.
void ShowMinutesAndSeconds(int seconds, Text& minutesText, Text& secondsText);

// Calls at once, and then after every game second until the routine is stopped.
Routine EverySecond(std::function<void()> tick);

}  // namespace dunholt
