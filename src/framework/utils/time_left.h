// The texts of the time that is left, in the formats that the game's countdowns read in.
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace dunholt {

enum class TimeLeftFormat {
  // "05h07" (hours of the day, minutes) from one hour on, "04:59" (minutes, seconds) below.
  HoursOrMinutes,
  // "02d 05h" (days, hours) from one hour on, "00h 42m" (hours, minutes) below.
  DaysOrHours,
  // The two largest units: "02d05h", "05h07m", "07m09s", and "09s" below a minute.
  LargestUnits,
  // "90:00": whole minutes, never folded into hours, and seconds.
  MinutesAndSeconds,
  // The two halves of MinutesAndSeconds, for a countdown that shows them apart.
  WholeMinutes,
  Seconds,
  // "14:00": whole hours and minutes, for a count of minutes.
  HoursAndMinutes,
};

// The parts are truncated toward zero.
std::string TimeLeftText(TimeLeftFormat format, TimeSpan left);

}  // namespace dunholt
