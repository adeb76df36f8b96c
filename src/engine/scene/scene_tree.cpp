/*
 * Owns the scene's root and a persistent root, and runs the hooks of the components below them. A
 * component that becomes shown for the first time waits in unstarted_ until RunStarted, which
 * opens every tick, starts it and puts it on the tick lists it wants. Those lists hold references,
 * so an entry may go empty and is dropped after the walk. Destruction is queued by DestroyLater
 * and RemoveLater and carried out by RunDestruction, which runs the hooks before it frees.
 */
#include "engine/scene/scene_tree.h"

#include "engine/core/log.h"

namespace dunholt {

SceneTree::SceneTree() : persistent_(MakeRoot("Persistent")), root_(MakeRoot("Scene")) {}

std::unique_ptr<SceneObject> SceneTree::MakeRoot(std::string name) {
  auto root = std::make_unique<SceneObject>(std::move(name));
  root->isRoot_ = true;
  root->active_ = true;
  return root;
}

std::vector<Component*> SceneTree::ComponentsUnder(SceneObject& object, Inactive inactive) {
  std::vector<Component*> components;
  object.Visit(
      [&](SceneObject& each) {
        for (const auto& component : each.components_) components.push_back(component.get());
      },
      inactive);
  return components;
}

void SceneTree::NoteShown(Component& component) {
  if (component.started_) {
    ListForTicks(component);
  } else {
    unstarted_.push_back(component);
  }
}

void SceneTree::ListForTicks(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // Hiding and showing again between ticks leaves the old entry in place; listed_ keeps a second
    // from joining it.
    if (!component.wantsTick_[tick] || component.listed_[tick]) continue;
    component.listed_[tick] = true;
    ticking_[tick].push_back(component);
  }
}

void SceneTree::RunStarted() {
  // The list grows while it is walked, as hooks spawn more.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Pointer();
    // A component hidden again is dropped here; NoteShown queues it when it is next shown.
    if (!component || !component->shown_ || component->started_) continue;
    component->started_ = true;
    ListForTicks(*component);
    component->RunHook(&Component::Started);
  }
  unstarted_.clear();
}

void SceneTree::RunTick(Component::Tick tick, void (Component::*hook)()) {
  RunStarted();
  auto& list = ticking_[tick];
  // The count is fixed, so components listed by a hook wait for the next run of this tick.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Pointer();
    if (component && component->shown_) component->RunHook(hook);
  }
  std::erase_if(list, [tick](const Ref<Component>& component) {
    if (!component) return true;
    component->listed_[tick] = component->shown_ && component->wantsTick_[tick];
    return !component->listed_[tick];
  });
}

void SceneTree::Retire(Component& component) {
  component.removed_ = true;
  component.SyncShown();
  if (std::exchange(component.created_, false)) component.RunHook(&Component::Destroyed);
  component.StopRoutines();
}

// All Hidden hooks run before any Destroyed hook, and all of those before anything is freed.
void SceneTree::Retire(SceneObject& object) {
  object.building_ = true;  // nothing can activate it again
  object.RefreshActive();
  for (Component* component : ComponentsUnder(object, Inactive::Include)) Retire(*component);
}

void SceneTree::Erase(Component& component) {
  auto& siblings = component.object_->components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> erased = std::move(*place);
  siblings.erase(place);
}

void SceneTree::RunDestruction() {
  // Hooks may queue more, so each batch is swapped out and the loop goes on until both queues stay
  // empty. An object freed along with its parent leaves an empty reference, which is skipped.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      Retire(*component);
      Erase(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
      if (!object) continue;
      Retire(*object);
      // The returned owner is dropped, which frees the object with its children.
      object->Detach();
    }
  }
}

void SceneTree::TellAll(const std::function<void(Component&)>& tell) {
  for (SceneObject* root : {root_.get(), persistent_.get()}) {
    for (Component* component : ComponentsUnder(*root, Inactive::Skip)) {
      if (component->created_) Guarded([&] { tell(*component); });
    }
  }
}

void SceneTree::TellPaused(bool paused) {
  TellAll([paused](Component& component) { component.ApplicationPaused(paused); });
}

void SceneTree::TellFocused(bool focused) {
  TellAll([focused](Component& component) { component.ApplicationFocused(focused); });
}

void SceneTree::TellQuit() {
  TellAll([](Component& component) { component.ApplicationQuit(); });
}

void SceneTree::ReplaceScene(const SceneObject::Builder& build) {
  Retire(*root_);
  root_ = MakeRoot("Scene");
  // Nothing built becomes active until RefreshActive, so the hooks of the new scene run after the
  // build.
  root_->building_ = true;
  root_->active_ = false;
  Guarded([&] { build(*root_); });
  root_->building_ = false;
  root_->RefreshActive();
}

void SceneTree::DestroyEverything() {
  // Both trees are retired before either is freed, so hooks can still reach across.
  Retire(*root_);
  Retire(*persistent_);
  root_ = MakeRoot("Scene");
  persistent_ = MakeRoot("Persistent");
}

}  // namespace dunholt
