/*
 * Checks the conversions between values and text: enum names, JSON, records, CSV, numbers, dates
 * and filled-in templates. Most cases compare exact strings, so a change in formatting, key order
 * or error wording fails here. The bad inputs matter as much as the good ones, since they fix
 * whether a reader returns nothing, keeps a default or throws.
 */
#include <gtest/gtest.h>

#include <bit>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/data/csv.h"
#include "engine/data/record.h"
#include "engine/text/localisation.h"

namespace dunholt {
namespace {

// Values count on from the last explicit one, so Sun is 0 and Hail is 11, while 5 has no name.
DUNHOLT_ENUM(Weather, None = -1, Sun, Rain = 10, Hail);

// Defaults such as 7 and 1.5 differ from zero, so a failed read that cleared a field would show.
struct Sample {
  int count = 7;
  float price = 1.5f;
  std::string name = "none";
  Weather weather = Weather::Sun;
  Quat rotation = kNoRotation;
  std::vector<bool> flags = {true};
  OrderedMap<std::string, int> stock;

  // One visitor serves both writing and reading, and the order here is the order of the JSON keys.
  // The map takes two names because it is stored as two parallel arrays.
  void Fields(auto& field) {
    field("count", count);
    field("price", price);
    field("name", name);
    field("weather", weather);
    field("rotation", rotation);
    field("flags", flags);
    field("keys", "values", stock);
  }
};

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST(EnumNames, FollowTheDeclaration) {
  EXPECT_EQ(EnumName(Weather::None), "None");
  EXPECT_EQ(EnumName(Weather::Hail), "Hail");
  EXPECT_EQ(EnumName(Weather{5}), "5");
  EXPECT_EQ(ParseEnum<Weather>("rAIN"), Weather::Rain);
  EXPECT_EQ(ParseEnum<Weather>("Rai"), std::nullopt);
}

TEST(JsonValue, FloatsAreShortAndReadBackTheSame) {
  EXPECT_EQ(Json::Array({0.1f, 100000.f, -0.f, 2.5f, NAN}).Dump(), "[0.1,100000,0,2.5,null]");
  RandomSource chance;
  for (int i = 0; i < 20'000; ++i) {
    // Random bits reach tiny and huge floats alike. NaN and infinity are skipped, as JSON has no
    // number for them.
    const float value = std::bit_cast<float>(chance.Next());
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(Json::Parse(Json(value).Dump())->AsFloat(), value);
  }
}

TEST(JsonValue, KeepsOrderAndRefusesWhatIsNotJson) {
  // The raw string keeps the backslashes, so these are JSON escapes. The big integer needs more
  // digits than a double holds, so it survives only if integers are kept apart from floats.
  const std::string text = R"({"z":[1,{"a":null}],"a":"é \"\n","big":-9223372036854775807})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  EXPECT_TRUE(Json::Parse(Json("bad \xFF byte").Dump()));
  // In turn: empty, cut off after a comma, a stray closing brace, a number out of range, and
  // nesting so deep that unbounded recursion could exhaust the stack.
  for (const std::string& bad :
       {std::string(), text.substr(0, 20), text + "}", std::string("1e999"),
        std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::Parse(bad)) << bad.substr(0, 30);
  }
}

TEST(JsonValue, PointersReadAndWrite) {
  Json json = *Json::Parse(R"({"list":[1,2],"a/b":3})");
  // In a JSON Pointer "~1" stands for a slash inside a key, and "-" for the place after the last
  // element. Writing creates missing objects on the way but cannot step into a number.
  EXPECT_EQ(json.AtPointer("/a~1b")->AsInt(), 3);
  EXPECT_EQ(json.AtPointer("/list/2"), nullptr);
  EXPECT_TRUE(json.SetAtPointer("/list/-", 5));
  EXPECT_TRUE(json.SetAtPointer("/new/deep", true));
  EXPECT_FALSE(json.SetAtPointer("/list/0/x", 1));
  EXPECT_TRUE(json == *Json::Parse(R"({"new":{"deep":true},"a/b":3.0,"list":[1,2,5]})"));
}

TEST(Records, RoundTripWithMapsInInsertionOrder) {
  Sample sample{.count = -3, .weather = Weather::Hail, .stock = {{"z", 1}, {"m", 2}, {"a", 3}}};
  // Erasing and adding again moves m to the end, hence z, a, m.
  sample.stock.Erase("m");
  sample.stock["m"] = 4;
  const std::string text = ToJson(sample).Dump();
  EXPECT_EQ(text, R"({"count":-3,"price":1.5,"name":"none","weather":11,)"
                  R"("rotation":{"x":0,"y":0,"z":0,"w":1},"flags":[true],)"
                  R"("keys":["z","a","m"],"values":[1,3,4]})");
  Sample read;
  EXPECT_TRUE(FromJson(*Json::Parse(text), read));
  EXPECT_EQ(ToJson(read).Dump(), text);
}

