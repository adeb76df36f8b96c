/*
 * Builds shapes with MeshBuilder and checks the bare vertices and indices, so nothing is drawn
 * here. Measure reduces a mesh to its volume, its openings and its wrongly facing triangles, which
 * the solids test compares with volumes known from geometry. The other tests look at label
 * coordinates and at meshes shared through CachedMesh.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace dunholt {
namespace {

struct Measures {
  float volume = 0;
  // Zero for a closed surface.
  Vec3 openings = kZero;
  int facingAgainstTheirNormals = 0;
};

// Sums the signed tetrahedra between the origin and each triangle. On a closed surface the parts
// outside the solid cancel, so the origin may lie anywhere. The cross product is twice the
// triangle's area, hence the division by 6.
Measures Measure(const MeshData& mesh) {
  Measures measures;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vec3 area = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                 mesh.vertices[mesh.indices[i + 2]].position - a.position);
    measures.volume += glm::dot(a.position, area) / 6;
    measures.openings += area;
    // Written as "not greater" so that triangles without area and NaN count as wrong too.
    measures.facingAgainstTheirNormals += !(glm::dot(area, a.normal) > 0);
  }
  return measures;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
  // An L of area 3, a 2 by 2 square without one quarter. Extruded from 1 to -1 it has a volume of
  // 6.
  const MeshBuilder::Outline corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    float volume;
    std::function<void(MeshBuilder&)> shape;
  } solids[] = {
      {"box", 6,
       [](auto& m) {
         m.Block({1, 2, 3}, kZero, kWhite);
       }},
      {"chamfered", 7.887f, [](auto& m) { m.Box(kUp, Vec3(2), kWhite, 0.1f); }},
      {"beam", 1.5f,
       [](auto& m) {
         m.Beam(kZero, {0, 3, 0}, {1, 0.5f}, kWhite);
       }},
      {"pyramid", 4,
       [](auto& m) {
         m.Taper(kZero, {2, 2}, {0, 0}, 3, kWhite);
       }},
      {"cone", kPi, [](auto& m) { m.Cone(kZero, 1, 0, 3, kWhite, 64); }},
      {"ellipsoid", 8 * kPi,
       [](auto& m) {
         m.Ellipsoid(kUp, {1, 2, 3}, kWhite, 64);
       }},
      {"capsule", 10 * kPi / 3,
       [](auto& m) {
         m.Capsule(kZero, {0, 0, 2}, 1, kWhite, 64);
       }},
      {"torus", 8.16f, [](auto& m) { m.Torus(kZero, 2, 1, kWhite, 64); }},
      {"pipe", 2 * kPi,
       [](auto& m) {
         m.Pipe({kZero, kRight, kRight * 2.f}, 1, kWhite, 64);
       }},
      {"concave", 6, [&](auto& m) { m.Extrude(corner, 1, -1, kWhite); }},
      {"prism", 3 + kPi / 4,
       [](auto& m) {
         m.Prism(RoundedRectangle({4, 1}, 0.5f, 9), 0, 1, kWhite);
       }},
  };
  for (const auto& solid : solids) {
    for (const bool faceted : {false, true}) {
      SCOPED_TRACE(solid.name);
      MeshBuilder m;
      m.faceted = faceted;
      // Mirrored keeps the shape and adds its reflection, so twice the volume is expected. The
      // tolerance leaves room for round shapes made of flat pieces.
      m.Mirrored([&] { m.Turned({3, 1, -2}, {20, 50, 70}, [&] { solid.shape(m); }); });
      const Measures measures = Measure(m.Data());
      EXPECT_NEAR(measures.volume, 2 * solid.volume, 0.02f * solid.volume);
      EXPECT_LT(glm::length(measures.openings), 1e-3f);
      EXPECT_EQ(measures.facingAgainstTheirNormals, 0);
    }
  }
}

TEST(MeshBuilder, LabelsReadFromLeftToRightAlsoWhenMirrored) {
  MeshBuilder m;
  m.Mirrored([&] { m.Label({3, 0, 0}, {2, 1}, "Open"); });
  // Whoever looks at a +z face has +x on their left.
  for (const Vertex& vertex : m.Data().vertices) {
    // The label is centred on x = 3 and its reflection on -3. Both must have u = 1 on the side of
    // smaller x, so the reflection's text is not reversed.
    const float middle = std::copysign(3.f, vertex.position.x);
    EXPECT_EQ(vertex.uv, Vec2(vertex.position.x<middle, vertex.position.y> 0));
  }
}

TEST(MeshBuilder, ACachedModelIsBuiltOnceAndMayUseOthers) {
  const auto leg = [](MeshBuilder& m) { m.Box(kZero, kOne, kWhite); };
  const MeshPtr table = CachedMesh("test/table", [&](MeshBuilder& m) {
    // Four legs of 12 triangles make 48. The leg is requested while the table is still being
    // built, so the cache must allow nested calls.
    m.Around(4, [&] { m.Append(*CachedMesh("test/leg", leg)); });
  });
  EXPECT_EQ(table->TriangleCount(), 48);
  // The second builder fails the test if it runs at all.
  EXPECT_EQ(CachedMesh("test/table", [](MeshBuilder&) { ADD_FAILURE(); }), table);
}

}  // namespace
}  // namespace dunholt
