/*
 * Turns the solids around one tile into Detour tile data in one of two ways. Bare, level ground
 * becomes a single square straight away; anything else is filled into columns of cells, which
 * Recast shrinks by the agent's radius, outlines and cuts into polygons. Both ways work on the
 * tile plus a border, so that neighbours see the same solids along a shared edge, and both end in
 * the same encoder, which gets the bounds without that border.
 */
#include "engine/nav/tile_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr float kCell = NavLayout::kCell;
constexpr float kCellHeight = 0.025f;
// The least upward part of a face's normal that still counts as floor, a slope of about 45
// degrees.
constexpr float kSteepestNormal = 0.7f;
// In cells.
constexpr int kSmallestIsland = 24;
constexpr float kOutlineError = 1.1f;
constexpr unsigned short kWalkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int CellsUp(float height) { return RoundToInt(height / kCellHeight); }
int RadiusCells(const NavLayout& layout) {
  // Rounded up, so agents never get less room than their radius: 0.25 makes 2 cells, 0.3 makes 3.
  return static_cast<int>(std::ceil(layout.agentRadius / kCell));
}

// Finds where a vertical line passes through the box around a solid.
class ColumnCutter {
 public:
  struct Cut {
    float bottom = -1e30f;
    float top = 1e30f;
    bool levelTop = false;
  };

  explicit ColumnCutter(const Solid& solid)
      : center_(solid.center), axes_(glm::mat3_cast(solid.rotation)) {
    // Widened by nearly half a cell, so that a thin wall cannot hide between two columns.
    for (int i = 0; i < 3; ++i) {
      // Only the horizontal parts of an axis add width, so an upright box keeps its height. A wall
      // 0.05 thick becomes about 0.175 wide, more than the 0.125 between columns.
      half_[i] = solid.halfSize[i] + solid.radius +
                 (std::abs(axes_[i].x) + std::abs(axes_[i].z)) * kCell * 0.499f;
    }
  }

  // Each pair of opposite faces limits the line to a stretch, and the cut is what all three
  // stretches share. For an upright box centred at height 0.1 with a half height of 0.1, the level
  // faces give 0 to 0.2 and the upright ones only decide whether the column is inside.
  std::optional<Cut> At(float x, float z) const {
    Cut cut;
    for (int i = 0; i < 3; ++i) {
      const Vec3 axis = axes_[i];
      const float offset = (x - center_.x) * axis.x + (z - center_.z) * axis.z;
      // The line runs along these faces, so it is between them for its whole length or not at all;
      // dividing by this part of the axis would blow up.
      if (std::abs(axis.y) < 0.0001f) {
        if (std::abs(offset) > half_[i]) return std::nullopt;
        continue;
      }
      const float middle = center_.y - offset / axis.y;
      const float reach = half_[i] / std::abs(axis.y);
      cut.bottom = std::max(cut.bottom, middle - reach);
      if (middle + reach >= cut.top) continue;
      cut.top = middle + reach;
      // Belongs to the face that sets the top so far, so it must change together with `top`.
      cut.levelTop = std::abs(axis.y) > kSteepestNormal;
    }
    if (cut.bottom > cut.top) return std::nullopt;
    return cut;
  }

 private:
  Vec3 center_;
  glm::mat3 axes_;
  Vec3 half_;
};

