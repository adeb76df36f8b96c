// What the screens that stand over the HUD need of it.
#pragma once

#include "content/kit/element.h"
#include "content/kit/theme.h"
#include "engine/scene/scene_object.h"

namespace dunholt {
class BasePopup;
}

namespace dunholt::hud {

inline constexpr float kTopBarRoom = kit::theme::kTopBarRoom;

// For a card at the right of the screen, which lies over the right lane: while it is shown, the
// lane steps out of its way instead of showing its buttons cut off at the card's edge.
void KeepRightLaneClear(SceneObject& popup);

// How far the hand button reaches from the bottom right corner of the screen, with the ring that
// fills around it while it is held.
inline constexpr Vec2 kHandButtonReach{211, 203};

// Shows a card beside a close-up, at the right of the screen, over a backdrop that keeps the view
// bright: under the top bar, clear of the hand button and of the screen's edges, and scaled down
// where that room is short. The right lane steps out of its way meanwhile. Returns the card.
SceneObject& ShowBesideCloseUp(BasePopup& popup, const kit::Element& card);

}  // namespace dunholt::hud
