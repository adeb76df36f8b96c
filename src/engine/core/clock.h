// Dates and the wall clock, which tests and the scripted player can set.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dunholt {

// A signed length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  // The parts of "2 days 03:04:05", each with the sign of the whole.
  int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// What a UTC clock or the device's own clock reads, between the years 1 and 9999; arithmetic stops
// at those ends. Comparing and subtracting use the readings, so convert to one zone first.
class DateTime {
 public:
  enum class Zone { Utc, Local };

  // 0001-01-01 00:00:00 UTC, which stands for "never".
  static constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;

  // The earliest date.
  DateTime() = default;
  static DateTime FromTicks(std::int64_t ticks, Zone zone = Zone::Utc);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromDate(int year, int month, int day, Zone zone = Zone::Utc);
  // "2026-03-05", "2026-03-05T10:00:00" (both local) or "2026-03-05T10:00:00Z".
  static std::optional<DateTime> Parse(std::string_view text);

  // Since 0001-01-01 00:00:00 on this clock.
  std::int64_t Ticks() const { return ticks_; }
  // Of the instant, whatever the zone.
  std::int64_t UnixSeconds() const;
  bool IsLocal() const { return zone_ == Zone::Local; }
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  int Year() const;
  int Month() const;
  int Day() const;
  TimeSpan TimeOfDay() const;
  // The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
  std::string Text(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
  // The instant as "2026-03-05T10:00:00Z".
  std::string IsoText() const { return ToUtc().Text("yyyy-MM-ddTHH:mm:ssZ"); }

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.ticks, zone_); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.ticks, zone_); }
  TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  auto operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  Zone zone_ = Zone::Utc;
};

namespace Clock {

DateTime UtcNow();
// In the device's time zone.
DateTime Now();

// Leaves the system's clock: from here on, time moves only through Advance. Outlasts a launch.
void Set(DateTime now);
// Moves a clock that was Set; the system's clock needs no help.
void Advance(double seconds);
void UseSystemClock();
// Whether the clock was Set. Then real time is only what the frames add up to, and work that other
// threads or machines do (background.h) is waited for rather than raced.
bool IsSet();

}  // namespace Clock
}  // namespace dunholt