// Whole columns are filled, not just the faces, so no floor is left inside a large block.
void Fill(rcContext& context, rcHeightfield& field, const NavLayout& layout, const Solid& solid) {
  const Bounds extent = solid.Extent();
  const auto cell = [&](float coordinate, int axis) {
    // The width serves for both axes because the field is square.
    return std::clamp(static_cast<int>((coordinate - field.bmin[axis]) / kCell), 0,
                      field.width - 1);
  };
  const auto level = [&](float y) {
    return static_cast<unsigned short>(
        std::clamp((y - field.bmin[1]) / kCellHeight + 0.5f, 0.f, RC_SPAN_MAX_HEIGHT - 1.f));
  };
  const ColumnCutter cutter(solid);
  const int lastX = cell(extent.max.x, 0);
  const int lastZ = cell(extent.max.z, 2);
  for (int z = cell(extent.min.z, 2); z <= lastZ; ++z) {
    for (int x = cell(extent.min.x, 0); x <= lastX; ++x) {
      const float worldX = field.bmin[0] + (x + 0.5f) * kCell;
      const float worldZ = field.bmin[2] + (z + 0.5f) * kCell;
      // The number of tiles is rounded up, so the last ones can stick out past the bounds; no
      // floor may form there.
      if (worldX > layout.bounds.max.x || worldZ > layout.bounds.max.z) continue;
      const auto cut = cutter.At(worldX, worldZ);
      if (!cut) continue;
      // A round solid is cut as the box around it, whose flat top isn't really there. What is no
      // floor still goes in, as something that blocks.
      const bool floor = cut->levelTop && !solid.IsRound() && cut->top <= layout.highestFloor;
      // A span needs its bottom below its top. A slab from 0.10 to 0.11 above the field's base has
      // both ends at level 4, and is stored as 3 to 4.
      const unsigned short top = std::max<unsigned short>(level(cut->top), 1);
      rcAddSpan(&context, field, x, z, std::min<unsigned short>(level(cut->bottom), top - 1), top,
                floor ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
    }
  }
}

struct Polygons {
  // Three cell coordinates each.
  std::span<const unsigned short> vertices;
  // For each polygon its corners, then what lies beyond each edge.
  std::span<const unsigned short> polygons;
  int corners;
  Bounds bounds;
};

TileData Encode(const NavLayout& layout, glm::ivec2 tile, const Polygons& mesh) {
  // Each polygon takes two numbers per corner, so the bare square's 8 numbers make one polygon.
  const int count = static_cast<int>(mesh.polygons.size()) / (2 * mesh.corners);
  if (count == 0) return {};
  // The default query filter passes only polygons with some flag set; with zero here no search
  // would find any.
  const std::vector<unsigned short> flags(count, kWalkableFlag);
  const std::vector<unsigned char> areas(count, RC_WALKABLE_AREA);
  dtNavMeshCreateParams params{};
  params.verts = mesh.vertices.data();
  params.vertCount = static_cast<int>(mesh.vertices.size()) / 3;
  params.polys = mesh.polygons.data();
  params.polyAreas = areas.data();
  params.polyFlags = flags.data();
  params.polyCount = count;
  params.nvp = mesh.corners;
  params.walkableHeight = layout.agentHeight;
  params.walkableRadius = layout.agentRadius;
  params.walkableClimb = layout.stepHeight;
  params.tileX = tile.x;
  params.tileY = tile.y;
  params.cs = kCell;
  params.ch = kCellHeight;
  rcVcopy(params.bmin, &mesh.bounds.min.x);
  rcVcopy(params.bmax, &mesh.bounds.max.x);
  unsigned char* bytes = nullptr;
  TileData data;
  // On failure the bytes stay null, which stands for an empty tile.
  if (dtCreateNavMeshData(&params, &bytes, &data.size)) data.bytes.reset(bytes);
  return data;
}

// Most of a street is bare, level ground: one polygon, open on all sides, with no need for cells.
std::optional<TileData> BuildBareTile(const NavLayout& layout, glm::ivec2 tile, const Bounds& area,
                                      std::span<const Solid> solids) {
  // The border counts too: ground that ends within it has to be shrunk, which only the cells can
  // do.
  if (area.max.x > layout.bounds.max.x || area.max.z > layout.bounds.max.z) return std::nullopt;
  float lowest = -1e30f;
  float highest = -1e30f;
  for (const Solid& solid : solids) {
    const ColumnCutter cutter(solid);
    const auto corners = {cutter.At(area.min.x, area.min.z), cutter.At(area.min.x, area.max.z),
                          cutter.At(area.max.x, area.min.z), cutter.At(area.max.x, area.max.z)};
    const float top = solid.Extent().max.y;
    const auto isFlat = [&](const auto& cut) { return cut && top - cut->top < kCellHeight; };
    // A box under all four corners lies under the whole area, so `lowest` is the highest ground
    // that covers everything. Without such ground it stays hugely negative, and the height test
    // below sends the tile to the cells. With steps of 0.3, a path 0.12 above the ground is
    // ignored, and one 0.2 above is not.
    if (!solid.IsRound() && std::ranges::all_of(corners, isFlat)) lowest = std::max(lowest, top);
    highest = std::max(highest, top);
  }
  // Kerbs and paths on that ground hinder nobody.
  if (highest > layout.highestFloor || highest - lowest > layout.stepHeight / 2)
    return std::nullopt;

  constexpr unsigned short kSide = NavLayout::kTileCells;
  constexpr unsigned short kPortal = 0x8000;
  const auto y = static_cast<unsigned short>(std::max(CellsUp(lowest - area.min.y), 0));
  unsigned short vertices[] = {0, y, 0, 0, y, kSide, kSide, y, kSide, kSide, y, 0};
  // The portal marks number the sides as Detour does: low x, high z, high x, low z. The order of
  // the vertices has to match it, or the tile would be linked to the wrong neighbours.
  unsigned short polygon[] = {0, 1, 2, 3, kPortal | 0, kPortal | 1, kPortal | 2, kPortal | 3};
  const float border = layout.BorderCells() * kCell;
  const Vec3 inset(border, 0, border);
  return Encode(layout, tile, {vertices, polygon, 4, {area.min + inset, area.max - inset}});
}

}  // namespace

