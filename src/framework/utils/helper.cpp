/*
 * Holds free functions that keep no state of their own between calls. The timer texts build on one
 * another and split plain seconds by the constants below, while the time span helpers cut
 * fractions off in one shared place. The text helpers work on UTF-8 bytes but count whole
 * characters.
 */
#include "framework/utils/helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/png.h"
#include "engine/ui/text.h"

namespace dunholt::Helper {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

int MinutesOf(int secs) { return secs % kHour / kMinute; }

// False for the later bytes of a UTF-8 character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string_view FirstCharacters(std::string_view text, int count) {
  // The count drops only at the first byte of a character, so a cut never splits one. With "nét"
  // and 2, it reaches 0 after the first byte of "é", passes over the second, and stops at "t".
  const auto end =
      std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

}  // namespace

int RandomSystem(std::span<const Vec2> lstRate) {
  if (lstRate.empty()) Fail("Cannot pick from an empty list");
  float total = 0;
  for (const Vec2 rate : lstRate) total += rate.y;
  // With weights 1 and 3, a draw of 1.5 passes over the first pair (sum 1) and takes the second
  // (sum 4). The comparison below is strict, so the loop never picks a weight of 0.
  const float draw = Random::Range(0.f, total);
  float sum = 0;
  for (const Vec2 rate : lstRate) {
    sum += rate.y;
    if (sum > draw) return static_cast<int>(rate.x);
  }
  // Reached when no sum exceeds the draw, as when all the weights are 0.
  return static_cast<int>(lstRate.front().x);
}

bool RandomResult_100Percent(int rate) { return rate >= Random::Range(0, 100); }

bool RandomResult_1000(int rate) { return rate >= Random::Range(0, 1000); }

Vec2 GetRandomPos(float innerRadius, float outerRadius) {
  // Normalizing drops the random length, so the radius comes from the second draw alone.
  const Vec2 direction = Normalized(Random::InsideCircle());
  return direction * Random::Range(innerRadius, outerRadius);
}

Vec3 GetRandomPos3D(float innerRadius, float outerRadius) {
  const Vec3 direction = Normalized(Random::InsideSphere());
  return direction * Random::Range(innerRadius, outerRadius);
}

// Hours are not folded into days: 90000 seconds read "25:00:00", and 125 read "02:05".
std::string FormatTimer(int secs) {
  const std::string rest = fmt::format("{:02}:{:02}", MinutesOf(secs), secs % kMinute);
  return secs / kHour == 0 ? rest : fmt::format("{:02}:{}", secs / kHour, rest);
}

std::string FormatTimerChar(int secs) {
  return fmt::format("{}{:02}s", FormatTimerChar_ToMinutes(secs), secs % kMinute);
}

std::string FormatTimerChar_ToMinutes(int secs) {
  return secs / kHour == 0 ? fmt::format("{:02}m", MinutesOf(secs))
                           : FormatTimerChar_HourAndMinutes(secs);
}

std::string FormatTimerChar_HourAndMinutes(int secs) {
  return fmt::format("{:02}h{:02}m", secs / kHour, MinutesOf(secs));
}

std::string FormatTimer_ToDay(int secs) {
  return fmt::format("{:02}d:{:02}h", secs / kDay, secs % kDay / kHour);
}

std::string RemoveSpecialCharacter(std::string_view myString) {
  std::string plain;
  for (const char c : myString) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // A character outside ASCII gives one dash, not one for each byte: "Café 1" becomes "Caf--1".
    if (StartsCharacter(c)) plain += kept ? c : '-';
  }
  return plain;
}

Tween DoText(Ref<Text> label, std::string context, float speed, bool ignoreTimeScale) {
  // An empty text leaves the label as it is and starts no typing.
  if (!label || context.empty()) return {};
  label->SetText("");
  // Counted before the lambda below takes the text by move. Characters set the duration, so
  // accented text types at the same pace.
  const auto length = static_cast<float>(std::ranges::count_if(context, StartsCharacter));
  const auto type = [label, context = std::move(context)](float count) {
    label->SetText(FirstCharacters(context, static_cast<int>(count)));
  };
  return tween::Value(*label, 0, length, length * speed, type).Unscaled(ignoreTimeScale);
}

int GetSecondFromTime(DateTime preTime, DateTime curTime) {
  return GetSecondFromTimeSpan(curTime - preTime);
}

int GetSecondFromTimeSpan(TimeSpan timeSpan) {
  // Truncation comes first, so 59.9 gives 59 and -1.5 gives -1; the rounding then only converts a
  // whole number.
  return RoundToInt(std::trunc(timeSpan.TotalSeconds()));
}

TimeSpan GetTimeSpanFromSecond(int second) { return TimeSpan::FromSeconds(second); }

int GetStartDayInWeek(int currentDay, int currentDayInWeek) {
  // Day 10 on week day 3 lies 2 days past a whole week, so day 1 fell on 1. Adding 7 keeps the
  // remainder from going negative: day 6 on week day 2 gives 2 - 5 + 7 = 4.
  return currentDay <= 1 ? currentDayInWeek : (currentDayInWeek - (currentDay - 1) % 7 + 7) % 7;
}

// Ranges from 86400 at midnight down to 1 in the last second.
int GetTheRestOfTheDay(DateTime curTime) {
  return kDay - GetSecondFromTimeSpan(curTime.TimeOfDay());
}

std::vector<int> SplitNumber2(int number) {
  std::vector<int> digits;
  // 12345 yields 45, 23 and 1, each put in front, hence {1, 23, 45}.
  for (; number > 0; number /= 100) digits.insert(digits.begin(), number % 100);
  return digits;
}

// 2314 splits into type 2, status 3, right 1 and bottom 4. Only the type can exceed 9.
Gem GemDetail(int gem) { return {gem / 1000, gem / 100 % 10, gem / 10 % 10, gem % 10}; }

Quat GetQuaternionFromDirection(Vec3 positionA, Vec3 positionB) {
  return LookRotation(positionB - positionA);
}

std::vector<Ref<SceneObject>> GetAllTransforms(Ref<SceneObject> parent) {
  std::vector<Ref<SceneObject>> all;
  if (parent) BuildTransformList(all, *parent);
  return all;
}

void BuildTransformList(std::vector<Ref<SceneObject>>& transforms, const SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    transforms.push_back(child);
    BuildTransformList(transforms, *child);
  }
}

void LoadTextureFromWeb(const Tracked& owner, std::string url,
                        std::function<void(std::optional<Bitmap>)> done) {
  Http::Send(owner, {.url = url}, [url, done = std::move(done)](const HttpResponse& response) {
    const auto picture = response.Succeeded() ? DecodePng(response.body) : std::nullopt;
    if (!picture) {
      const std::string reason = fmt::format("No picture (HTTP {})", response.status);
      // A reply that arrives without an error text but does not decode is logged with its status.
      Log::Warning("{}, URL:{}", response.error.empty() ? reason : response.error, url);
    }
    done(picture);
  });
}

}  // namespace dunholt::Helper
