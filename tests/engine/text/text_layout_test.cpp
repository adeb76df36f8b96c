/*
 * Checks how text is shaped into glyphs, broken into lines, ordered for the screen and painted.
 * Most tests turn a string into a ShapedText and read its glyphs, or let Wrap cut it for a given
 * room. Lines refer to glyphs by index, and a glyph names the character it came from, so a line
 * can be traced back to its text. The language set on Fonts outlasts a single ShapedText, so the
 * test that changes it sets "und" at its end.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/fonts.h"
#include "engine/text/text_bitmap.h"

namespace dunholt {
namespace {

// Expected widths are measured with the same shaping, so the tests need no fixed numbers that
// would change with the fonts.
float WidthOf(std::string_view text) { return ShapedText(text).Wrap(kEndlessLine).Size().x; }

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
  // The room is itself given as text and measured. In the first case the line is as wide as "fresh
  // bread to", so "today" does not fit and the line ends after "bread", with the space left out of
  // its width.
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
      // Thai words that no vowel or mark sets apart.
      {"ร้านค้าของคุณ", "ร้านค้าของคุ", "ร้านค้าของ"},
      // Neither a small kana nor a closing mark begins a line.
      {"お茶をちょうだい", "お茶をち", "お茶を"},
      {"今日はいい天気ですね。", "今日はいい天気ですね", "今日はいい天気です"},
      {"欢迎光临，请慢走", "欢迎光临", "欢迎光"},
      // Korean keeps each spaced word whole, unless it is longer than the line.
      {"가게를 여세요", "가게를 여", "가게를"},
      {"가게를여세요", "가게를여", "가게를여", true},
  };
  for (const auto& each : cases) {
    // The slack keeps rounding from pushing out text exactly as wide as its room, as in the second
    // case.
    const WrappedText wrapped = ShapedText(each.text).Wrap(WidthOf(each.room) + 0.03f);
    EXPECT_NEAR(wrapped.lines[0].width, WidthOf(each.firstLine), 0.05f) << each.text;
    EXPECT_EQ(wrapped.splitsWord, each.splitsWord) << each.text;
  }
  // With no room at all a line still takes one glyph, so wrapping moves on and ends.
  EXPECT_EQ(ShapedText("abc").Wrap(0).lines.size(), 3u);
  // Empty text still has one line, which callers may read as lines[0].
  EXPECT_EQ(ShapedText("").Wrap(0).lines.size(), 1u);
}

TEST(TextLayout, LongLinesOfUnspacedScriptsBreakBetweenWords) {
  // Marks that belong to the letter before them, and Thai vowels written after their consonant.
  const std::u32string neverFirst =
      U"\u0E30\u0E31\u0E32\u0E33\u0E34\u0E35\u0E36\u0E37\u0E38\u0E39\u0E3A\u0E45"
      U"\u0E47\u0E48\u0E49\u0E4A\u0E4B\u0E4C\u0E4D\u0E4E、。，．！？：；）」』ーゃゅょっャュョッ";
  for (const char* text : {
           "ตลอดสี่สิบปี ชาวดันโฮลต์ทุกคนซื้อแอปเปิลและนั่งคุยสัพเพเหระกันที่ร้านเล็ก ๆ ริมน้ำของป้าโอลีฟ",
           "40年間、ダンホルトの人たちはみんな、水辺にあるオリーブおばさんの小さなお店でリンゴを買"
           "い、"
           "うわさ話をしてきました。",
           "四十年来，整个邓霍尔特的人都在你姑妈奥利芙的水边小店里买苹果、聊八卦。",
       }) {
    const ShapedText shaped(text);
    // Glyphs count characters in the text without its tags, so the lookup below needs the same
    // string.
    const std::u32string characters = DecodeUtf8(WithoutTags(text));
    for (const float room : {6.5f, 9.0f, 12.0f}) {
      const WrappedText wrapped = shaped.Wrap(room);
      EXPECT_FALSE(wrapped.splitsWord) << text << " in " << room;
      // Three lines or more mean that real breaks were tested, not just the start of the text.
      EXPECT_GT(wrapped.lines.size(), 2u) << text << " in " << room;
      for (const TextLine& line : wrapped.lines) {
        EXPECT_LE(line.width, room + 0.01f) << text;
        const char32_t first = characters.at(shaped.Glyphs().at(line.begin).character);
        EXPECT_EQ(neverFirst.find(first), neverFirst.npos)
            << text << " in " << room << " has a line that begins with " << EncodeUtf8({&first, 1});
      }
    }
  }
}

TEST(TextLayout, ChineseCharactersTakeTheShapesOfTheTextsLanguage) {
  const auto glyphOf = [](const char* language) {
    Fonts::SetLanguage(language);
    return ShapedText("直").Glyphs().at(0).id;
  };
  const unsigned chinese = glyphOf("zh");
  EXPECT_NE(glyphOf("ja"), chinese);
  // Asked for right after Japanese, so the match also shows that the earlier language does not
  // linger.
  EXPECT_EQ(glyphOf("fr"), chinese);
  Fonts::SetLanguage("und");
}

TEST(TextLayout, ReadsKnownTagsAndLeavesTheRest) {
  EXPECT_EQ(WithoutTags("1 < 2 <color=#FFA500>a</color> <color=no> <x> <"),
            "1 < 2 a <color=no> <x> <");
  // Colours nest: b is red, c blue, and the first closing tag returns d to red before e has none.
  const ShapedText text(
      "a<color=#FF0000>b<color=#0000FF><link=\"here\">c</link></color>d</color></color>e");
  const std::optional<Color> red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF), none;
  std::vector<std::optional<Color>> colors;
  for (const Glyph& glyph : text.Glyphs()) colors.push_back(glyph.color);
  EXPECT_EQ(colors, (std::vector{none, red, blue, red, none}));
  EXPECT_EQ(text.Links().at(text.Glyphs()[2].link), "here");
  // With false the tag is plain text, so its three characters give three glyphs.
  EXPECT_EQ(ShapedText("<s>", false).Glyphs().size(), 3u);
}

TEST(TextLayout, FallsBackToOtherFontsAndNamesWhatNoneHas) {
  EXPECT_EQ(ShapedText("Tiếng Việt Привет 你好 こんにちは 한국어 "
                       "สวัสดี हिन्दी مرحبا 🍎 ❤️ € ×")
                .Missing(),
            U"");
  // A private-use code point, which the fonts are not expected to draw.
  EXPECT_EQ(ShapedText("a\U0010FFF0").Missing(), U"\U0010FFF0");
  // Several code points must join into one picture: the cook is a woman, a joiner and a pan.
  for (const char* joined : {"👩‍🍳", "👍🏽", "🇻🇳", "1️⃣"}) {
    EXPECT_EQ(ShapedText(joined).Glyphs().size(), 1u) << joined;
  }
}

TEST(TextLayout, NumbersKeepTheirOrderInARightToLeftLine) {
  const ShapedText text("אבג 12");
  // Glyphs 0 to 2 are the letters, 3 the space, 4 and 5 the digits. From left to right the digits
  // come first in their own order, then the rest reversed.
  EXPECT_EQ(text.VisualOrder(text.Wrap(kEndlessLine).lines[0]), (std::vector{4, 5, 3, 2, 1, 0}));
}

TEST(TextLayout, DamagedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé你🍎")), "aé你🍎");
  // A lead byte without its follower, an encoded surrogate and a cut-off sequence give one
  // replacement each, and the bracket after the first survives.
  EXPECT_EQ(DecodeUtf8("a\xC3(\xED\xA0\x80\xF0\x9F"), U"a\uFFFD(\uFFFD\uFFFD");
}

TEST(TextBitmap, EmojiKeepTheirColoursAndLettersTakeTheInk) {
  const Color apple = PaintEmoji("🍎", 64).At(32, 36);
  EXPECT_GT(apple.r, 2 * apple.g);
  EXPECT_EQ(apple.a, 1);
  const Bitmap letter = PaintText("I", 200, 64, Color::Hex(0x0000FF));
  // The letter is centred, so the middle pixel lies on its stem and the one at 20 lies beside it.
  EXPECT_EQ(letter.At(100, 32), Color::Hex(0x0000FF));
  EXPECT_EQ(letter.At(20, 32).a, 0);
}

}  // namespace
}  // namespace dunholt
