// The one texture that holds every glyph and sprite in use. It only packs and paints; the painter
// uploads. When it is full it starts again, and the canvases ask anew for what they still show.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite.h"

namespace dunholt {

class UiAtlas final : public System {
 public:
  static constexpr int kWidth = 2048;
  static constexpr int kHeight = 4096;
  // Of the glyphs' distance fields, in texels.
  static constexpr int kGlyphEm = 48;
  static constexpr int kGlyphSpread = 8;

  struct Entry {
    // With y downwards. Empty for what has no picture.
    Rect texels;
    // Of a glyph: around the pen, in ems.
    Rect box;

    bool IsEmpty() const { return texels.min == texels.max; }
  };

  struct Upload {
    int x, y;
    // Premultiplied.
    Bitmap pixels;
  };

  static UiAtlas& Get() { return World::Use<UiAtlas>(); }

  Entry FindGlyph(int font, unsigned glyph);
  Entry FindSprite(const Sprite& sprite, float pixels);
  // Entries of an earlier generation are void.
  int Generation() const { return generation_; }
  std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }

 private:
  struct Shelf {
    int top, height, used;
  };

  Rect Insert(const Bitmap& picture);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<std::uint64_t, Entry> glyphs_;
  std::map<std::pair<std::string, int>, Entry> sprites_;
  std::vector<Shelf> shelves_;
  std::vector<Upload> uploads_;
  int generation_ = 0;
};

}  // namespace dunholt
