/*
 * Runs a component's hooks as its state changes: SyncShown derives from the flags and the object
 * whether it should be shown, and acts only on a difference. Listeners and routines sit in a block
 * that is allocated when first needed.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_tree.h"

namespace dunholt {

Component::Component() = default;

Component::~Component() { StopRoutines(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) SyncShown();
}

void Component::Remove() { SceneTree::Get().RemoveLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) return {};
  return LaunchRoutine(std::move(routine), [this](RoutineHandle handle) {
    auto& routines = Attachments().routines;
    // Finished routines are swept at each start, so the list does not grow without end.
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    routines.push_back(std::move(handle));
  });
}

void Component::StopRoutines() {
  if (!owned_) return;
  // The list is emptied before any routine stops, so changes to it meanwhile cannot upset the
  // loop.
  for (const RoutineHandle& routine : std::exchange(owned_->routines, {})) routine.Stop();
}

Tween Component::After(float seconds, std::function<void()> call) {
  return tween::Call(*this, seconds, std::move(call));
}

Tween Component::AfterReal(float seconds, std::function<void()> call) {
  return After(seconds, std::move(call)).Unscaled();
}

Component::Owned& Component::Attachments() {
  if (!owned_) owned_ = std::make_unique<Owned>();
  return *owned_;
}

void Component::EnsureCreated() {
  if (created_ || removed_ || !object_->IsActive()) return;
  // Set before the hook, so a request from inside Created does not run it again.
  created_ = true;
  RunHook(&Component::Created);
}

// Hooks may switch objects on and off again, so this compares what is with what should be instead
// of trusting the change that led here.
void Component::SyncShown() {
  const bool wanted = created_ && enabled_ && !removed_ && object_->IsActive();
  if (wanted == shown_) return;
  // Set before the hooks, which may lead back here.
  shown_ = wanted;
  if (shown_) {
    SceneTree::Get().NoteShown(*this);
    RunHook(&Component::Shown);
    return;
  }
  if (owned_) {
    // Listeners go first, so events raised in Hidden no longer reach them.
    for (Subscription& subscription : owned_->untilHidden) subscription.Cancel();
    owned_->untilHidden.clear();
  }
  RunHook(&Component::Hidden);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    // The flags stay as set, so a hook that threw is not tried again.
    Log::Write(LogLevel::Exception, fmt::format("{} (in {} of {})", error.what(),
                                                TypeName(typeid(*this)), object_->Path()));
  }
}

}  // namespace dunholt
