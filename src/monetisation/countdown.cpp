/*
 * Turns a remaining time into countdown text, mostly by choosing a format for TimeLeftText, and
 * supplies a routine for redrawing such texts every second.
 */
#include "monetisation/countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/text.h"
#include "framework/utils/time_left.h"

namespace dunholt {

std::string EventCountdownText(TimeSpan remaining) {
  return TimeLeftText(TimeLeftFormat::DaysOrHours, remaining);
}

std::string OfferCountdownText(TimeSpan remaining) {
  return TimeLeftText(TimeLeftFormat::LargestUnits, remaining);
}

std::string SaleCountdownText(TimeSpan remaining, const char* minuteUnit) {
  // An overdue sale counts as zero and so falls through to the minutes and seconds.
  const TimeSpan left = std::max(remaining, {});
  // Whole days are counted in the hours: 2 days, 5 hours and 7 minutes give "53h07" and the unit.
  const int hours = static_cast<int>(left.TotalHours());
  if (hours > 0) return fmt::format("{:02}h{:02}{}", hours, left.Minutes(), minuteUnit);
  return MinutesAndSecondsText(static_cast<int>(left.TotalSeconds()));
}

std::string MinutesAndSecondsText(int seconds) {
  return TimeLeftText(TimeLeftFormat::MinutesAndSeconds, TimeSpan::FromSeconds(seconds));
}

void ShowMinutesAndSeconds(int seconds, Text& minutesText, Text& secondsText) {
  const TimeSpan left = TimeSpan::FromSeconds(seconds);
  minutesText.SetText(TimeLeftText(TimeLeftFormat::WholeMinutes, left));
  secondsText.SetText(TimeLeftText(TimeLeftFormat::Seconds, left));
}

Routine EverySecond(std::function<void()> tick) {
  while (true) {
    tick();
    co_await Seconds(1);
  }
}

}  // namespace dunholt
