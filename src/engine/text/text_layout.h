// Text turned into positioned glyphs: tags, font fallback, shaping and line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace dunholt {

// All lengths here are in ems, so one shaping serves every size.
inline constexpr float kLineHeight = 1.25f;
inline constexpr float kBaseline = 0.97f;  // below the top of a line
inline constexpr float kEndlessLine = 1e6f;

struct Glyph {
  int font = 0;
  unsigned id = 0;
  // The first character that it stands for, as an index into the text without its tags.
  int character = 0;
  float advance = 0;
  Vec2 offset{0, 0};
  std::optional<Color> color;
  int link = -1;
  bool isStruck = false;
  bool isUnderlined = false;
  bool isRightToLeft = false;
  bool isSpace = false;
  bool isNewline = false;
  bool startsCluster = true;
  bool mayBreakBefore = false;
};

struct TextLine {
  // Glyph indices, without trailing spaces.
  int begin = 0;
  int end = 0;
  float width = 0;
};

struct WrappedText {
  std::vector<TextLine> lines;
  // A word was too long for a line of its own.
  bool splitsWord = false;

  Vec2 Size() const;
};

// Understands <color=#RRGGBB>, <s>, <u> and <link=address>; other angle brackets are plain text.
class ShapedText {
 public:
  ShapedText() = default;
  explicit ShapedText(std::string_view text, bool readTags = true);

  // In reading order.
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  const std::vector<std::string>& Links() const { return links_; }
  // Characters that no installed font has.
  const std::u32string& Missing() const { return missing_; }

  WrappedText Wrap(float width) const;
  // The glyphs of a line from left to right.
  std::vector<int> VisualOrder(const TextLine& line) const;

 private:
  std::vector<Glyph> glyphs_;
  std::vector<std::string> links_;
  std::u32string missing_;
  bool isRightToLeft_ = false;
};

std::string WithoutTags(std::string_view text);
// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace dunholt
