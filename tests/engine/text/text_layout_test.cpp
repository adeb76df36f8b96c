#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text_bitmap.h"

namespace dunholt {
namespace {

float WidthOf(std::string_view text) { return ShapedText(text).Wrap(kEndlessLine).Size().x; }

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
  const struct {
    const char *text, *room, *firstLine;
    bool splitsWord = false;
  } cases[] = {
      {"fresh bread today", "fresh bread to", "fresh bread"},
      {"fresh bread", "fresh bread", "fresh bread"},
      {"one\ntwo", "one two three", "one"},
      {"self-service", "self-serv", "self-"},
      {"refrigerator", "refrig", "refrig", true},
      {"欢迎光临商店", "欢迎光", "欢迎光"},
      {"欢迎光。商店", "欢迎光", "欢迎"},
      {"ร้านค้าเปิดแล้ว", "ร้านค้าเปิดแล", "ร้านค้าเปิด"},
  };
  for (const auto& each : cases) {
    const WrappedText wrapped = ShapedText(each.text).Wrap(WidthOf(each.room) + 0.03f);
    EXPECT_NEAR(wrapped.lines[0].width, WidthOf(each.firstLine), 0.05f) << each.text;
    EXPECT_EQ(wrapped.splitsWord, each.splitsWord) << each.text;
  }
  EXPECT_EQ(ShapedText("abc").Wrap(0).lines.size(), 3u);
  EXPECT_EQ(ShapedText("").Wrap(0).lines.size(), 1u);
}

TEST(TextLayout, ReadsKnownTagsAndLeavesTheRest) {
  EXPECT_EQ(WithoutTags("1 < 2 <color=#FFA500>a</color> <color=no> <x> <"),
            "1 < 2 a <color=no> <x> <");
  const ShapedText text(
      "a<color=#FF0000>b<color=#0000FF><link=\"here\">c</link></color>d</color></color>e");
  const std::optional<Color> red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF), none;
  std::vector<std::optional<Color>> colors;
  for (const Glyph& glyph : text.Glyphs()) colors.push_back(glyph.color);
  EXPECT_EQ(colors, (std::vector{none, red, blue, red, none}));
  EXPECT_EQ(text.Links().at(text.Glyphs()[2].link), "here");
  EXPECT_EQ(ShapedText("<s>", false).Glyphs().size(), 3u);
}

TEST(TextLayout, FallsBackToOtherFontsAndNamesWhatNoneHas) {
  EXPECT_EQ(ShapedText("Tiếng Việt Привет 你好 こんにちは 한국어 "
                       "สวัสดี हिन्दी مرحبا 🍎 ❤️ € ×")
                .Missing(),
            U"");
  EXPECT_EQ(ShapedText("a\U0010FFF0").Missing(), U"\U0010FFF0");
  for (const char* joined : {"👩‍🍳", "👍🏽", "🇻🇳", "1️⃣"}) {
    EXPECT_EQ(ShapedText(joined).Glyphs().size(), 1u) << joined;
  }
}

TEST(TextLayout, NumbersKeepTheirOrderInARightToLeftLine) {
  const ShapedText text("אבג 12");
  EXPECT_EQ(text.VisualOrder(text.Wrap(kEndlessLine).lines[0]), (std::vector{4, 5, 3, 2, 1, 0}));
}

TEST(TextLayout, DamagedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé你🍎")), "aé你🍎");
  EXPECT_EQ(DecodeUtf8("a\xC3(\xED\xA0\x80\xF0\x9F"), U"a\uFFFD(\uFFFD\uFFFD");
}

TEST(TextBitmap, EmojiKeepTheirColoursAndLettersTakeTheInk) {
  const Color apple = PaintEmoji("🍎", 64).At(32, 36);
  EXPECT_GT(apple.r, 2 * apple.g);
  EXPECT_EQ(apple.a, 1);
  const Bitmap letter = PaintText("I", 200, 64, Color::Hex(0x0000FF));
  EXPECT_EQ(letter.At(100, 32), Color::Hex(0x0000FF));
  EXPECT_EQ(letter.At(20, 32).a, 0);
}

}  // namespace
}  // namespace dunholt
