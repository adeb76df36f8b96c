// Gives a world object its display model a frame after it appears, and takes the model away again
// whenever the object is hidden.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dunholt {

class ObjectDisplayLoader : public Component {
 public:
  explicit ObjectDisplayLoader(std::string path = "") : displayRef(std::move(path)) {}

  // The path of the model's template.
  std::string displayRef;
  // Where the model goes; this object when left empty.
  Ref<SceneObject> parent;
  // Raised with the model after every load.
  Event<SceneObject&> OnDisplayLoaded;

  // Empty until it is loaded.
  Ref<SceneObject> Display() const { return _displayObj; }

 private:
  void Started() override;
  void Shown() override;
  void Hidden() override;
  Routine Load();

  Ref<SceneObject> _displayObj;
  bool hasStarted = false;
};

}  // namespace dunholt
