#include "framework/layers.h"

#include "engine/physics/physics.h"

namespace dunholt::layers {

void SetUpCollisions() {
  // A thrown box starts inside the thrower, and passers-by must not kick boxes about.
  Physics::SetLayersCollide(kInTransit, kPlayer, false);
  Physics::SetLayersCollide(kCharacter, kTappable, false);
  Physics::SetLayersCollide(kCharacter, kInTransit, false);
}

}  // namespace dunholt::layers
