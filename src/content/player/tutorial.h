// The tutorial's share of the HUD and of the scene.
#pragma once

#include "content/kit/element.h"

namespace dunholt {

class PopupGamePlay;

// Makes `ground`, a row, the panel with the lesson's text, which wraps at `textWidth`.
kit::Element LessonPanel(PopupGamePlay& hud, const kit::Element& ground, float textWidth);
// Covers the HUD with the hints, the pointers and the focus panel. Build it after the panel.
kit::Element LessonPointers(PopupGamePlay& hud);

// For a dialog at the right of the screen, over the middle lane: while it is shown, the lesson
// waits in the left lane, where it stays readable.
void KeepLessonClear(SceneObject& popup);

// After the player.
void AddGuideLine(SceneObject& scene, SceneObject& player);

}  // namespace dunholt
