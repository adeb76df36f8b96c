// The shop's fixed furnishings that the player uses. These functions give looks and, where there is
// a root, a tappable collider on it; the rules are attached by whoever calls them.
#pragma once

#include "engine/render/mesh.h"

namespace dunholt {

class Animator;
class SceneObject;

struct TrashCanModel {
  SceneObject& root;
  // "Action" flips the lid.
  Animator& animator;
  // On the ground before the can, and in its mouth.
  SceneObject& standPoint;
  SceneObject& mouth;
};

struct StoreSignModel {
  SceneObject& root;
  // With its stand, which looks the same from either side, it turns about its own y axis. Both
  // faces read from either side.
  SceneObject& board;
  SceneObject& open;
  SceneObject& closed;
};

inline constexpr float kTrashCanHeight = 1.05f;
inline constexpr float kStoreSignHeight = 1.85f;
inline constexpr Vec3 kComputerDeskSize{1.3f, 1.5f, 0.7f};
inline constexpr Vec3 kComputerScreen{0, 1.22f, 0};

// Each stands at its place on the plan.
TrashCanModel AddTrashCanModel(SceneObject& store);
StoreSignModel AddStoreSignModel(SceneObject& store);
SceneObject& AddElevatorModel(SceneObject& store);
// The desk can be moved, so its object is its owner's to build.
MeshPtr ComputerDeskMesh();

}  // namespace dunholt
