// The HUD's own pictures: the level star, the hanging sign and the clock's little sky.
#pragma once

#include "content/kit/element.h"

namespace dunholt {

class TimeInGame;

inline constexpr char kLevelStarSprite[] = "HUD/LevelStar";
// A board on two strings, in the upper half of a square.
inline constexpr char kOpenSignSprite[] = "HUD/OpenSign";
inline constexpr char kClosedSignSprite[] = "HUD/ClosedSign";

// A round window on the harbour, whose sky follows the clock.
kit::Element SkyDial(TimeInGame& clock, float size);
// A row of that dial and the time in digits.
kit::Element ClockFace(TimeInGame& clock);
// The cream ground of everything on the HUD.
kit::Element Plaque(const kit::Element& container);

}  // namespace dunholt
