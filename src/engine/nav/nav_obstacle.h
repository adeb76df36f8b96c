// A body that moves by its own rules, such as the player's, and that agents keep clear of: they
// steer round it, and none is ever inside it, not even one that squeezes past the others.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class NavObstacle final : public Component {
 public:
  // On the level, from the object's origin.
  float radius = 0.3f;

 private:
  void Shown() override;
  void Hidden() override;
};

}  // namespace dunholt