TEST(Records, WhatDoesNotFitKeepsItsDefault) {
  // Values are neither converted nor narrowed: 2.5 is no int, 4000000000 overflows one, and 1e300
  // overflows a float. A rotation with only w is refused whole.
  for (const char* text :
       {R"({"count":"3"})", R"({"count":2.5})", R"({"count":4000000000})", R"({"price":1e300})",
        R"({"price":null})", R"({"name":5})", R"({"weather":[]})", R"({"rotation":{"w":0}})",
        R"({"flags":true})", "[]"}) {
    Sample sample;
    EXPECT_FALSE(FromJson(*Json::Parse(text), sample)) << text;
    EXPECT_EQ(ToJson(sample).Dump(), ToJson(Sample()).Dump()) << text;
  }
  Sample sample;
  // A bad element keeps its place as false. Of the pairs, key 2 is no string, the second "a" loses
  // to the first, and "c" has no value, which leaves a=1 and b=4.
  FromJson(*Json::Parse(R"({"flags":[1,true],"keys":["a",2,"a","b","c"],"values":[1,2,3,4]})"),
           sample);
  EXPECT_EQ(sample.flags, (std::vector{false, true}));
  EXPECT_EQ(sample.stock.size(), 2u);
  EXPECT_EQ(sample.stock.At("a"), 1);
  EXPECT_EQ(sample.stock.At("b"), 4);
}

TEST(Csv, ReadsCellsAndNamesThePlaceOfAFault) {
  // Rows are numbered by lines of the text, counting the comment, the header and the blank line,
  // so the data stands in row 4. A bad cell throws when it is read, a wrong cell count already in
  // the constructor.
  const CsvTable table("days.csv",
                       "# note\r\nname,weather,rain\r\n\r\n\"a, \"\"b\"\"\", sun ,1x\r\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].Text("name"), "a, \"b\"");
  EXPECT_EQ(table[0].Enum<Weather>("weather"), Weather::Sun);
  EXPECT_EQ(ErrorOf([&] { table[0].Float("rain"); }),
            "days.csv, row 4, column rain: \"1x\" is not a number");
  EXPECT_EQ(ErrorOf([&] { table[0].Int("snow"); }), "days.csv: there is no column snow");
  EXPECT_EQ(ErrorOf([] { CsvTable("t.csv", "a,b\n1"); }), "t.csv, row 2: 1 cells for 2 columns");
}

TEST(NumberTexts, RoundAsWritten) {
  // The float nearest to 2.675 lies slightly below it, so rounding the binary value would give
  // 2.67. The decimal digits are rounded instead, with halves going away from zero.
  EXPECT_EQ(FixedText(2.675f, 2), "2.68");
  EXPECT_EQ(FixedText(99.995f, 2), "100.00");
  EXPECT_EQ(FixedText(2.5f, 0), "3");
  EXPECT_EQ(FixedText(-0.004f, 2), "0.00");
  EXPECT_EQ(TrimmedText(100.f, 2), "100");
  EXPECT_EQ(GroupedText(-123456.5f, 2), "-123,456.50");
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1,5", "nan", "inf", "+-1", "1e99"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Dates, ReachBackToTheYearOneAndFollowTheTimeZone) {
  // Out-of-range results are clamped to the first or last second that can be held, while an
  // impossible day fails to parse.
  EXPECT_EQ(DateTime().UnixSeconds(), DateTime::kMinUnixSeconds);
  EXPECT_EQ(DateTime().AddDays(-1).Text(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).IsoText(), "9999-12-31T23:59:59Z");
  EXPECT_FALSE(DateTime::Parse("2026-02-30"));

  // The zone is five hours behind UTC, four in summer, and changes at 07:00 UTC that day. So 07:30
  // UTC is 03:30 local, but three hours earlier is 23:30 on the day before, which Date cuts to
  // midnight. The C library needs tzset to notice the new variable.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  const DateTime instant =
      *DateTime::Parse("2026-03-08T07:30:00Z");  // just after the clocks change
  EXPECT_EQ(instant.UnixSeconds(), 1'772'955'000);
  EXPECT_EQ(instant.ToLocal().Text(), "2026-03-08 03:30:00");
  EXPECT_EQ(instant.ToLocal().UnixSeconds(), instant.UnixSeconds());
  EXPECT_EQ(instant.AddHours(-3).ToLocal().Date().Text("dd/MM HH"), "07/03 00");
  // The variable belongs to the process, so the zone would otherwise carry over into later tests.
  unsetenv("TZ");
  tzset();
}

TEST(Texts, ParametersAreFilledOnceAndOtherBracesStay) {
  // Inserted text is not scanned again, so the "{b}" that replaces a stays as it is. An unknown
  // name such as c keeps its braces.
  EXPECT_EQ(Localisation::Fill("{a}{b} {{a}} {c} }", {{"a", "{b}"}, {"b", "2"}}),
            "{b}2 {{b}} {c} }");
  EXPECT_THROW(Localisation::SetLanguage("../levels"), std::runtime_error);
}

}  // namespace
}  // namespace dunholt
