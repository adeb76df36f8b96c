// Emoji and short texts painted into pictures, for labels on models and for sprites.
#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace dunholt {

// The text as large as fits, centred on a clear ground. Emoji keep their own colours, and "\n"
// starts a new line.
Bitmap PaintText(std::string_view text, int width, int height, Color color = kWhite);
// One emoji that fills a square.
Bitmap PaintEmoji(std::string_view emoji, int size);

}  // namespace dunholt
