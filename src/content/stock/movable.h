// What every object needs that the player can move, and the tutorial's pointer in the world.
#pragma once

#include <vector>

#include "building/decor/put_down_position_type.h"
#include "engine/render/mesh.h"

namespace dunholt {

class BoxCollider;
class SceneObject;
class ShelfMovement;

struct MovableOptions {
  PutDownPositionType posType = PutDownPositionType::Ground;
  // Floor that is kept free before its +z side and behind its -z side, for whoever uses it.
  float clearanceFront = 0;
  float clearanceBack = 0;
  // More floor kept free, in its own space: where its customers queue beside it.
  std::vector<Bounds> keptFree{};
  // Whether other things are refused where it stands. It tags the body "Shelf".
  bool blocksOthers = true;
  // These three are ObstacleCollision's.
  bool isBox = false;
  bool isStorage = false;
  bool canPlaceArea = false;
  // The caller puts a check of its own on the child "Obstacle", in place of ObstacleCollision.
  bool ownCheck = false;
  // For a model that is not there yet. Otherwise the ghost is a copy of the model's meshes.
  MeshPtr ghost{};
};

// Gives `root` its GameItemStatus, ShelfMovement and GameItemDisplay, a ghost, and an obstacle with
// a footprint of the size of `body`. `model` is the finished child that the ghost stands in for; it
// is outlined while the status is highlighted. `body` is on `root`, and off during a move.
ShelfMovement& MakeMovable(SceneObject& root, SceneObject& model, BoxCollider& body,
                           const MovableOptions& options = {});

// A bobbing arrow that points down at `tip`. It is built hidden.
SceneObject& AddTutorialArrow(SceneObject& parent, Vec3 tip, float scale = 1);

}  // namespace dunholt
