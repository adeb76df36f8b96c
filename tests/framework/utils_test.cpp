/*
 * Checks plain helper functions and two dictionary wrappers by value, with no world or scene
 * behind them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/utils/collections.h"
#include "framework/utils/helper.h"
#include "framework/utils/json_utility_arrays.h"
#include "framework/utils/utils_of_pellin.h"

namespace dunholt {
namespace {

TEST(Utils, Texts) {
  // An unknown term falls back to its own text. ShowNumberInDisplay keeps two decimals up to 1000
  // and rounds up to a whole number at 1000.2. RemoveSpecialCharacter treats é as one character,
  // although UTF-8 stores it in two bytes.
  const std::pair<std::string, const char*> cases[] = {
      {UtilsOfPellin::ShowNumberInDisplay(12.5f), "12.50"},
      {UtilsOfPellin::ShowNumberInDisplay(1000), "1000.00"},
      {UtilsOfPellin::ShowNumberInDisplay(1000.2f), "1001"},
      {UtilsOfPellin::LocalizeString("Apple", "No such category/"), "Apple"},
      {Helper::FormatTimer(3599), "59:59"},
      {Helper::FormatTimer(3600), "01:00:00"},
      {Helper::FormatTimerChar(61), "01m01s"},
      {Helper::FormatTimerChar(3661), "01h01m01s"},
      {Helper::FormatTimer_ToDay(90000), "01d:01h"},
      {Helper::RemoveSpecialCharacter("é a-1_"), "--a-1-"},
      {JsonUtilityArrays::ToJson(JsonUtilityArrays::FromJson<int>(R"({"Items": [1, 2]})")),
       R"({"Items":[1,2]})"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Utils, Numbers) {
  // Angles snap to the nearest quarter turn, halves upwards, and 270 comes back as -90. 675 is 7.5
  // quarters, which becomes 8, two full turns, and so 0.
  for (const auto& [angle, snapped] :
       {std::pair{-30, 0}, {45, 90}, {224, 180}, {270, -90}, {675, 0}}) {
    EXPECT_EQ(UtilsOfPellin::NormalizeYRotation(angle), snapped) << angle;
  }
  EXPECT_EQ(Helper::SplitNumber2(123456), (std::vector{12, 34, 56}));
  EXPECT_EQ(Helper::GetStartDayInWeek(10, 1), 6);
  // The second component is the weight: 7 has none, so the random pick is certain to be 9.
  EXPECT_EQ(Helper::RandomSystem(std::vector<Vec2>{{7, 0}, {9, 1}}), 9);
  const auto names = UtilsOfPellin::GetRandomNames(60);
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 50);
}

TEST(Utils, AStoredDictionaryIsCleanedByLoadingAndSaving) {
  SerializedDictionary<std::string, int> dictionary;
  // The second "a" overwrites the value but keeps the first one's place, and "c" has no value and
  // is dropped, which leaves a = 3 and b = 2.
  dictionary.keyData = {"a", "b", "a", "c"};
  dictionary.valueData = {1, 2, 3};
  dictionary.AfterLoad();
  dictionary.BeforeSave();
  EXPECT_EQ(dictionary.keyData, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(dictionary.valueData, (std::vector{3, 2}));
}

TEST(Utils, AReadOnlyViewFollowsItsDictionaryAndRefusesChanges) {
  OrderedMap<std::string, int> dictionary{{"a", 1}};
  ReadOnlyDictionary view(dictionary);
  // Added after the view was made, so finding it proves that the view holds no copy.
  dictionary["b"] = 2;
  int value = 0;
  EXPECT_TRUE(view.TryGetValue("b", value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(view.TryGetValue("c", value));
  EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
  // Each change must throw with this exact text; one that returns is recorded as a failure and the
  // loop goes on.
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { view.Add("c", 3); }, [&] { view.Remove("a"); }, [&] { view.Clear(); }}) {
    try {
      change();
      ADD_FAILURE() << "a change went through";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "This dictionary is read-only");
    }
  }
  EXPECT_EQ(view.Count(), 2);
  EXPECT_EQ(view["a"], 1);
}

}  // namespace
}  // namespace dunholt
