// Makes low-poly models from a few painted shapes. A model stands on y = 0 and faces +z.
//
//   void Stool(MeshBuilder& m) {
//     m.Cylinder({0, 0.42f, 0}, 0.18f, 0.05f, kOak, 12);
//     m.Around(3, [&] { m.Tube({0, 0, 0.18f}, {0, 0.42f, 0.1f}, 0.02f, Glossy(kSteel)); });
//     m.ShadeFoot();
//   }
//   MeshPtr mesh = CachedMesh(Stool);
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace dunholt {

// What a shape is painted with. A plain colour will do.
struct Paint {
  constexpr Paint(Color plain = kWhite) : color(plain) {}

  Color color;
  Finish finish = Finish::Matte;
  bool tinted = false;
  Color glow = kClear;
};

constexpr Paint WithFinish(Paint paint, Finish finish) {
  paint.finish = finish;
  return paint;
}
constexpr Paint Glossy(Paint paint) { return WithFinish(paint, Finish::Glossy); }
constexpr Paint Unlit(Paint paint) { return WithFinish(paint, Finish::Unlit); }
// Takes the renderer's tint while the rest of the model keeps its colours.
constexpr Paint Tinted(Paint paint = kWhite) {
  paint.tinted = true;
  return paint;
}
constexpr Paint LitAtNight(Paint paint, Color glow) {
  paint.glow = glow;
  return paint;
}

class MeshBuilder {
 public:
  using Shapes = std::function<void()>;
  using Outline = std::vector<Vec2>;

  // Curved shapes are shaded smoothly unless this is set; then every facet shows (leaves, rocks).
  bool faceted = false;

  // Boxes cost 12 triangles, and 44 with a chamfer.
  void Box(Vec3 center, Vec3 size, Paint paint, float chamfer = 0);
  // The box between two opposite corners.
  void Block(Vec3 corner, Vec3 opposite, Paint paint, float chamfer = 0);
  // A bar of that width and height from one point to another.
  void Beam(Vec3 from, Vec3 to, Vec2 section, Paint paint);
  // A box standing on `base` whose top differs in size (x, z) from its bottom: a basket, a roof.
  void Taper(Vec3 base, Vec2 bottom, Vec2 top, float height, Paint paint);

  // Upright round shapes standing on `base`. Each band costs 2 x sides triangles.
  void Cylinder(Vec3 base, float radius, float height, Paint paint, int sides = 10);
  void Cone(Vec3 base, float radius, float topRadius, float height, Paint paint, int sides = 10);
  // Turns (radius, y) points, listed from the bottom up the outside, about the y axis. An end is
  // closed where its radius is 0. Sharp bends stay sharp.
  void Lathe(Vec3 base, const Outline& profile, Paint paint, int sides = 10);
  // About sides x (sides - 2) triangles.
  void Sphere(Vec3 center, float radius, Paint paint, int sides = 8);
  void Ellipsoid(Vec3 center, Vec3 radii, Paint paint, int sides = 8);
  // The upper half of an ellipsoid, open below.
  void Dome(Vec3 base, Vec3 radii, Paint paint, int sides = 8);
  // Lies flat.
  void Torus(Vec3 center, float radius, float thickness, Paint paint, int sides = 12);

  // Round shapes between points. The capsule's ends reach `radius` beyond them.
  void Tube(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6);
  void Capsule(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 8);
  // A tube that bends through the points: a handle, a hose.
  void Pipe(const std::vector<Vec3>& points, float radius, Paint paint, int sides = 5);

  // Outlines may be concave and run either way round. Extrude takes (x, y) and Prism (x, z).
  void Extrude(const Outline& outline, float fromZ, float toZ, Paint paint);
  void Prism(const Outline& outline, float fromY, float toY, Paint paint);

  // One-sided faces. A polygon is convex and listed clockwise as it is seen.
  void Polygon(const std::vector<Vec3>& corners, Paint paint);
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) { Polygon({a, b, c, d}, paint); }
  // These two face +z.
  void Panel(Vec3 center, Vec2 size, Paint paint);
  void Disc(Vec3 center, float radius, Paint paint, int sides = 10);
  // Faces up; the size is (x, z).
  void Tile(Vec3 center, Vec2 size, Paint paint);

  // An emoji or short text facing +z; hold it a millimetre or two off its surface. An opaque
  // ground is cheaper to draw than a clear one. It reads the right way round also when mirrored.
  void Label(Vec3 center, Vec2 size, std::string_view text, Color ink = kWhite,
             Paint ground = kClear);
  // The same, bent round the +z side of an upright cylinder whose axis runs through `center`.
  void RoundLabel(Vec3 center, float radius, Vec2 size, std::string_view text, Color ink = kWhite,
                  Paint ground = kClear);

  // Placement; these nest. Euler angles are (pitch, yaw, roll).
  void At(Vec3 position, const Shapes& shapes);
  void At(Vec3 position, float yaw, const Shapes& shapes);
  void Turned(Vec3 position, Vec3 euler, const Shapes& shapes);
  void Scaled(Vec3 scale, const Shapes& shapes);
  void Transformed(const Mat4& matrix, const Shapes& shapes);
  // Makes the shapes, and again mirrored from +x to -x.
  void Mirrored(const Shapes& shapes);
  // Makes the shapes `count` times, turned evenly about the y axis.
  void Around(int count, const Shapes& shapes);
  void Append(const Mesh& mesh);

  // Darkens all that has been made so far towards y = 0, which seats a model on the ground.
  void ShadeFoot(float height = 0.4f, float amount = 0.18f);
  // Changes the vertices of `shapes` once they are placed: gradients, bends, dents.
  void Edit(const std::function<void(Vertex&)>& edit, const Shapes& shapes);

  // Gives the model a simpler version, which is drawn where it is small on the screen.
  void FromAfar(const std::function<void(MeshBuilder&)>& model);

  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  const MeshData& Data() const { return data_; }
  MeshPtr Build(MeshPtr far = nullptr) const;

 private:
  void AddPatch(MeshData patch, const Paint& paint);
  void AddPlaced(const MeshData& part);
  void AddFace(const std::vector<Vec3>& corners, Vec3 outwards, const Paint& paint);
  void AddLabel(MeshData strip, Vec2 size, std::string_view text, Color ink, const Paint& ground);
  void Along(Vec3 from, Vec3 to, const Shapes& shapes);

  MeshData data_;
  MeshPtr far_;
  Mat4 placement_{1};
};

// A rectangle about the origin with round corners, for Extrude and Prism.
MeshBuilder::Outline RoundedRectangle(Vec2 size, float radius, int stepsPerCorner = 2);

// Builds the model the first time it is asked for and shares it for the rest of the process. A
// model with parameters needs a key that names them all.
MeshPtr CachedMesh(void (*model)(MeshBuilder&));
MeshPtr CachedMesh(std::string_view key, const std::function<void(MeshBuilder&)>& model);

}  // namespace dunholt
