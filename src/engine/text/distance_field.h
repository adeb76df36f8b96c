// Glyphs as distance fields, which stay sharp at any size and give outlines for nothing.
#pragma once

#include "engine/render/bitmap.h"

namespace dunholt {

// White, and larger by `spread` on each side. Alpha is a half on the edge of the covered area, and
// reaches 1 `spread` pixels inside it and 0 as far outside.
Bitmap DistanceField(const Bitmap& coverage, int spread);

}  // namespace dunholt
