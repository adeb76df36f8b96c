// What happens in and around the store besides trade, as parts of the Gameplay scene.
#pragma once

namespace dunholt {

class SceneObject;

// The managers that bring back the saved litter and brooms.
void AddLitter(SceneObject& scene);

}  // namespace dunholt
