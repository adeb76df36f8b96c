// The framework's toolbox: waits, chance, timer texts, time spans and pictures.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/bitmap.h"

namespace dunholt {

class SceneObject;
class Text;

namespace Helper {

// Waits are plain values that allocate nothing, so there is nothing to cache.
inline dunholt::Wait Wait(float time) { return Seconds(time); }
inline dunholt::Wait WaitRealTime(float time) { return RealSeconds(time); }

// Chance.

using Random::Shuffle;
// Picks among (value, weight) pairs.
int RandomSystem(std::span<const Vec2> lstRate);
// True when the rate is at least a draw from 0..99, or 0..999: a rate of 0 can still succeed.
bool RandomResult_100Percent(int rate);
bool RandomResult_1000(int rate);
// A point between two radii of the origin.
Vec2 GetRandomPos(float innerRadius, float outerRadius);
Vec3 GetRandomPos3D(float innerRadius, float outerRadius);

// Texts. The first three leave out the hours when there are none.

std::string FormatTimer(int secs);                     // 01:02:03
std::string FormatTimerChar(int secs);                 // 01h02m03s
std::string FormatTimerChar_ToMinutes(int secs);       // 01h02m
std::string FormatTimerChar_HourAndMinutes(int secs);  // 00h02m
std::string FormatTimer_ToDay(int secs);               // 01d:02h
// Everything but ASCII letters, digits and "-" becomes "-".
std::string RemoveSpecialCharacter(std::string_view myString);
// Types the text out at `speed` seconds a character.
Tween DoText(Ref<Text> label, std::string context, float speed, bool ignoreTimeScale);

// Time.

int GetSecondFromTime(DateTime preTime, DateTime curTime);
int GetSecondFromTimeSpan(TimeSpan timeSpan);
TimeSpan GetTimeSpanFromSecond(int second);
// The week day, 0..6, on which day 1 fell.
int GetStartDayInWeek(int currentDay, int currentDayInWeek);
int GetTheRestOfTheDay(DateTime curTime);

// Numbers.

// Base-100 digits, the most significant first; none for a number below 1.
std::vector<int> SplitNumber2(int number);
struct Gem {
  int type, status, right, bottom;
};
Gem GemDetail(int gem);

// The scene.

Quat GetQuaternionFromDirection(Vec3 positionA, Vec3 positionB);
// Every descendant, depth first.
std::vector<Ref<SceneObject>> GetAllTransforms(Ref<SceneObject> parent);
// Appends every descendant of `parent`, each followed by its own.
void BuildTransformList(std::vector<Ref<SceneObject>>& transforms, const SceneObject& parent);

// Pictures.

// `done` gets the PNG at that address, or nothing after a logged failure.
void LoadTextureFromWeb(const Tracked& owner, std::string url,
                        std::function<void(std::optional<Bitmap>)> done);
// A copy to read and change, and a blank picture of the same size.
inline Bitmap GetTextureReadable(const Bitmap& source) { return source; }
inline Bitmap ToTexture2D(const Bitmap& texture) {
  return Bitmap::Sized(texture.width, texture.height);
}

}  // namespace Helper
}  // namespace dunholt
