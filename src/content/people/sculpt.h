// Soft, organic shapes for bodies: smooth skins over grids of points, where every point
// may follow a bone of its own and every face may have its own colour.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace dunholt::people {

// The level unit vector that is `degrees` clockwise from +z.
Vec3 Heading(float degrees);

class Sculpt {
 public:
  struct Point {
    Vec3 position;
    // Below 0 for the current bone.
    int bone = -1;
  };
  // A level cross-section of a tube, and the colour from here up to the next one.
  struct Ring {
    Vec3 center;
    // Along x and z.
    Vec2 radii;
    Color color;
    int bone = -1;
  };
  using Shape = std::function<Point(int row, int column)>;
  using Colors = std::function<Color(int row, int column)>;

  // These apply to what is added next.
  int bone = 0;
  Finish finish = Finish::Matte;

  // Seen from its visible side, rows run upwards and columns to the viewer's left.
  void Sheet(int rows, int columns, const Shape& shape, const Colors& paint);
  // The same, with the last column joined to the first.
  void Sleeve(int rows, int columns, const Shape& shape, const Colors& paint);
  // Rings from the bottom up, with a flat side towards +z. A ring without radius closes an end.
  void Tube(const std::vector<Ring>& rings, int sides);
  void Ball(Vec3 center, Vec3 radii, Color color, int sides = 6, int bands = 3);
  // Flat; every corner is in sight of the first, and they run clockwise to the viewer.
  void Polygon(const std::vector<Vec3>& corners, Color color);
  // A polygon that is seen from both sides.
  void Leaf(std::vector<Vec3> corners, Color color);

  MeshData& Data() { return data_; }

 private:
  void Skin(int rows, int columns, bool closed, const Shape& shape, const Colors& paint);
  std::uint32_t AddVertex(const Point& point, Vec3 normal, Color color);

  MeshData data_;
};

}  // namespace dunholt::people
