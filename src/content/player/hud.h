// What the screens that stand over the HUD need of it.
#pragma once

#include "engine/scene/scene_object.h"

namespace dunholt::hud {

// How far down from the top of the screen the top bar reaches, with the mcoin timer and the open
// sign that hang under it.
inline constexpr float kTopBarRoom = 110;

// For a card at the right of the screen, which lies over the right lane: while it is shown, the
// lane steps out of its way instead of showing its buttons cut off at the card's edge.
void KeepRightLaneClear(SceneObject& popup);

}  // namespace dunholt::hud
