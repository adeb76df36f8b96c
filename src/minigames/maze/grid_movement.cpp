/*
 * Moves a body in a straight line and remembers one turn that is still blocked. SetDirection takes
 * or stores the turn, and RetryTurn offers it again in frames and in physics steps until the way
 * is free.
 */
#include "minigames/maze/grid_movement.h"

#include "engine/core/time.h"
#include "engine/physics2d/physics_2d.h"

namespace dunholt {
namespace {

constexpr Vec2 kProbeSize{0.75f};
constexpr float kProbeDistance = 1.5f;

}  // namespace

void GridMovement::Created() {
  rb = Get<Body2D>();
  startingPosition = Object().Position();
}

void GridMovement::SetDirection(Vec2 wanted, bool forced) {
  if (forced || !Occupied(wanted)) {
    direction = wanted;
    nextDirection = heading::kNone;
  } else {
    // Only the latest blocked wish is kept, and the present course goes on meanwhile.
    nextDirection = wanted;
  }
}

bool GridMovement::Occupied(Vec2 towards) const {
  return Physics2D::BoxCast(rb->Center(), kProbeSize, towards, kProbeDistance, obstacleLayer);
}

void GridMovement::ResetState() {
  speedMultiplier = 1;
  // Forced, because a probe here would still start from the place the object is about to leave.
  SetDirection(initialDirection, true);
  Object().SetPosition(startingPosition);
  rb->isKinematic = false;
  SetEnabled(true);
}

void GridMovement::RetryTurn() {
  if (nextDirection != heading::kNone) SetDirection(nextDirection);
}

void GridMovement::PhysicsStep() {
  // A slow frame holds several steps, which together would carry it past the opening.
  RetryTurn();
  // At speed 8 with multiplier 0.5, a Delta of 0.02 gives 0.08 units.
  rb->MovePosition(rb->Center() + direction * (speed * speedMultiplier * Time::Delta()));
}

void PlaceInMaze(SceneObject& object, Vec3 position) {
  object.SetPosition({position.x, position.y, object.Position().z});
}

}  // namespace dunholt
