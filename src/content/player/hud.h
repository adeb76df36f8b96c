// What the screens that stand over the HUD need of it.
#pragma once

#include "content/kit/kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace dunholt {
class BasePopup;
}

namespace dunholt::hud {

// How far down from the top of the screen the top bar reaches, with the mcoin timer and the open
// sign that hang under it.
inline constexpr float kTopBarRoom = 110;

// For a label in the world that a player must read, such as a timer over a reward or the tag over
// someone at work: it faces the viewer, its letters keep some 12 pixels on a screen 720 high
// however far off it stands, and it stays below the top bar and the store's sign under it. Far
// off, such labels shrank to a few pixels.
constexpr kit::WorldPlacement ReadFromAfar(kit::WorldPlacement placement) {
  constexpr float kLeastPixelsPerUnit = 0.5f;
  constexpr float kBelowTheSign = 16;
  placement.faceCamera = true;
  placement.leastPixelsPerUnit = kLeastPixelsPerUnit;
  placement.clearOfTop = (kTopBarRoom + kBelowTheSign) / ScreenCanvas::kReferenceSize.y;
  return placement;
}

// For a card at the right of the screen, which lies over the right lane: while it is shown, the
// lane steps out of its way instead of showing its buttons cut off at the card's edge.
void KeepRightLaneClear(SceneObject& popup);

// At the right of the middle the top bar reaches less far down: to the mcoin timer's foot.
inline constexpr float kTopBarRoomAtRight = 98;

// Shows a card beside a close-up, at the right of the screen, over a backdrop that keeps the view
// bright: under the top bar and clear of the screen's edges, scaled down only where that room is
// short. The right lane, and the hand button, which the backdrop leaves out of reach, step out of
// its way meanwhile. Returns the card.
SceneObject& ShowBesideCloseUp(BasePopup& popup, const kit::Element& card);
// For a card that its popup lays out and opens itself, over the HUD: the parts of the HUD that its
// edge would cut step out of its way while it is shown, as they do for a dialog's.
void StandOverHud(SceneObject& card);
// For the hand button, which steps out of the way of such a card.
void StepAsideForSideCards(SceneObject& handButton);

}  // namespace dunholt::hud
