// Blending and scaling of pictures in memory.
#pragma once

#include "engine/render/bitmap.h"

namespace dunholt {

// Lays a colour over one pixel.
void BlendPixel(Bitmap& target, int x, int y, Color color);
// Lays `source` over `target`, with its top left corner at x, y.
void BlendBitmap(Bitmap& target, int x, int y, const Bitmap& source);
Bitmap Resized(const Bitmap& source, int width, int height);

}  // namespace dunholt
