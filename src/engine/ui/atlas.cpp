/*
 * Finds or makes the place of a glyph or sprite in the texture. A lookup that misses has the
 * picture rendered, gives it a clear rim, places it on a shelf of fitting height and queues its
 * pixels for upload. When no shelf has room, the caches, shelves and pending uploads are emptied
 * and the generation rises, which tells holders of earlier entries to ask again.
 */
#include "engine/ui/atlas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/bitmap_ops.h"
#include "engine/text/distance_field.h"
#include "engine/text/fonts.h"

namespace dunholt {
namespace {

// Close enough together that a sprite is never drawn much smaller than it was painted.
constexpr int kSpriteSizes[] = {24, 32, 48, 64, 96, 128, 192, 256, 384, 512};
constexpr int kLargestSprite = 512;
constexpr int kInlineEmojiWidth = 64;
constexpr int kShelfStep = 8;

// With a clear rim, so that filtering never reaches a neighbour.
Bitmap PaddedAndPremultiplied(const Bitmap& picture) {
  Bitmap padded = Bitmap::Sized(picture.width + 2, picture.height + 2);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* from = picture.Pixel(x, y);
      std::uint8_t* to = padded.Pixel(x + 1, y + 1);
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
      for (int i = 0; i < 3; ++i) to[i] = (from[i] * from[3] + 127) / 255;
      to[3] = from[3];
    }
  }
  return padded;
}

Bitmap NoLargerThan(Bitmap picture, int pixels) {
  const int longest = std::max(picture.width, picture.height);
  if (longest <= pixels) return picture;
  // 100 by 50 within 64 becomes 64 by 32. A side that would round down to 0 keeps one pixel.
  return Resized(picture, std::max(1, picture.width * pixels / longest),
                 std::max(1, picture.height * pixels / longest));
}

}  // namespace

UiAtlas::Entry UiAtlas::FindGlyph(int font, unsigned glyph) {
  // The font fills the upper 32 bits and the glyph the lower, so two different pairs cannot share
  // a key.
  const std::uint64_t key = static_cast<std::uint64_t>(font) << 32 | glyph;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const Fonts::GlyphPicture picture = Fonts::Render(font, glyph, kGlyphEm);
  Entry entry;
  if (Fonts::IsEmojiFont(font)) {
    entry = {Insert(NoLargerThan(picture.bitmap, kInlineEmojiWidth)), picture.box};
  } else if (!picture.bitmap.rgba.empty()) {
    const float margin = static_cast<float>(kGlyphSpread) / kGlyphEm;
    entry = {Insert(DistanceField(picture.bitmap, kGlyphSpread)),
             {picture.box.min - margin, picture.box.max + margin}};
  }
  // Stored after Insert, which may have emptied the map. An empty entry is kept too, so a blank
  // glyph is not rendered at each lookup.
  return glyphs_[key] = entry;
}

UiAtlas::Entry UiAtlas::FindSprite(const Sprite& sprite, float pixels) {
  // 50 pixels pick 64. The cap keeps the search from running past the last size.
  const int* size = std::ranges::lower_bound(kSpriteSizes, std::min<int>(pixels, kLargestSprite));
  const std::pair key(sprite.Path(), *size);
  if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;

  Bitmap picture;
  Guarded([&] {
    if (!sprite.Exists()) Fail("Unknown sprite: {}", sprite.Path());
    picture = NoLargerThan(sprite.Paint(*size), *size);
  });
  const Entry entry{Insert(picture), {}};
  return sprites_[key] = entry;
}

Rect UiAtlas::Insert(const Bitmap& picture) {
  if (picture.rgba.empty()) return {};
  Bitmap padded = PaddedAndPremultiplied(picture);
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  const int x = std::exchange(shelf.used, shelf.used + padded.width);
  uploads_.push_back({x, shelf.top, std::move(padded)});
  // Skips the rim, so the entry covers the picture alone.
  const Vec2 corner(x + 1, shelf.top + 1);
  return {corner, corner + Vec2(picture.width, picture.height)};
}

UiAtlas::Shelf& UiAtlas::ShelfFor(int width, int height) {
  // A height of 34 becomes 40, so pictures of nearly the same height share a shelf.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kWidth) return shelf;
  }
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > kHeight) {
    glyphs_.clear();
    sprites_.clear();
    shelves_.clear();
    uploads_.clear();
    ++generation_;
    top = 0;
  }
  return shelves_.emplace_back(Shelf{top, height, 0});
}

}  // namespace dunholt
