// The shape and colours of a model. A mesh never changes, so any number of renderers share one.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace dunholt {

// Names a picture in the one atlas that all meshes share.
enum class LabelId : std::uint16_t { None };

// An emoji or a short text, centred and fitted on a clear ground `aspect` times as wide as high.
// Asking is cheap: the picture is painted when it is first drawn. Big signs want more `pixelsHigh`.
LabelId MeshLabel(std::string_view text, Color ink = kWhite, float aspect = 1, int pixelsHigh = 64);

// How a surface answers to light.
enum class Finish : std::uint8_t {
  Matte,
  Glossy,  // glass, tins, car paint: a highlight, and some sky at a glancing angle
  Unlit,   // screens and lamps that are always on
  Water,   // level, with moving ripples and glints; one quad makes a lake
  Shadow,  // a contact shadow: takes no light, tint or outline
};

struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;
  // A triangle with any alpha below 1 is blended: glass, or a label on a clear ground.
  Color color = kWhite;
  // Within the label, from (0, 0) at its bottom left to (1, 1). The label is laid over the colour.
  Vec2 uv{0, 0};
  LabelId label = LabelId::None;
  Finish finish = Finish::Matte;
  // Whether the renderer's tint multiplies the colour. A mesh with no such vertex is tinted whole.
  bool tinted = false;
  // The light that it gives off at night, such as a window's; alpha is the strength.
  Color glow = kClear;
  // The bone of the renderer's skeleton that carries it.
  std::uint8_t bone = 0;
};

// Three indices make a triangle a, b, c whose visible side is the one that cross(b - a, c - a)
// points out of: clockwise to the viewer.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// `far` is a simpler version, drawn where the mesh is small on the screen. Throws for a bad index.
MeshPtr MakeMesh(const MeshData& data, MeshPtr far = nullptr);

class Mesh {
 public:
  // A vertex as it is kept.
  struct Packed {
    Vec3 position;
    glm::i8vec3 normal;
    std::uint8_t tinted;
    glm::u8vec4 color;
    glm::u8vec4 glow;
    glm::u16vec2 uv;
    LabelId label;
    Finish finish;
    std::uint8_t bone;
  };

  Mesh(const MeshData& data, MeshPtr far);

  const Bounds& LocalBounds() const { return bounds_; }
  const MeshPtr& Far() const { return far_; }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // A copy to build another mesh from.
  MeshData Data() const;

  const std::vector<Packed>& Vertices() const { return vertices_; }
  // The opaque triangles come first, those without a label before those with one, and the blended
  // ones after them.
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  std::size_t PlainIndexCount() const { return plainIndexCount_; }
  std::size_t OpaqueIndexCount() const { return opaqueIndexCount_; }
  bool HasTintedVertices() const { return hasTinted_; }
  // At least 1.
  int BoneCount() const { return boneCount_; }
  bool HasWater() const { return hasWater_; }
  bool IsShadow() const { return isShadow_; }
  // Where in Indices the opaque triangles start that are large enough to hide other things.
  const std::vector<std::uint32_t>& Occluders() const { return occluders_; }

 private:
  void SortOpaqueFirst(const std::vector<std::uint32_t>& indices);
  void FindOccluders();

  std::vector<Packed> vertices_;
  std::vector<std::uint32_t> occluders_;
  std::vector<std::uint32_t> indices_;
  std::size_t plainIndexCount_ = 0;
  std::size_t opaqueIndexCount_ = 0;
  int boneCount_ = 1;
  bool hasTinted_ = false;
  bool hasWater_ = false;
  bool isShadow_ = true;
  Bounds bounds_;
  MeshPtr far_;
};

}  // namespace dunholt
