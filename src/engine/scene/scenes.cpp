/*
 * Holds the scene builders by name and the one load in progress. LoadAsync records the request;
 * repeated calls of AdvanceSceneLoad raise its progress and then have SceneTree replace the scene,
 * with the unloaded event before the build and the loaded event after it. The caller shares the
 * SceneLoad, so it can watch the progress and hold back the activation.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace dunholt {
namespace {

// A scene is built within one frame. The frames before it let a loading screen be drawn first.
constexpr float kProgressPerFrame = 0.3f;

auto& Definitions() {
  // Made on first use, so a SceneDefinition constructed during static initialization finds it
  // ready.
  static std::map<std::string, SceneObject::Builder, std::less<>> definitions;
  return definitions;
}

struct SceneLoader : System {
  std::string current;
  std::string next;
  std::shared_ptr<SceneLoad> load;
  Event<> unloaded;
  Event<const std::string&> loaded;
};

SceneLoader& Loader() { return World::Use<SceneLoader>(); }

}  // namespace

SceneDefinition::SceneDefinition(std::string name, SceneObject::Builder build) {
  Definitions()[std::move(name)] = std::move(build);
}

void AdvanceSceneLoad() {
  SceneLoader& loader = Loader();
  if (!loader.load) return;
  // The call that reaches kReady still returns, so the change takes one more.
  if (float& progress = loader.load->progress; progress < SceneLoad::kReady) {
    progress = std::min(progress + kProgressPerFrame, SceneLoad::kReady);
    return;
  }
  if (!loader.load->allowActivation) return;

  // Taken out first, so that a load requested during the change stays pending for later calls.
  const std::shared_ptr<SceneLoad> load = std::exchange(loader.load, nullptr);
  loader.current = loader.next;
  SceneTree::Get().ReplaceScene([&loader](SceneObject& scene) {
    Guarded([&] { loader.unloaded.Raise(); });
    Definitions().at(loader.current)(scene);
  });
  load->progress = 1;
  load->isDone = true;
  Guarded([&] { loader.loaded.Raise(loader.current); });
}

namespace Scenes {

SceneObject& Root() { return SceneTree::Get().Root(); }
SceneObject& PersistentRoot() { return SceneTree::Get().PersistentRoot(); }
const std::string& CurrentName() { return Loader().current; }
Event<>& Unloaded() { return Loader().unloaded; }
Event<const std::string&>& Loaded() { return Loader().loaded; }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, build] : Definitions()) names.push_back(name);
  return names;
}

// Skips the gradual progress, yet the change still waits for AdvanceSceneLoad.
void Load(std::string_view name) { LoadAsync(name)->progress = SceneLoad::kReady; }

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
  if (!Definitions().contains(name)) Fail("Unknown scene: {}", name);
  Loader().next = name;
  return Loader().load = std::make_shared<SceneLoad>();
}

Ref<SceneObject> Find(std::string_view name) {
  const Ref<SceneObject> found = Root().Find(name);
  return found ? found : PersistentRoot().Find(name);
}

}  // namespace Scenes
}  // namespace dunholt
