/*
 * Turns grids of points into smooth triangles that carry colour, finish and bone. A ball is built
 * as a tube, a tube as a sleeve, and sleeves and sheets both go through Skin; flat polygons bypass
 * it. Both routes end in AddVertex, which reads the current `bone` and `finish`, so set those
 * before adding a shape. Results are appended to the same mesh data, so one Sculpt can gather a
 * whole body.
 */
#include "content/people/sculpt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dunholt::people {
namespace {

// Compared with squared distances, so points closer than 0.00001 count as one.
constexpr float kSamePoint = 1e-10f;
// Normals lean towards the sky, which keeps faces bright with the sun behind them.
constexpr float kSkyward = 0.55f;

struct Facet {
  std::array<int, 3> corners;
  Color color;
};

}  // namespace

Vec3 Heading(float degrees) {
  const float angle = glm::radians(degrees);
  return {std::sin(angle), 0, std::cos(angle)};
}

void Sculpt::Sheet(int rows, int columns, const Shape& shape, const Colors& paint) {
  Skin(rows, columns, false, shape, paint);
}

void Sculpt::Sleeve(int rows, int columns, const Shape& shape, const Colors& paint) {
  Skin(rows, columns, true, shape, paint);
}

void Sculpt::Tube(const std::vector<Ring>& rings, int sides) {
  const auto shape = [&](int row, int column) {
    const Ring& ring = rings[row];
    // The half step puts an edge, not a corner, at the front: with 6 sides the first and last
    // points are at 30 and 330 degrees.
    const Vec3 out = Heading((column + 0.5f) * 360 / sides);
    return Point{ring.center + out * Vec3(ring.radii.x, 0, ring.radii.y), ring.bone};
  };
  Sleeve(std::ssize(rings), sides, shape, [&](int row, int) { return rings[row].color; });
}

void Sculpt::Ball(Vec3 center, Vec3 radii, Color color, int sides, int bands) {
  std::vector<Ring> rings;
  for (int band = 0; band <= bands; ++band) {
    // One half turn serves as the profile: its sine is the ring's width and its negated cosine the
    // height. Three bands give heights -1, -0.5, 0.5 and 1, with widths of about 0, 0.87, 0.87 and
    // 0.
    const Vec3 arc = Heading(180.f * band / bands);
    rings.push_back({center - kUp * arc.z * radii.y, Vec2(radii.x, radii.z) * arc.x, color});
  }
  Tube(rings, sides);
}

void Sculpt::Polygon(const std::vector<Vec3>& corners, Color color) {
  Vec3 normal = kZero;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // Summing the fan's cross products weighs each triangle by its area, so a sliver hardly tilts
    // the shared normal.
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  const std::uint32_t first = data_.vertices.size();
  for (const Vec3 corner : corners) AddVertex({corner}, normal, color);
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    data_.indices.insert(data_.indices.end(), {first, first + i - 1, first + i});
  }
}

void Sculpt::Leaf(std::vector<Vec3> corners, Color color) {
  Polygon(corners, color);
  // The first corner stays in place because the fan needs all others in its sight; reversing the
  // rest flips the winding. The list must not be empty.
  std::reverse(corners.begin() + 1, corners.end());
  Polygon(corners, color);
}

void Sculpt::Skin(int rows, int columns, bool closed, const Shape& shape, const Colors& paint) {
  // Points that coincide with their neighbour (at a pole, along a hem) become one.
  std::vector<Point> points;
  std::vector<int> welded;
  for (int i = 0; i < rows * columns; ++i) {
    points.push_back(shape(i / columns, i % columns));
    const auto meets = [&](int other) {
      return SquaredDistance(points[i].position, points[other].position) < kSamePoint;
    };
    if (i % columns > 0 && meets(i - 1)) {
      // Taking the neighbour's entry, not its index, lets a whole pole collapse onto its first
      // point.
      welded.push_back(welded[i - 1]);
    } else {
      welded.push_back(i >= columns && meets(i - columns) ? welded[i - columns] : i);
    }
  }

  std::vector<Facet> facets;
  std::vector<Vec3> normals(points.size(), kZero);
  const auto addFacet = [&](int a, int b, int c, Color color) {
    // A cell that touches a pole has two corners welded together and keeps only one of its
    // triangles.
    if (a == b || b == c || a == c) return;
    const Vec3 origin = points[a].position;
    const Vec3 normal = glm::cross(points[b].position - origin, points[c].position - origin);
    // Left unnormalised, so large facets count for more in the smooth normal.
    for (const int corner : {a, b, c}) normals[corner] += normal;
    facets.push_back({{a, b, c}, color});
  };
  for (int row = 0; row + 1 < rows; ++row) {
    // Only a closed skin has a cell between its last column and its first.
    for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
      const auto at = [&](int up, int along) {
        return welded[(row + up) * columns + (column + along) % columns];
      };
      const Color color = paint(row, column);
      addFacet(at(0, 0), at(0, 1), at(1, 1), color);
      addFacet(at(0, 0), at(1, 1), at(1, 0), color);
    }
  }

  // Faces share a vertex for as long as their colour is the same, so colour edges stay crisp.
  std::vector<int> latest(points.size(), -1);
  for (const Facet& facet : facets) {
    for (const int corner : facet.corners) {
      int& vertex = latest[corner];
      // Just the latest vertex of a point is remembered, so colours met in the order red, blue,
      // red make three vertices. They share one normal, as all facets were summed beforehand.
      if (vertex < 0 || data_.vertices[vertex].color != facet.color) {
        vertex = AddVertex(points[corner], normals[corner], facet.color);
      }
      data_.indices.push_back(vertex);
    }
  }
}

std::uint32_t Sculpt::AddVertex(const Point& point, Vec3 normal, Color color) {
  const float length = glm::length(normal);
  Vertex& vertex = data_.vertices.emplace_back();
  vertex.position = point.position;
  // A normal of no length, as at an unused point, becomes straight up. The lean is below 1, so
  // even a normal pointing down cannot cancel to zero.
  vertex.normal = length > 0 ? Normalized(normal / length + kUp * kSkyward) : kUp;
  vertex.color = color;
  vertex.finish = finish;
  vertex.bone = static_cast<std::uint8_t>(point.bone < 0 ? bone : point.bone);
  return data_.vertices.size() - 1;
}

}  // namespace dunholt::people
