/*
 * Checks a model's triangles, packs its vertices into a compact form and sorts the triangles into
 * the order in which they can be drawn as ranges. The constructor does all the work in a fixed
 * sequence: indices are checked before they are used, vertices are packed before the sort reads
 * them, and the search for occluders needs the sorted list. Afterwards nothing changes, and a copy
 * can be unpacked to build another mesh from.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/color_vectors.h"

namespace dunholt {
namespace {

Color UnpackColor(glm::u8vec4 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

// Normals keep 8 bits an axis and texture coordinates 16, so a uv of 0.5 is stored as 32768. A uv
// outside 0 to 1 is clamped, so a label cannot repeat.
Mesh::Packed Pack(const Vertex& v) {
  return {.position = v.position,
          .normal = glm::round(Normalized(v.normal) * 127.f),
          .tinted = static_cast<std::uint8_t>(v.tinted ? 255 : 0),
          .color = PackColor(v.color),
          .glow = PackColor(v.glow),
          .uv = glm::round(glm::clamp(v.uv, 0.f, 1.f) * 65535.f),
          .label = v.label,
          .finish = v.finish,
          .bone = v.bone};
}

Vertex Unpack(const Mesh::Packed& v) {
  return {.position = v.position,
          .normal = Vec3(v.normal) / 127.f,
          .color = UnpackColor(v.color),
          .uv = Vec2(v.uv) / 65535.f,
          .label = v.label,
          .finish = v.finish,
          .tinted = v.tinted != 0,
          .glow = UnpackColor(v.glow),
          .bone = v.bone};
}

}  // namespace

MeshPtr MakeMesh(const MeshData& data, MeshPtr far) {
  return std::make_shared<const Mesh>(data, std::move(far));
}

Mesh::Mesh(const MeshData& data, MeshPtr far) : far_(std::move(far)) {
  if (data.indices.size() % 3 != 0) Fail("A mesh has {} indices", data.indices.size());
  for (const std::uint32_t index : data.indices) {
    if (index >= data.vertices.size()) Fail("A mesh has no vertex {}", index);
  }

  vertices_.reserve(data.vertices.size());
  for (const Vertex& vertex : data.vertices) {
    vertices_.push_back(Pack(vertex));
    bounds_.Include(vertex.position);
    // The flags add up over the vertices, but the one for shadows starts true and a single other
    // finish clears it. A mesh without vertices therefore counts as a shadow.
    hasTinted_ |= vertex.tinted;
    boneCount_ = std::max(boneCount_, vertex.bone + 1);
    hasWater_ |= vertex.finish == Finish::Water;
    isShadow_ &= vertex.finish == Finish::Shadow;
  }
  SortOpaqueFirst(data.indices);
  FindOccluders();
}

void Mesh::SortOpaqueFirst(const std::vector<std::uint32_t>& indices) {
  const auto isOpaque = [this](std::uint32_t index) { return vertices_[index].color.a == 255; };
  const auto isPlain = [this](std::uint32_t index) {
    return vertices_[index].label == LabelId::None;
  };
  std::vector<std::uint32_t> labelled, blended;
  indices_.reserve(indices.size());
  for (auto first = indices.begin(); first != indices.end(); first += 3) {
    const bool opaque = std::all_of(first, first + 3, isOpaque);
    // One vertex that is not opaque makes the triangle blended, and otherwise one with a label
    // makes it labelled.
    auto& list = !opaque ? blended : std::all_of(first, first + 3, isPlain) ? indices_ : labelled;
    list.insert(list.end(), first, first + 3);
  }
  // Each count is taken before the next group is appended. Two plain, one labelled and three
  // blended triangles give 6, 9 and 18 indices in all.
  plainIndexCount_ = indices_.size();
  indices_.insert(indices_.end(), labelled.begin(), labelled.end());
  opaqueIndexCount_ = indices_.size();
  indices_.insert(indices_.end(), blended.begin(), blended.end());
}

void Mesh::FindOccluders() {
  constexpr float kSmallestArea = 0.15f;
  const auto corner = [this](std::uint32_t at) { return vertices_[indices_[at]].position; };
  for (std::uint32_t at = 0; at < opaqueIndexCount_; at += 3) {
    // The cross product is twice as long as the area, hence the doubled limit. Half of a unit
    // square, at 0.5, counts; half of a square with sides of 0.5, at 0.125, does not.
    const Vec3 twiceArea = glm::cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at));
    if (glm::length(twiceArea) >= 2 * kSmallestArea) occluders_.push_back(at);
  }
}

// The triangles come back in their sorted order, and the far version is not part of the copy.
MeshData Mesh::Data() const {
  MeshData data{.indices = indices_};
  data.vertices.reserve(vertices_.size());
  for (const Packed& vertex : vertices_) data.vertices.push_back(Unpack(vertex));
  return data;
}

}  // namespace dunholt
