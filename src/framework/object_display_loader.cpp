#include "framework/object_display_loader.h"

#include "engine/scene/templates.h"
#include "framework/utils/transform_extension.h"

namespace dunholt {

void ObjectDisplayLoader::Started() {
  hasStarted = true;
  StartRoutine(Load());
}

void ObjectDisplayLoader::Shown() {
  if (hasStarted) StartRoutine(Load());
}

void ObjectDisplayLoader::Hidden() {
  StopRoutines();
  const Ref<SceneObject> model = std::exchange(_displayObj, nullptr);
  if (!model) return;
  // Off at once: the owner may be reused, and search its children, before the frame ends.
  model->Off();
  model->Destroy();
}

Routine ObjectDisplayLoader::Load() {
  co_await NextFrame();
  _displayObj = Templates::Spawn(displayRef, parent ? parent : Object(),
                                 [](SceneObject& model) { ResetLocal(model, true, true, false); });
  OnDisplayLoaded.Raise(*_displayObj);
}

}  // namespace dunholt
