// The start-up's part in the store scene.
#pragma once

namespace dunholt {

class SceneObject;

// The scene of a launch whose profile another copy of the game holds: it says so, and nothing more.
inline constexpr const char* kProfileInUseScene = "ProfileInUse";

// GamePlay, which opens the first screen, with its frame-rate probe; and the first run.
void AddGamePlay(SceneObject& scene);

}  // namespace dunholt
