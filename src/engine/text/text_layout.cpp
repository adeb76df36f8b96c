/*
 * Turns UTF-8 with tags into shaped glyphs and cuts them into lines. The constructor reads the
 * tags, picks a font for each character, finds the break opportunities and shapes each stretch of
 * one font; these steps share one index, the place in the decoded characters. Glyphs are kept in
 * reading order and measured in ems, so Wrap can run for many widths without shaping again.
 * VisualOrder then takes one wrapped line and gives its glyphs from left to right.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"

namespace dunholt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;
// Keeps a text on one line in a rectangle that was measured from it.
constexpr float kWrapSlack = 0.002f;

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Marks, joiners and selectors, which must be shaped with the character before them.
bool Clings(char32_t c) {
  return Within(c, 0x300, 0x36F) || Within(c, kZeroWidthSpace, 0x200F) || c == 0x20E3 ||
         Within(c, 0xFE00, 0xFE0F) || Within(c, 0xE0020, 0xE007F);
}

// The characters of a text, each with the look that the tags around it give.
struct Marked {
  std::u32string characters;
  // As long as the characters. A link set in a look is an index into links.
  std::vector<Glyph> looks;
  std::vector<std::string> links;
};

class TagReader {
 public:
  Marked Read(std::string_view text, bool readTags) {
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; readTags && (at = text.find('<', at)) != text.npos; ++at) {
      const std::size_t end = text.find('>', at);
      if (end == text.npos) break;
      // The text before a tag is appended first, because it takes the look as it is now. A tag
      // that Apply refuses stays text and is appended with what follows it. The search resumes
      // just behind its opening bracket, so a stray bracket does not hide a real tag after it.
      Append(text.substr(plainFrom, at - plainFrom));
      plainFrom = at;
      if (!Apply(text.substr(at + 1, end - at - 1))) continue;
      at = end;
      plainFrom = end + 1;
    }
    Append(text.substr(plainFrom));
    return std::move(marked_);
  }

 private:
  void Append(std::string_view plain) {
    for (const char32_t character : DecodeUtf8(plain)) {
      if (character != '\r') marked_.characters += character == '\t' ? U' ' : character;
    }
    look_.color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
    marked_.looks.resize(marked_.characters.size(), look_);
  }

  static std::string_view ValueOf(std::string_view tag) {
    std::string_view value = tag.substr(tag.find('=') + 1);
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    return value;
  }

  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = ParseColor(ValueOf(tag));
      if (color) colors_.push_back(*color);
      return color.has_value();
    }
    if (tag.starts_with("link=")) {
      look_.link = static_cast<int>(marked_.links.size());
      marked_.links.emplace_back(ValueOf(tag));
    } else if (tag == "/link") {
      look_.link = -1;
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "s" || tag == "/s") {
      look_.isStruck = tag == "s";
    } else if (tag == "u" || tag == "/u") {
      look_.isUnderlined = tag == "u";
    } else {
      return false;
    }
    return true;
  }

  Marked marked_;
  Glyph look_;
  std::vector<Color> colors_;
};

std::vector<int> ChooseFonts(const std::u32string& text, std::u32string& missing) {
  std::vector<int> fonts(text.size(), Fonts::kMain);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') continue;
    if (i > 0 && Clings(text[i])) {
      fonts[i] = fonts[i - 1];
      continue;
    }
    // A selector after the character, or an emoji joined before it, asks for the emoji font. The
    // joiner clings and so carries its neighbour's font: in an emoji, joiner and U+2764, the heart
    // can follow into the same run.
    const bool preferEmoji = (i + 1 < text.size() && text[i + 1] == kEmojiSelector) ||
                             (i > 0 && text[i - 1] == kJoiner && Fonts::IsEmojiFont(fonts[i - 1]));
    const int font = Fonts::Choose(text[i], preferEmoji);
    if (font == Fonts::kNone) {
      missing += text[i];
    } else {
      fonts[i] = font;
    }
  }
  return fonts;
}

void AppendRun(const Marked& marked, const std::vector<bool>& breaks, int font, std::size_t begin,
               std::size_t end, std::vector<Glyph>& glyphs) {
  const std::u32string_view text = marked.characters;
  const Fonts::ShapedRun run = Fonts::Shape(font, text.substr(begin, end - begin));
  int lastCluster = -1;
  for (const Fonts::RunGlyph& shaped : run.glyphs) {
    const std::size_t at = begin + shaped.cluster;
    Glyph& glyph = glyphs.emplace_back(marked.looks[at]);
    glyph.font = font;
    glyph.id = shaped.id;
    glyph.character = static_cast<int>(at);
    glyph.isNewline = text[at] == '\n';
    glyph.isSpace = text[at] == ' ' || glyph.isNewline;
    glyph.advance = glyph.isNewline ? 0 : shaped.advance;
    glyph.offset = shaped.offset;
    glyph.isRightToLeft = run.isRightToLeft;
    // True where the cluster number changes: 0, 0, 2 gives true, false, true. A line may break
    // only before such a glyph.
    glyph.startsCluster = std::exchange(lastCluster, shaped.cluster) != shaped.cluster;
    glyph.mayBreakBefore = glyph.startsCluster && breaks[at];
  }
}

TextLine Trimmed(const std::vector<Glyph>& glyphs, int begin, int end) {
  while (end > begin && glyphs[end - 1].isSpace) --end;
  // Spaces at the end are left out of both the range and the width, so they do not shift a centred
  // line.
  TextLine line{begin, end, 0};
  for (int i = begin; i < end; ++i) line.width += glyphs[i].advance;
  return line;
}

}  // namespace

Vec2 WrappedText::Size() const {
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return {width, lines.size() * kLineHeight};
}

ShapedText::ShapedText(std::string_view text, bool readTags) {
  Marked marked = TagReader().Read(text, readTags);
  const std::vector<int> fonts = ChooseFonts(marked.characters, missing_);
  const std::vector<bool> breaks = LineBreakOpportunities(marked.characters);
  for (std::size_t begin = 0, end = 0; begin < fonts.size(); begin = end) {
    while (end < fonts.size() && fonts[end] == fonts[begin]) ++end;
    AppendRun(marked, breaks, fonts[begin], begin, end, glyphs_);
  }
  links_ = std::move(marked.links);
  const auto backwards = std::ranges::count_if(glyphs_, &Glyph::isRightToLeft);
  const auto spaces = std::ranges::count_if(glyphs_, &Glyph::isSpace);
  // More than half of the glyphs that are not spaces must run backwards: 7 of 10 gives 14 > 10,
  // while 5 of 10 gives 10 > 10 and stays left to right, as an empty text does.
  isRightToLeft_ = backwards * 2 > std::ssize(glyphs_) - spaces;
}

WrappedText ShapedText::Wrap(float width) const {
  WrappedText wrapped;
  const int count = static_cast<int>(glyphs_.size());
  int begin = 0;
  int lastBreak = 0;
  float pen = 0;
  for (int i = 0; i < count; ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.mayBreakBefore) lastBreak = i;
    // A cluster can be several glyphs with width, as Thai ำ is: it fits whole or not at all.
    float cluster = glyph.advance;
    for (int j = i + 1; j < count && !glyphs_[j].startsCluster; ++j) cluster += glyphs_[j].advance;
    // Spaces may hang over the edge, since Trimmed drops them. Asking for i > begin puts at least
    // one cluster on each line, however narrow, so the loop always moves on.
    const bool overruns =
        glyph.startsCluster && !glyph.isSpace && i > begin && pen + cluster > width + kWrapSlack;
    pen += glyph.advance;
    if (!overruns && !glyph.isNewline) continue;

    int next = i + 1;
    if (overruns) {
      // With advances of 1 and a width of 4, "ab cde" overruns at d: the last break is 3, so the
      // line is trimmed to "ab" and c is measured again on the next one. "abcdef" has no break and
      // is cut before e.
      next = lastBreak > begin ? lastBreak : i;
      wrapped.splitsWord |= lastBreak <= begin;
    }
    wrapped.lines.push_back(Trimmed(glyphs_, begin, next));
    begin = next;
    i = next - 1;
    pen = 0;
  }
  // Added even when nothing is left, so an empty text has one line and a final newline opens
  // another.
  wrapped.lines.push_back(Trimmed(glyphs_, begin, count));
  return wrapped;
}

// Two levels of direction are enough for a game's texts: the line's own, and runs against it.
std::vector<int> ShapedText::VisualOrder(const TextLine& line) const {
  std::vector<int> order(line.end - line.begin);
  std::iota(order.begin(), order.end(), line.begin);
  const auto isAgainst = [this](int i) {
    return !glyphs_[i].isSpace && glyphs_[i].isRightToLeft != isRightToLeft_;
  };
  for (auto run = order.begin();
       (run = std::find_if(run, order.end(), isAgainst)) != order.end();) {
    auto end = run;
    // Spaces between such glyphs turn with them; end stays just behind the last glyph against the
    // line, so later spaces keep their place.
    for (auto i = run; i != order.end() && (glyphs_[*i].isSpace || isAgainst(*i)); ++i) {
      if (isAgainst(*i)) end = i + 1;
    }
    std::reverse(run, end);
    run = end;
  }
  // Runs against the line are now reversed twice and read forwards again. With 0 and 1 right to
  // left and 2 and 3 against them, the order is 0 1 3 2 and then 2 3 1 0.
  if (isRightToLeft_) std::ranges::reverse(order);
  return order;
}

std::string WithoutTags(std::string_view text) {
  return EncodeUtf8(TagReader().Read(text, true).characters);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      decoded += lead;
      continue;
    }
    const int length = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    char32_t character = lead & (0x3F >> length);
    int read = 0;
    // Stops before a byte that does not continue the sequence, which is then read as a lead byte
    // itself. E2 82 AC builds up 2, 0x82 and 0x20AC.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    // The least value for each length refuses overlong forms: E0 80 80 comes to 0, below 0x800,
    // and is replaced.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = Within(lead, 0xC2, 0xF4) && read == length &&
                       Within(character, kSmallest[length], 0x10FFFF) &&
                       !Within(character, 0xD800, 0xDFFF);
    decoded += valid ? character : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t c : text) {
    const int length = c < 0x80 ? 0 : (c < 0x800 ? 1 : (c < 0x10000 ? 2 : 3));
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    // 0x20AC has length 2: 0xE0 | 2 gives E2, and the loop adds 82 and AC. Values must not exceed
    // 0x10FFFF, which DecodeUtf8 ensures for its own results.
    encoded += static_cast<char>(kLead[length] | c >> 6 * length);
    for (int i = length - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace dunholt
