// The staff of the ground floor, for the Gameplay scene.
#pragma once

namespace dunholt {

class SceneObject;
class SpawmObjectManager;

// The spawner, with all who can be hired under it.
SpawmObjectManager& AddStaff(SceneObject& scene);

}  // namespace dunholt
