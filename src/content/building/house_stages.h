// What each stage adds to the house, piece by piece in the order in which the cut scene puts it up.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace dunholt {

class SceneObject;

namespace house_art {

using Model = std::function<void(MeshBuilder&)>;

// The plot's front has the sun behind it all day, which would turn its whites grey. This leans the
// faces that look to +z towards the sky.
Model Brightened(Model model);

// How a piece arrives.
enum class Entrance { Rise, Drop, Pop, Fade, Pillar };

struct Piece {
  Entrance entrance;
  // In the space of the house.
  Model model;
  // It is not part of the stage's one mesh: the fittings bring it as an object that moves.
  bool isFitted = false;
};

struct Stage {
  static constexpr int kStays = 99;

  std::vector<Piece> pieces;
  // After this stage the pieces are covered up, and no longer drawn.
  int lastSeenAt = kStays;
  // Colliders, lights and what moves. These stay.
  void (*addFittings)(SceneObject& stage) = nullptr;
};

// The cleared plot, and then one for each row of house_stages.csv.
const std::vector<Stage>& Stages();

// The stages of the shell (house_shell.cpp) and of the finishing (house_finish.cpp).
Stage ClearedPlot();
Stage Foundation();
Stage Frame();
Stage BrickWalls();
Stage Rafters();
Stage Roof();
Stage WindowsAndDoors();
Stage Porch();
Stage WaterAndLight();
Stage PaintAndFloors();
Stage Garden();

}  // namespace house_art
}  // namespace dunholt