glm::ivec2 NavLayout::TileCount() const {
  // Part of a tile counts as a whole one: 12 m along x needs 3 tiles of 5 m.
  return glm::max(glm::ivec2(glm::ceil(Vec2(bounds.Size().x, bounds.Size().z) / kTileSize)), 1);
}

glm::ivec2 NavLayout::TileAt(Vec3 point) const {
  const Vec2 tile = Vec2(point.x - bounds.min.x, point.z - bounds.min.z) / kTileSize;
  return glm::clamp(tile, Vec2(0), Vec2(TileCount() - 1));
}

// Shrinking also eats inward from the field's outer edge, so the border has to be wider than the
// radius.
int NavLayout::BorderCells() const { return RadiusCells(*this) + 2; }

void TileData::Free::operator()(unsigned char* bytes) const { dtFree(bytes); }

TileData BuildTile(const NavLayout& layout, glm::ivec2 tile, std::span<const Solid> solids) {
  if (solids.empty()) return {};
  const int border = layout.BorderCells();
  const int side = NavLayout::kTileCells + 2 * border;
  // With a border of 4 cells the tile at 1 along x covers 4.5 to 10.5 m from the bounds, though
  // its own ground is 5 to 10.
  const Vec2 corner = Vec2(tile * NavLayout::kTileCells - border) * kCell;
  Bounds area;
  area.min = layout.bounds.min + Vec3(corner.x, 0, corner.y);
  area.max = area.min + Vec3(side * kCell, layout.bounds.Size().y, side * kCell);
  if (auto bare = BuildBareTile(layout, tile, area, solids)) return std::move(*bare);

  rcContext context(false);
  const auto require = [&](bool done) {
    if (!done) Fail("Navigation tile {}, {} could not be built", tile.x, tile.y);
  };
  const int height = CellsUp(layout.agentHeight);
  const int climb = CellsUp(layout.stepHeight);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  require(rcCreateHeightfield(&context, *field, side, side, &area.min.x, &area.max.x, kCell,
                              kCellHeight));
  for (const Solid& solid : solids) Fill(context, *field, layout, solid);
  // Takes the floor from spots with too little headroom, so it has to wait until every solid is
  // in.
  rcFilterWalkableLowHeightSpans(&context, height, *field);

  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  require(rcBuildCompactHeightfield(&context, height, climb, *field, *open));
  require(rcErodeWalkableArea(&context, RadiusCells(layout), *open));
  // Border cells get no polygons of their own; they have done their work in the shrinking.
  require(rcBuildLayerRegions(&context, *open, border, kSmallestIsland));
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  require(rcBuildContours(&context, *open, kOutlineError, 0, *outlines));
  // No outline is a proper result, such as a tile filled by one tall block.
  if (outlines->nconts == 0) return {};
  const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
  require(mesh->npolys <= NavLayout::kMostTilePolygons);
  // Recast has already taken the border off these bounds, so unlike the bare tile's they need no
  // inset.
  return Encode(layout, tile,
                {{mesh->verts, static_cast<std::size_t>(mesh->nverts) * 3},
                 {mesh->polys, static_cast<std::size_t>(mesh->npolys) * mesh->nvp * 2},
                 mesh->nvp,
                 {glm::make_vec3(mesh->bmin), glm::make_vec3(mesh->bmax)}});
}

}  // namespace dunholt
