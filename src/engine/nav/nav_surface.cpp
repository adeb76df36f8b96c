/*
 * Passes a surface's changes and the public questions on to the mesh that the crowd holds. Queries
 * ask for the mesh in a way that may build it, while the rebuild calls only look at one that
 * exists.
 */
#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_crowd.h"

namespace dunholt {

void NavSurface::Rebuild() {
  // A mesh that is yet to be built will see the change anyway.
  NavMesh* mesh = NavCrowd::Get().MeshIfBuilt();
  if (mesh && IsShown()) mesh->StartRebuild(*this);
}

bool NavSurface::IsRebuilding() const {
  const NavMesh* mesh = NavCrowd::Get().MeshIfBuilt();
  return mesh && mesh->IsRebuilding();
}

void NavSurface::Shown() { NavCrowd::Get().Add(*this); }
void NavSurface::Hidden() { NavCrowd::Get().Remove(*this); }

float NavPath::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    length += glm::distance(corners[i - 1], corners[i]);
  }
  return length;
}

std::optional<Vec3> Nav::SamplePosition(Vec3 point, float maxDistance) {
  const NavMesh* mesh = NavCrowd::Get().Mesh();
  if (!mesh) return std::nullopt;
  const std::optional<NavPoint> nearest = mesh->Nearest(point, maxDistance);
  if (!nearest) return std::nullopt;
  const Vec3 position = mesh->OnFloor(nearest->position);
  // The search reaches along each axis and the floor can shift the height, so the true distance is
  // checked last. For a limit of 1, a point 0.9 away along both x and z is found but refused,
  // being 1.27 away.
  if (glm::distance(position, point) > maxDistance) return std::nullopt;
  return position;
}

NavPath Nav::FindPath(Vec3 from, Vec3 to) {
  const NavMesh* mesh = NavCrowd::Get().Mesh();
  if (!mesh) return {};
  const std::optional<NavPoint> start = mesh->Nearest(from, NavCrowd::kSnapReach);
  const std::optional<NavPoint> goal = mesh->Nearest(to, NavCrowd::kSnapReach);
  if (!start || !goal) return {};
  const NavRoute route = mesh->Route(*start, *goal);
  NavPath path{mesh->Corners(start->position, route.end.position, route.polygons),
               route.end.polygon == goal->polygon};
  for (Vec3& corner : path.corners) corner = mesh->OnFloor(corner);
  return path;
}

}  // namespace dunholt
