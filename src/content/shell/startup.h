// The start-up's part in the store scene.
#pragma once

namespace dunholt {

class SceneObject;

// GamePlay, which opens the first screen, with its frame-rate probe; and the first run.
void AddGamePlay(SceneObject& scene);

}  // namespace dunholt
