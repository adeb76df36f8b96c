// The installed fonts: which one has a character, and the shapes of its glyphs. They are opened on
// first use and never change, so they outlast any launch.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace dunholt::Fonts {

inline constexpr int kMain = 0;
inline constexpr int kNone = -1;

// The main font if it has the character, else a fallback, else kNone.
int Choose(char32_t character, bool preferEmoji);
bool IsEmojiFont(int font);

struct RunGlyph {
  unsigned id;
  // The first character that it stands for, as an index into the run.
  int cluster;
  // In ems.
  float advance;
  Vec2 offset;
};

struct ShapedRun {
  // In reading order.
  std::vector<RunGlyph> glyphs;
  bool isRightToLeft = false;
};

ShapedRun Shape(int font, std::u32string_view run);

// The language of the texts, as a code such as "ja": one character can have other shapes in other
// languages, as Chinese characters do in Japanese and Korean. Until it is set, no language's.
void SetLanguage(std::string_view language);

struct GlyphPicture {
  // White with the coverage as its alpha; an emoji in its colours, at the font's only size.
  Bitmap bitmap;
  // Around the pen, in ems with y up.
  Rect box;
};

GlyphPicture Render(int font, unsigned glyph, float pixelsPerEm);

}  // namespace dunholt::Fonts
