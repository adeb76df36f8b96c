// Turns the solids over one square of ground into a tile of the walkable mesh. Internal to this
// folder.
#pragma once

#include <memory>
#include <span>

#include "engine/physics/solid.h"

namespace dunholt {

struct NavLayout {
  static constexpr float kCell = 0.125f;
  static constexpr int kTileCells = 40;
  static constexpr float kTileSize = kCell * kTileCells;
  static constexpr int kMostTilePolygons = 256;

  Bounds bounds;
  float agentRadius = 0;
  float agentHeight = 0;
  float stepHeight = 0;
  float highestFloor = 0;

  // The number of tiles along x and z.
  glm::ivec2 TileCount() const;
  // The tile under a point, or the nearest one.
  glm::ivec2 TileAt(Vec3 point) const;
  // How far beyond its edges a tile is shaped by what stands there.
  int BorderCells() const;
};

struct TileData {
  struct Free {
    void operator()(unsigned char* bytes) const;
  };

  // Null for a tile on which nobody can stand.
  std::unique_ptr<unsigned char, Free> bytes;
  int size = 0;
};

TileData BuildTile(const NavLayout& layout, glm::ivec2 tile, std::span<const Solid> solids);

}  // namespace dunholt
