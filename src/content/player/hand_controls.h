// The controls over the 3D view: joystick, crosshair, hand button and placement panels.
#pragma once

#include "content/kit/kit.h"

namespace dunholt {

class ButtonsControl;
class UIRotateObj;

// Where the joystick's ring ends, up from the bottom of the screen: what lies over the stick's
// corner keeps above it.
inline constexpr float kStickBottom = 16;
inline constexpr float kStickSize = 190;
inline constexpr float kStickRingTop = kStickBottom + kStickSize * (1 + kit::kThumbReach) / 2;

// The ground floor's, with the hand-control states, behind every popup of the canvas. They appear
// when looking is first allowed.
void AddHandControls(SceneObject& canvas);

// The joystick, the crosshair and the hand's buttons alone, for either floor.
kit::Element HandButtons(ButtonsControl& buttons);

// Builds the one layout of all placement panels on the panel's object, and switches that off.
void LayOutPlacementPanel(UIRotateObj& panel, Ref<Button>* putInBoxBtn = nullptr);

}  // namespace dunholt
