// Moves a maze character along the corridors. A turn into a wall waits until the way opens.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Body2D;

namespace heading {
inline constexpr Vec2 kNone{0, 0}, kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
}

class GridMovement : public Component {
 public:
  float speed = 8;
  float speedMultiplier = 1;
  Vec2 initialDirection = heading::kNone;
  LayerMask obstacleLayer = 0;
  Ref<Body2D> rb;

  Vec2 Direction() const { return direction; }
  void SetDirection(Vec2 wanted, bool forced = false);
  bool Occupied(Vec2 towards) const;
  void ResetState();

 private:
  void Created() override;
  void Started() override { ResetState(); }
  void Frame() override { RetryTurn(); }
  void PhysicsStep() override;
  void RetryTurn();

  Vec2 direction = heading::kNone;
  Vec2 nextDirection = heading::kNone;
  Vec3 startingPosition = kZero;
};

using MuncherMovement = GridMovement;
using GhostMovement = GridMovement;

// Puts an object at a point of the maze, keeping its depth.
void PlaceInMaze(SceneObject& object, Vec3 position);

}  // namespace dunholt
