// The loaded scene, the objects that outlive it, and the change from one scene to the next.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace dunholt {

// Registers a scene: `const SceneDefinition kLoading("Loading", BuildLoading);`.
struct SceneDefinition {
  SceneDefinition(std::string name, SceneObject::Builder build);
};

// A scene change that is under way.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  // Runs to kReady and waits there until activation is allowed; 1 when the scene is built.
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

namespace Scenes {

// The top of the loaded scene, and the top of what is kept across scenes.
SceneObject& Root();
SceneObject& PersistentRoot();
const std::string& CurrentName();
std::vector<std::string> Names();

// Changes scene before the next frame. Both throw for an unknown name; a later request replaces
// an earlier one.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
// Raised between two scenes: the old one is gone and the new one not yet built.
Event<>& Unloaded();
// Raised when a scene has been built and its Created and Shown hooks have run.
Event<const std::string&>& Loaded();

// The first object of that name, active or not. These searches walk everything: keep the result.
Ref<SceneObject> Find(std::string_view name);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  const Ref<T> kept = PersistentRoot().GetInChildren<T>(inactive);
  return kept ? kept : Root().GetInChildren<T>(inactive);
}

}  // namespace Scenes
}  // namespace dunholt
