/*
 * Shapes a text once in ems, finds the scale at which it fits the picture, then walks each line's
 * glyphs from left to right and paints them at a moving pen. PaintEmoji takes the same path with a
 * selector added.
 */
#include "engine/text/text_bitmap.h"

#include <algorithm>

#include "engine/text/bitmap_ops.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace dunholt {
namespace {

// `pen` is in pixels from the top left.
void PaintGlyph(Bitmap& target, const Glyph& glyph, Vec2 pen, float pixelsPerEm, Color ink) {
  const Fonts::GlyphPicture picture = Fonts::Render(glyph.font, glyph.id, pixelsPerEm);
  const int left = RoundToInt(pen.x + (glyph.offset.x + picture.box.min.x) * pixelsPerEm);
  // The pen counts downwards and the box upwards, hence the minus: pen 40, a box top of 0.7 em and
  // 32 pixels per em give 17.6, so row 18.
  const int top = RoundToInt(pen.y - (glyph.offset.y + picture.box.max.y) * pixelsPerEm);
  if (Fonts::IsEmojiFont(glyph.font)) {
    const Vec2 size = picture.box.Size() * pixelsPerEm;
    BlendBitmap(target, left, top, Resized(picture.bitmap, RoundToInt(size.x), RoundToInt(size.y)));
    return;
  }
  for (int y = 0; y < picture.bitmap.height; ++y) {
    for (int x = 0; x < picture.bitmap.width; ++x) {
      BlendPixel(target, left + x, top + y, picture.bitmap.At(x, y) * glyph.color.value_or(ink));
    }
  }
}

}  // namespace

Bitmap PaintText(std::string_view text, int width, int height, Color color) {
  Bitmap bitmap = Bitmap::Sized(width, height);
  const ShapedText shaped(text);
  const WrappedText wrapped = shaped.Wrap(kEndlessLine);
  const Vec2 ems = wrapped.Size();
  // An empty text or one of spaces has no width, and the scale below divides by it.
  if (ems.x <= 0) return bitmap;

  // The first and the last line need no room for a neighbour.
  constexpr float kSpareLeading = 0.1f;
  const float pixelsPerEm = std::min(width / ems.x, height / (ems.y - kSpareLeading));
  // The spared leading hangs over evenly at both ends: 4 by 1.3 ems in 256 by 64 pixels gives a
  // scale of min(64, 53.3), a block 69.3 high and a start at -2.7.
  Vec2 pen(0, (height - ems.y * pixelsPerEm) / 2 + kBaseline * pixelsPerEm);
  for (const TextLine& line : wrapped.lines) {
    pen.x = (width - line.width * pixelsPerEm) / 2;
    for (const int index : shaped.VisualOrder(line)) {
      const Glyph& glyph = shaped.Glyphs()[index];
      if (!glyph.isSpace) PaintGlyph(bitmap, glyph, pen, pixelsPerEm, color);
      pen.x += glyph.advance * pixelsPerEm;
    }
    pen.y += kLineHeight * pixelsPerEm;
  }
  return bitmap;
}

Bitmap PaintEmoji(std::string_view emoji, int size) {
  // The selector asks for the coloured form of signs that are also plain characters.
  return PaintText(std::string(emoji) + "\uFE0F", size, size);
}

}  // namespace dunholt
