// The game's name over the shop on its quay. It is made of plain shapes, so it is on the screen
// without any model having been built, and fills any screen from 4:3 to 21:9.
#pragma once

#include "content/art/palette.h"
#include "content/kit/element.h"

namespace dunholt {

inline constexpr Color kTitleOutline = palette::kBrandDark;

// Covers its parent. The lowest 130 units are open water, free for a bar.
kit::Element TitlePicture();

}  // namespace dunholt
