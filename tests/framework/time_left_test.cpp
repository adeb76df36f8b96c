/*
 * Pins down the text of the time-left formats, then checks that the countdowns around the game
 * give the same text as the shared formatter in the format listed for them. A change to one format
 * therefore shows up in the first test, and a countdown that drifts from its format in the second.
 */
#include "framework/utils/time_left.h"

#include <gtest/gtest.h>

#include <functional>

#include "building/house/house_builder.h"
#include "framework/utils/utils_of_pellin.h"
#include "minigames/fishing/golden_time.h"
#include "monetisation/countdown.h"
#include "staff/hiring/hiring.h"

namespace dunholt {
namespace {

using enum TimeLeftFormat;

TEST(TimeLeft, EachFormatReadsItsParts) {
  constexpr double kHour = 3600, kDay = 24 * kHour;
  // Parts are cut, never rounded: 59.9 s reads 00:59. HoursOrMinutes drops whole days, so 25 h 10
  // min reads 01h10, while MinutesAndSeconds lets minutes run past the hour, so 5400 s reads
  // 90:00.
  const struct {
    TimeLeftFormat format;
    double seconds;
    const char* text;
  } kCases[] = {
      {HoursOrMinutes, 3599, "59:59"},
      {HoursOrMinutes, kHour + 330, "01h05"},
      {HoursOrMinutes, kDay + kHour + 600, "01h10"},
      {DaysOrHours, 2 * kDay + 5 * kHour, "02d 05h"},
      {DaysOrHours, kHour, "00d 01h"},
      {DaysOrHours, 299, "00h 04m"},
      {LargestUnits, 2 * kDay + 5 * kHour + 60, "02d05h"},
      {LargestUnits, 5 * kHour + 7 * 60 + 9, "05h07m"},
      {LargestUnits, 7 * 60 + 9, "07m09s"},
      {LargestUnits, 9.9, "09s"},
      {MinutesAndSeconds, 1.5 * kHour, "90:00"},
      {MinutesAndSeconds, 59.9, "00:59"},
      {WholeMinutes, 1.5 * kHour + 7, "90"},
      {Seconds, 1.5 * kHour + 7, "07"},
      {HoursAndMinutes, 840 * 60, "14:00"},
      {HoursAndMinutes, 1501 * 60 + 59, "25:01"},
  };
  for (const auto& [format, seconds, text] : kCases) {
    EXPECT_EQ(TimeLeftText(format, TimeSpan::FromSeconds(seconds)), text) << seconds << " s";
  }
  // A time already past reads like zero in the listed formats.
  for (const TimeLeftFormat format : {HoursOrMinutes, DaysOrHours, LargestUnits, MinutesAndSeconds,
                                      WholeMinutes, Seconds, HoursAndMinutes}) {
    EXPECT_EQ(TimeLeftText(format, TimeSpan::FromSeconds(-5400)), TimeLeftText(format, TimeSpan()));
  }
}

TEST(TimeLeft, EachCountdownReadsInItsOwnFormat) {
  const struct {
    const char* countdown;
    TimeLeftFormat format;
    // The lambdas below adapt helpers that take seconds as a float or whole minutes; 299 s reaches
    // ShiftText as 4.
    std::function<std::string(TimeSpan)> text;
  } kCountdowns[] = {
      {"house site", HoursOrMinutes, SiteCountdownText},
      {"golden time", HoursOrMinutes, ConvertTime},
      {"events", DaysOrHours, EventCountdownText},
      {"offer", LargestUnits, OfferCountdownText},
      {"dialogs", MinutesAndSeconds,
       [](TimeSpan left) {
         return UtilsOfPellin::ConvertFormatTime(static_cast<float>(left.TotalSeconds()));
       }},
      {"shifts", HoursAndMinutes,
       [](TimeSpan left) { return ShiftText(static_cast<int>(left.TotalSeconds() / 60)); }},
  };
  for (const auto& [countdown, format, text] : kCountdowns) {
    // 9 s, 4 min 59 s, 1 h 5 min 30 s, a day with 1 h 10 min, and three days with a minute:
    // together they cross the minute, hour and day limits where formats change.
    for (const double seconds : {9.0, 299.0, 3930.0, 25 * 3600.0 + 600, 3 * 86400.0 + 60}) {
      const TimeSpan left = TimeSpan::FromSeconds(seconds);
      EXPECT_EQ(text(left), TimeLeftText(format, left)) << countdown << ", " << seconds << " s";
    }
  }
}

}  // namespace
}  // namespace dunholt
