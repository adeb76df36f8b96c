// Finds what a view cannot show: what lies outside it, and what walls and shelves hide.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace dunholt {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

// A coarse depth picture of the large opaque triangles of a perspective view.
class OcclusionMap {
 public:
  void Begin(const Mat4& viewProjection);
  void Add(const Mesh& mesh, const Mat4& world);
  bool Hides(const Bounds& bounds) const;

 private:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 144;

  void AddClipped(const std::array<Vec4, 3>& corners);
  // x and y in cells, z the nearness.
  void Fill(Vec3 a, Vec3 b, Vec3 c);

  Mat4 viewProjection_{1};
  // One over the distance, which unlike the distance varies evenly across a triangle's picture.
  std::vector<float> nearness_;
};

}  // namespace dunholt
