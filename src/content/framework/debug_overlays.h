// The overlays that the settings' test switch turns on, over everything else.
#pragma once

#include "engine/scene/scene_object.h"

namespace dunholt {

void AddDebugOverlays(SceneObject& scene);

}  // namespace dunholt
