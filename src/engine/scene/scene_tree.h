// The engine's own side of the scene: it owns the objects, runs their per-frame hooks and destroys
// them. Game code uses scenes.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace dunholt {

class SceneTree : public System {
 public:
  static SceneTree& Get() { return World::Use<SceneTree>(); }

  SceneTree();

  SceneObject& Root() { return *root_; }
  SceneObject& PersistentRoot() { return *persistent_; }

  void NoteShown(Component& component);
  void DestroyLater(SceneObject& object) { doomedObjects_.push_back(object); }
  void RemoveLater(Component& component) { doomedComponents_.push_back(component); }

  void RunStarted();
  void RunPhysicsStep() { RunTick(Component::kPhysicsTick, &Component::PhysicsStep); }
  void RunFrame() { RunTick(Component::kFrameTick, &Component::Frame); }
  void RunLateFrame() { RunTick(Component::kLateTick, &Component::LateFrame); }
  void RunDestruction();

  void TellPaused(bool paused);
  void TellFocused(bool focused);
  void TellQuit();

  // The old scene is gone before `build` runs.
  void ReplaceScene(const SceneObject::Builder& build);
  void DestroyEverything();

 private:
  static std::unique_ptr<SceneObject> MakeRoot(std::string name);
  static std::vector<Component*> ComponentsUnder(SceneObject& object, Inactive inactive);
  static void Retire(SceneObject& object);
  static void Retire(Component& component);
  static void Erase(Component& component);

  void ListForTicks(Component& component);
  void RunTick(Component::Tick tick, void (Component::*hook)());
  void TellAll(const std::function<void(Component&)>& tell);

  std::unique_ptr<SceneObject> persistent_;
  std::unique_ptr<SceneObject> root_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> ticking_[Component::kTickCount];
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

// Carries out a scene change that is due. Defined with the Scenes functions.
void AdvanceSceneLoad();

}  // namespace dunholt
