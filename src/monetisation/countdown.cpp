#include "monetisation/countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/text.h"

namespace dunholt {

std::string EventCountdownText(TimeSpan remaining) {
  const TimeSpan left = std::max(remaining, {});
  if (left.TotalHours() >= 1) return fmt::format("{:02}d {:02}h", left.Days(), left.Hours());
  return fmt::format("{:02}h {:02}m", left.Hours(), left.Minutes());
}

std::string OfferCountdownText(TimeSpan remaining) {
  const TimeSpan left = std::max(remaining, {});
  if (left.Days() > 0) return fmt::format("{:02}d{:02}h", left.Days(), left.Hours());
  if (left.Hours() > 0) return fmt::format("{:02}h{:02}m", left.Hours(), left.Minutes());
  if (left.Minutes() > 0) return fmt::format("{:02}m{:02}s", left.Minutes(), left.Seconds());
  return fmt::format("{:02}s", left.Seconds());
}

std::string SaleCountdownText(TimeSpan remaining, const char* minuteUnit) {
  const TimeSpan left = std::max(remaining, {});
  const int hours = static_cast<int>(left.TotalHours());
  if (hours > 0) return fmt::format("{:02}h{:02}{}", hours, left.Minutes(), minuteUnit);
  return MinutesAndSecondsText(static_cast<int>(left.TotalSeconds()));
}

std::string MinutesAndSecondsText(int seconds) {
  const int left = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

void ShowMinutesAndSeconds(int seconds, Text& minutesText, Text& secondsText) {
  const int left = std::max(seconds, 0);
  minutesText.SetText(fmt::format("{:02}", left / 60));
  secondsText.SetText(fmt::format("{:02}", left % 60));
}

Routine EverySecond(std::function<void()> tick) {
  while (true) {
    tick();
    co_await Seconds(1);
  }
}

}  // namespace dunholt
