// The tiled walkable mesh of one surface: building, rebuilding and searching it. Internal to this
// folder.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/nav/tile_builder.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace dunholt {

class NavSurface;

struct NavPoint {
  std::uint32_t polygon = 0;
  Vec3 position = kZero;
};

struct NavRoute {
  std::vector<std::uint32_t> polygons;
  // Short of the goal when that cannot be reached.
  NavPoint end;
};

class NavMesh {
 public:
  // Builds the whole mesh.
  explicit NavMesh(const NavSurface& surface);
  ~NavMesh();

  void StartRebuild(const NavSurface& surface);
  bool IsRebuilding() const { return !changed_.empty(); }
  // Does a frame's share of the rebuild; true when the new mesh has just taken over.
  bool ContinueRebuild();

  // The nearest point among the polygons within `reach` along every axis.
  std::optional<NavPoint> Nearest(Vec3 point, float reach) const;
  NavRoute Route(const NavPoint& from, const NavPoint& to) const;
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const std::uint32_t> polygons) const;
  // Polygons only roughly follow kerbs and steps; this puts a point on the floor itself.
  Vec3 OnFloor(Vec3 point) const;

  dtNavMesh& Native() { return *mesh_; }
  dtNavMeshQuery& Query() { return *query_; }

 private:
  struct Tile {
    glm::ivec2 place;
    std::vector<Solid> solids;
    std::vector<Solid> floors;
    std::optional<TileData> next;
  };

  int IndexOf(glm::ivec2 place) const { return place.y * layout_.TileCount().x + place.x; }
  bool BuildTiles(int most);
  void Install(Tile& tile);

  NavLayout layout_;
  std::vector<Tile> tiles_;
  std::vector<int> changed_;
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace dunholt
