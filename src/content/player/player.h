// The player in a scene, and the fixed things of the shop that belong to the hands.
#pragma once

#include "content/scenes/store_plan.h"

namespace dunholt {

// A body with a camera, CharacterMovement, LookSwipeControl and IdentifyObjects, on either floor.
// Its origin is the middle of the body; a state machine has to drive it.
SceneObject& AddPlayerBody(SceneObject& scene, const plan::Spot& start);
// The ground floor's: that body with its hands, PlayerValueManager and GameControllerManager.
SceneObject& AddPlayer(SceneObject& scene);

SceneObject& AddTrashCan(SceneObject& store);
SceneObject& AddElevator(SceneObject& store);

}  // namespace dunholt
