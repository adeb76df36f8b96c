/*
 * Keeps a grid of Detour tiles in step with the colliders inside a surface's bounds and answers
 * searches on it. A rebuild sorts the solids into tiles, marks the tiles whose solids differ,
 * builds replacements a few per call and swaps them in together once the last is ready, so
 * searches see the old mesh until then. The constructor takes the same way without a limit per
 * call. Searches hand polygon numbers from one step to the next: a nearest point gives a route,
 * and a route gives corners.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/physics.h"

namespace dunholt {
namespace {

// A count and not a time, so that a replay finishes each rebuild in the same frame.
constexpr int kTilesPerFrame = 2;
constexpr int kSearchNodes = 4096;
// One less than an agent's corridor holds.
constexpr int kLongestRoute = 255;
constexpr float kFirstReach = 0.5f;
// Scenes favour round numbers, and an agent that walks exactly along a tile's edge dithers.
constexpr Vec3 kGridShift{0.019f, 0, 0.043f};

bool IsScenery(const Collider& collider) {
  return !collider.Body() && !collider.GetInParents<NavAgent>();
}

}  // namespace

NavMesh::NavMesh(const NavSurface& surface)
    : layout_{{surface.bounds.min - kGridShift, surface.bounds.max - kGridShift},
              surface.agentRadius,
              surface.agentHeight,
              surface.stepHeight,
              surface.highestFloor},
      mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
  const glm::ivec2 count = layout_.TileCount();
  const Vec3 origin = layout_.bounds.min;
  const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                               NavLayout::kTileSize,
                               NavLayout::kTileSize,
                               count.x * count.y,
                               NavLayout::kMostTilePolygons};
  // Detour packs salt, tile and polygon into a 32-bit reference and wants at least 10 bits of
  // salt. The 256 polygons take 8 bits, which leaves 14 for tiles, so more than 16384 tiles fail
  // here.
  if (dtStatusFailed(mesh_->init(&params)) ||
      dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) {
    Fail("The navigation bounds of {} are too large", surface.Object().Path());
  }
  // Row by row along x, the order that IndexOf counts in.
  for (int z = 0; z < count.y; ++z) {
    for (int x = 0; x < count.x; ++x) tiles_.push_back({{x, z}});
  }
  StartRebuild(surface);
  BuildTiles(params.maxTiles);
}

NavMesh::~NavMesh() = default;

void NavMesh::StartRebuild(const NavSurface& surface) {
  std::vector<std::vector<Solid>> solids(tiles_.size());
  // A solid also shapes tiles it only stands near. With a radius of 0.25 this is 5 cells or 0.625
  // m, so a solid that starts 5.5 m along x is also given to the first tile, which ends at 5 m.
  const float border = (layout_.BorderCells() + 1) * NavLayout::kCell;
  for (const Ref<Collider>& collider :
       Physics::OverlapBox(layout_.bounds.Center(), layout_.bounds.Size(), kNoRotation,
                           surface.layers, Triggers::Ignore)) {
    if (!IsScenery(*collider)) continue;
    const Solid solid = collider->WorldSolid();
    const Bounds extent = solid.Extent();
    // Too high to touch an agent even on the highest floor; with the default sizes that is above
    // 2.05.
    if (extent.min.y > layout_.highestFloor + layout_.agentHeight) continue;
    const glm::ivec2 first = layout_.TileAt(extent.min - border);
    const glm::ivec2 last = layout_.TileAt(extent.max + border);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) solids[IndexOf({x, z})].push_back(solid);
    }
  }
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    Tile& tile = tiles_[i];
    if (tile.solids == solids[i]) continue;
    tile.solids = std::move(solids[i]);
    // A replacement from an unfinished rebuild was made from older solids. The index may then be
    // listed already, and must not be listed twice, as Install uses up the replacement.
    tile.next.reset();
    if (std::ranges::count(changed_, i) == 0) changed_.push_back(i);
  }
}

bool NavMesh::ContinueRebuild() { return IsRebuilding() && BuildTiles(kTilesPerFrame); }

bool NavMesh::BuildTiles(int most) {
  for (const int index : changed_) {
    Tile& tile = tiles_[index];
    // Finished tiles don't count against the limit, so a call resumes where the last one stopped.
    // Of five tiles at two per call, the third call builds the last one and installs all five.
    if (tile.next) continue;
    if (most-- == 0) return false;
    // Stays as an empty tile if the build is cut short, so that Install still finds a value.
    tile.next.emplace();
    Guarded([&] { tile.next = BuildTile(layout_, tile.place, tile.solids); });
  }
  for (const int index : std::exchange(changed_, {})) Install(tiles_[index]);
  return true;
}

void NavMesh::Install(Tile& tile) {
  // Detour refuses a tile where one already stands, so the old one goes first. Polygon references
  // into it stop being valid.
  if (const dtTileRef old = mesh_->getTileRefAt(tile.place.x, tile.place.y, 0)) {
    mesh_->removeTile(old, nullptr, nullptr);
  }
  TileData& data = *tile.next;
  if (data.bytes &&
      dtStatusSucceed(mesh_->addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    data.bytes.release();  // the mesh frees it from now on
  }
  tile.next.reset();
  tile.floors.clear();
  // Replaced along with the polygons and not in StartRebuild, so OnFloor matches the mesh in use.
  std::ranges::copy_if(tile.solids, std::back_inserter(tile.floors), [&](const Solid& solid) {
    return solid.Extent().max.y <= layout_.highestFloor;
  });
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float reach) const {
  // Nearly every point lies on the mesh or just beside it, so the search starts small.
  for (float tried = std::min(kFirstReach, reach);; tried = std::min(tried * 4, reach)) {
    const dtQueryFilter filter;
    const Vec3 extents(tried);
    NavPoint found;
    query_->findNearestPoly(&point.x, &extents.x, &filter, &found.polygon, &found.position.x);
    const bool last = tried >= reach;
    // A polygon found farther off than the box reaches may hide a nearer one just outside, so the
    // box grows: 0.5, 2, then 4 for a reach of 4. The last box takes what it finds, which along a
    // diagonal can be farther than `reach`.
    if (found.polygon && (last || glm::distance(found.position, point) <= tried)) return found;
    if (last) return std::nullopt;
  }
}

NavRoute NavMesh::Route(const NavPoint& from, const NavPoint& to) const {
  const dtQueryFilter filter;
  NavRoute route{std::vector<std::uint32_t>(kLongestRoute, from.polygon), to};
  int count = 0;
  // The search goes by the middles of edges, which bends a way that could be straight.
  float clearShare = 0;
  query_->raycast(from.polygon, &from.position.x, &to.position.x, &filter, &clearShare, nullptr,
                  route.polygons.data(), &count, kLongestRoute);
  // The ray ignores height, so it can run clear and still end on a polygon other than the goal's.
  if (count == 0 || clearShare < 1 || route.polygons[count - 1] != to.polygon) {
    query_->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                     route.polygons.data(), &count, kLongestRoute);
  }
  // If nothing was found, the prefilled start polygon remains and the route is never empty.
  route.polygons.resize(std::max(count, 1));
  route.end.polygon = route.polygons.back();
  if (route.end.polygon != to.polygon) {
    query_->closestPointOnPoly(route.end.polygon, &to.position.x, &route.end.position.x, nullptr);
  }
  return route;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to,
                                   std::span<const std::uint32_t> polygons) const {
  // Room for the start, the end and a corner at each edge crossed between polygons.
  std::vector<Vec3> corners(polygons.size() + 2);
  int count = 0;
  query_->findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()),
                           &corners[0].x, nullptr, nullptr, &count,
                           static_cast<int>(corners.size()));
  corners.resize(count);
  return corners;
}

Vec3 NavMesh::OnFloor(Vec3 point) const {
  // With steps of 0.3 the ray runs from 0.6 above the point to 0.6 below. Each hit shortens it, so
  // the highest floor in that span wins; without a hit the point stays as it is.
  const Ray down{point + kUp * (2 * layout_.stepHeight), -kUp};
  float nearest = 4 * layout_.stepHeight;
  for (const Solid& floor : tiles_[IndexOf(layout_.TileAt(point))].floors) {
    if (const auto hit = floor.Raycast(down, nearest)) {
      nearest = hit->distance;
      point.y = down.At(nearest).y;
    }
  }
  return point;
}

}  // namespace dunholt
