// What the screens that stand over the HUD need of it.
#pragma once

namespace dunholt::hud {

// How far down from the top of the screen the top bar reaches, with the mcoin timer and the open
// sign that hang under it.
inline constexpr float kTopBarRoom = 110;

}  // namespace dunholt::hud
