// What the store asks of anyone whom it sends to a shelf: a customer or a shoplifter.
#pragma once

#include "engine/scene/scene_object.h"

namespace dunholt {

class IShopper {
 public:
  virtual ~IShopper() = default;

  // The compartment to take from; the store sets it when it reserves a stand point.
  int idRow = 0;

  // Where the shopper is heading. Its stand point is freed once this is something else.
  virtual Ref<SceneObject> GetTarget() const = 0;
  // To a stand point, or to a waiting point when none was to be had.
  virtual void GoToShelf(SceneObject& point) = 0;
};

}  // namespace dunholt
