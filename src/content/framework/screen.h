// The screen of a scene: its canvas and the manager of its popups.
#pragma once

#include "engine/scene/scene_object.h"

namespace dunholt {

// Returns the canvas. Its child "Popups" holds the popups; a child that is added later is drawn
// over them unless it is moved to the first place.
SceneObject& AddScreen(SceneObject& scene);

}  // namespace dunholt
