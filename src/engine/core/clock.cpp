/*
 * A DateTime is a count of 100 ns ticks since the start of year 1, and FromTicks keeps that count
 * within years 1 to 9999 for the other factories and the arithmetic. Calendar fields are worked
 * out from the count on demand, and Parse checks its result by printing it back through Text. The
 * Clock functions share one optional time: while it holds a value, UtcNow returns it instead of
 * reading the system's clock.
 */
#include "engine/core/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/strings.h"

namespace dunholt {
namespace {

constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * kTicksPerSecond;
// This is exactly 719,162 days, so the division by kTicksPerDay in CalendarDate loses nothing.
constexpr std::int64_t kUnixEpochTicks = -DateTime::kMinUnixSeconds * kTicksPerSecond;
constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;  // the last second of the year 9999
constexpr std::int64_t kMaxTicks = kUnixEpochTicks + (kMaxUnixSeconds + 1) * kTicksPerSecond - 1;

std::optional<DateTime> setTime;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return std::chrono::sys_days(
      std::chrono::days(ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay));
}

// How far the device's clock is ahead of UTC at this instant.
std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
  const std::time_t instant = utcTicks / kTicksPerSecond + DateTime::kMinUnixSeconds;
  std::tm local{};
  return localtime_r(&instant, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

// Whether the text has a digit for every "0" of the shape, and its other characters as they are.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char c, char wanted) {
    return wanted == '0' ? c >= '0' && c <= '9' : c == wanted;
  });
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // The clamp below would let NaN through to llround, which has no defined answer for it.
  if (std::isnan(seconds)) return {};
  constexpr double kLongest = kMaxTicks;
  // The limits keep llround within 64 bits. They also keep a DateTime plus or minus such a span
  // from overflowing before FromTicks clamps it: the sum is at most about 6.3e18, against a limit
  // of 9.2e18.
  return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime DateTime::FromTicks(std::int64_t ticks, Zone zone) {
  DateTime time;
  time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  time.zone_ = zone;
  return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // The seconds are clamped before the multiplication, which could overflow for extreme input.
  return FromTicks(kUnixEpochTicks +
                   std::clamp(seconds, kMinUnixSeconds, kMaxUnixSeconds) * kTicksPerSecond);
}

DateTime DateTime::FromDate(int year, int month, int day, Zone zone) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return FromTicks(kUnixEpochTicks + date.time_since_epoch().count() * kTicksPerDay, zone);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const Zone zone = text.ends_with('Z') ? Zone::Utc : Zone::Local;
  if (zone == Zone::Utc) text.remove_suffix(1);
  std::string full(text);
  if (HasShape(full, "0000-00-00")) full += "T00:00:00";
  if (!HasShape(full, "0000-00-00T00:00:00")) return std::nullopt;

  const auto part = [&](int at, int length = 2) { return *ParseInt(full.substr(at, length)); };
  // 2026-02-30 becomes 2026-03-02 here, and the year 0000 is clamped to 0001, so both fail the
  // comparison below.
  const DateTime time = FromDate(part(0, 4), part(5), part(8), zone)
                            .AddSeconds(part(11) * 3600 + part(14) * 60 + part(17));
  // A part out of its range rolls over and so reads back differently.
  if (time.Text("yyyy-MM-ddTHH:mm:ss") != full) return std::nullopt;
  return time;
}

std::int64_t DateTime::UnixSeconds() const {
  // Ticks are never negative, so the division rounds down even for instants before 1970.
  return ToUtc().ticks_ / kTicksPerSecond + kMinUnixSeconds;
}

// On a clock two hours ahead, a reading of 10:00 is first looked up as if it were UTC, which gives
// 08:00; the offset in force at 08:00 UTC is the one subtracted.
DateTime DateTime::ToUtc() const {
  if (!IsLocal()) return *this;
  // The offset belongs to the instant that is being sought; a first guess gets near enough.
  return FromTicks(ticks_ - OffsetTicksAt(ticks_ - OffsetTicksAt(ticks_)));
}

DateTime DateTime::ToLocal() const {
  return IsLocal() ? *this : FromTicks(ticks_ + OffsetTicksAt(ticks_), Zone::Local);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(ticks_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(ticks_).day()); }
TimeSpan DateTime::TimeOfDay() const { return {ticks_ % kTicksPerDay}; }

std::string DateTime::Text(std::string_view pattern) const {
  const TimeSpan time = TimeOfDay();
  const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()},       {"MM", Month()},
                                                    {"dd", Day()},          {"HH", time.Hours()},
                                                    {"mm", time.Minutes()}, {"ss", time.Seconds()}};
  std::string text(pattern);
  for (const auto& [name, value] : parts) {
    // Each value is padded to the length of its placeholder, so the year 33 prints as 0033; Parse
    // needs this for its comparison. The inserted digits cannot be mistaken for a later
    // placeholder.
    text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
  }
  return text;
}

namespace Clock {

DateTime UtcNow() {
  if (setTime) return *setTime;
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromTicks(kUnixEpochTicks + duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Now() { return UtcNow().ToLocal(); }

// Stored in UTC because UtcNow hands it out unconverted; AddSeconds in Advance keeps the zone.
void Set(DateTime now) { setTime = now.ToUtc(); }

void Advance(double seconds) {
  if (setTime) setTime = setTime->AddSeconds(seconds);
}

void UseSystemClock() { setTime.reset(); }

bool IsSet() { return setTime.has_value(); }

}  // namespace Clock
}  // namespace dunholt
