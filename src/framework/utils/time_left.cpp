/*
 * Turns a time span into countdown text, after raising negative spans to zero. Some formats read
 * the span's separate day, hour, minute and second parts; the others divide the total seconds, so
 * that larger units run into the leading number.
 */
#include "framework/utils/time_left.h"

#include <fmt/core.h>

#include <algorithm>

namespace dunholt {

std::string TimeLeftText(TimeLeftFormat format, TimeSpan left) {
  // A moment that has passed reads as none left, not as "-01:-30".
  const TimeSpan t = std::max(left, TimeSpan());
  const bool isAnHourOrMore = t.TotalHours() >= 1;
  const auto wholeSeconds = static_cast<std::int64_t>(t.TotalSeconds());
  switch (format) {
    case TimeLeftFormat::HoursOrMinutes:
      return isAnHourOrMore ? fmt::format("{:02}h{:02}", t.Hours(), t.Minutes())
                            : fmt::format("{:02}:{:02}", t.Minutes(), t.Seconds());
    case TimeLeftFormat::DaysOrHours:
      return isAnHourOrMore ? fmt::format("{:02}d {:02}h", t.Days(), t.Hours())
                            : fmt::format("{:02}h {:02}m", t.Hours(), t.Minutes());
    // The first unit above zero decides, and smaller ones are dropped: 1 day and 42 minutes read
    // "01d00h".
    case TimeLeftFormat::LargestUnits:
      if (t.Days() > 0) return fmt::format("{:02}d{:02}h", t.Days(), t.Hours());
      if (t.Hours() > 0) return fmt::format("{:02}h{:02}m", t.Hours(), t.Minutes());
      if (t.Minutes() > 0) return fmt::format("{:02}m{:02}s", t.Minutes(), t.Seconds());
      return fmt::format("{:02}s", t.Seconds());
    case TimeLeftFormat::MinutesAndSeconds:
      return fmt::format("{:02}:{:02}", wholeSeconds / 60, wholeSeconds % 60);
    case TimeLeftFormat::WholeMinutes:
      return fmt::format("{:02}", wholeSeconds / 60);
    case TimeLeftFormat::Seconds:
      return fmt::format("{:02}", wholeSeconds % 60);
    case TimeLeftFormat::HoursAndMinutes: {
      // Hours come from the total here, so 25 hours read "25:00", while HoursOrMinutes shows
      // "01h00".
      const std::int64_t minutes = wholeSeconds / 60;
      return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
    }
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

}  // namespace dunholt
