/*
 * Decides what may be left undrawn. A Frustum tests a box against the planes of a view-projection
 * matrix. An OcclusionMap draws large triangles into a small grid on the CPU: Begin clears it and
 * sets the view, Add sends a mesh's occluders through AddClipped to Fill, and Hides compares a box
 * with the cells around its picture. Add and Hides index the grid unchecked, so Begin must come
 * first.
 */
#include "engine/render/culling.h"

#include <algorithm>

namespace dunholt {
namespace {

// Anything closer may be cut away by the camera, so it hides nothing and is never hidden.
constexpr float kNearest = 0.35f;
// Keeps a flat thing from hiding itself, or what is stuck to it.
constexpr float kDepthSlack = 0.05f;
constexpr float kFewestCells = 12;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center();
  const Vec3 half = bounds.max - center;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // The second term is the box's reach along the normal, so this tests the corner farthest
    // inside. A box just outside an edge of the frustum can still pass.
    return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
  });
}

void OcclusionMap::Begin(const Mat4& viewProjection) {
  viewProjection_ = viewProjection;
  nearness_.assign(kWidth * kHeight, 0);
}

void OcclusionMap::Add(const Mesh& mesh, const Mat4& world) {
  if (mesh.Occluders().empty()) return;
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  const Mat4 toClip = viewProjection_ * world;
  const auto corner = [&](std::uint32_t at) {
    return toClip * Vec4(mesh.Vertices()[mesh.Indices()[at]].position, 1);
  };
  // An entry is the position in Indices() of a triangle's first corner. A mirroring matrix
  // reverses the winding, so the other two corners trade places, or Fill would drop the triangle.
  for (const std::uint32_t at : mesh.Occluders()) {
    AddClipped({corner(at), corner(at + 1 + mirrored), corner(at + 2 - mirrored)});
  }
}

void OcclusionMap::AddClipped(const std::array<Vec4, 3>& corners) {
  // One cut leaves no points, three or four. With one corner too near, two corners and two cuts
  // remain, and the fan below makes two triangles of them.
  std::array<Vec3, 4> kept;
  int count = 0;
  const auto keep = [&](Vec4 p) {
    kept[count++] = {(p.x / p.w + 1) * kWidth / 2, (p.y / p.w + 1) * kHeight / 2, 1 / p.w};
  };
  for (int i = 0; i < 3; ++i) {
    const Vec4 from = corners[i];
    const Vec4 to = corners[(i + 1) % 3];
    if (from.w >= kNearest) keep(from);
    if ((from.w >= kNearest) != (to.w >= kNearest)) {
      keep(glm::mix(from, to, (kNearest - from.w) / (to.w - from.w)));
    }
  }
  for (int i = 2; i < count; ++i) Fill(kept[0], kept[i - 1], kept[i]);
}

void OcclusionMap::Fill(Vec3 a, Vec3 b, Vec3 c) {
  // Clockwise triangles, the ones that are drawn, have a negative z here.
  const Vec3 normal = glm::cross(b - a, c - a);
  // This z is twice the signed area in cells. The negated test also drops NaN, and it has to come
  // before the sorting below, which can reverse the winding.
  if (!(normal.z < -2 * kFewestCells)) return;
  const Vec2 slope = -Vec2(normal) / normal.z;

  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  const auto firstCellFrom = [](float edge, float limit) {
    // Gives the first cell whose centre is not before the edge: 3.2 gives 3, 3.6 gives 4. Clamping
    // comes before the cast, as a far-off edge would overflow an int.
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.f, limit)));
  };
  const auto crossing = [](Vec3 from, Vec3 to, float y) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
  };

  const int endRow = firstCellFrom(c.y, kHeight);
  for (int row = firstCellFrom(a.y, kHeight); row < endRow; ++row) {
    const float y = row + 0.5f;
    const float longSide = crossing(a, c, y);
    const float shortSide = y < b.y ? crossing(a, b, y) : crossing(b, c, y);
    const int end = firstCellFrom(std::max(longSide, shortSide), kWidth);
    const float atColumnZero = a.z + slope.y * (y - a.y) + slope.x * (0.5f - a.x);
    float* cells = &nearness_[row * kWidth];
    for (int x = firstCellFrom(std::min(longSide, shortSide), kWidth); x < end; ++x) {
      cells[x] = std::max(cells[x], atColumnZero + slope.x * x);
    }
  }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
  const Vec3 size = bounds.Size();
  const Vec4 origin = viewProjection_ * Vec4(bounds.min, 1);
  const Vec4 edges[] = {viewProjection_[0] * size.x, viewProjection_[1] * size.y,
                        viewProjection_[2] * size.z};
  Vec2 low(1);
  Vec2 high(-1);
  float distance = 1e30f;
  for (int i = 0; i < 8; ++i) {
    const Vec4 corner =
        origin + edges[0] * float(i & 1) + edges[1] * float(i >> 1 & 1) + edges[2] * float(i >> 2);
    if (!(corner.w >= kNearest)) return false;
    const Vec2 point = Vec2(corner) / corner.w;
    low = glm::min(low, point);
    high = glm::max(high, point);
    distance = std::min(distance, corner.w);
  }

  // A cell counts as covered when its centre is, so the cells around must agree.
  const Vec2 cells(kWidth, kHeight);
  const glm::ivec2 first = glm::clamp((low + 1.f) * cells / 2.f - 1.f, Vec2(0), cells - 1.f);
  const glm::ivec2 last = glm::clamp((high + 1.f) * cells / 2.f + 1.f, Vec2(0), cells - 1.f);
  // With the nearest corner at 5.05 this is 1 / 5, so a cell hides the box if it holds more than
  // 0.2. Cells that nothing covered hold 0 and so show it.
  const float nearness = 1 / (distance - kDepthSlack);
  for (int y = first.y; y <= last.y; ++y) {
    const float* row = &nearness_[y * kWidth];
    for (int x = first.x; x <= last.x; ++x) {
      if (row[x] <= nearness) return false;
    }
  }
  return true;
}

}  // namespace dunholt
