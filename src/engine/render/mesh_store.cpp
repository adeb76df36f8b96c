/*
 * Packs many meshes into one vertex buffer and one pose texture, so that a single index range can
 * draw them all. Begin copies in what is not yet there and sends the poses; Queue then gathers
 * indices, Cut splits them into ranges, Send uploads them and Draw draws a range. Each Begin
 * discards the indices of the batch before, so a batch must be drawn before the next one starts.
 * Placements last until the epoch changes.
 */
#include "engine/render/mesh_store.h"

#include <algorithm>

#include "engine/render/color_vectors.h"

namespace dunholt {
namespace {

// ReadPose splits a pose number with & 255 and >> 8 and steps 4 texels per pose, so this and
// kTexelsPerPose cannot change without the shader. Pose 300 lies in row 1 at texel 176. All 32768
// poses fit the vertex's 16-bit number.
constexpr std::uint32_t kPosesPerRow = 256;
constexpr std::uint32_t kPoseRows = 128;
constexpr std::uint32_t kMostPoses = kPosesPerRow * kPoseRows;
constexpr int kTexelsPerPose = 4;
constexpr std::size_t kFewestVertices = 1 << 18;
constexpr int kPoseUnit = 0;
constexpr int kLabelUnit = 1;

}  // namespace

// The locations must agree with the attributes set up in the constructor. Matrix rows travel as
// the raw bits of floats, because the integer texture also carries packed colours. A vertex
// shader's own code is appended to this text.
const char* const MeshStore::kShaderInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndTinted;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aGlow;
layout(location = 4) in vec2 aUv;
layout(location = 5) in uvec2 aPoseAndFinish;
uniform highp usampler2D uPoses;
uniform mat4 uViewProjection;

struct Pose { mat4x3 world; vec4 tint; vec4 overlay; bool unlit; };

vec4 UnpackColor(uint bits) { return vec4(uvec4(bits) >> uvec4(0, 8, 16, 24) & 255u) / 255.0; }

Pose ReadPose() {
  ivec2 at = ivec2((aPoseAndFinish.x & 255u) * 4u, aPoseAndFinish.x >> 8);
  mat3x4 rows = mat3x4(uintBitsToFloat(texelFetch(uPoses, at, 0)),
                       uintBitsToFloat(texelFetch(uPoses, at + ivec2(1, 0), 0)),
                       uintBitsToFloat(texelFetch(uPoses, at + ivec2(2, 0), 0)));
  uvec4 look = texelFetch(uPoses, at + ivec2(3, 0), 0);
  return Pose(transpose(rows), UnpackColor(look.x), UnpackColor(look.y), look.z != 0u);
}
)";

MeshStore::MeshStore() : poseTexture_(kPosesPerRow * kTexelsPerPose, kPoseRows, GL_RGBA32UI) {
  static_assert(sizeof(Pose) == kTexelsPerPose * sizeof(Vec4));
  poseTexture_.Bind();
  // Integer textures cannot be filtered, and the default minifying filter would want mipmaps,
  // which leaves the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Full size from the start, so every pose number is a valid index and whole rows can be
  // uploaded.
  poses_.resize(kMostPoses);

  constexpr std::size_t kStride = sizeof(GpuVertex);
  glBindVertexArray(layout_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  gl::Attribute(0, 3, GL_FLOAT, kStride, offsetof(GpuVertex, position));
  // Four bytes are read from a three-byte normal: the fourth is `tinted`, which must stay right
  // behind it.
  gl::Attribute(1, 4, GL_BYTE, kStride, offsetof(GpuVertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(GpuVertex, color));
  gl::Attribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(GpuVertex, glow));
  gl::Attribute(4, 2, GL_UNSIGNED_SHORT, kStride, offsetof(GpuVertex, uv));
  glEnableVertexAttribArray(5);
  glVertexAttribIPointer(5, 2, GL_UNSIGNED_SHORT, kStride,
                         reinterpret_cast<const void*>(offsetof(GpuVertex, pose)));
}

std::span<const DrawItem> MeshStore::Begin(std::span<const DrawItem> items) {
  std::size_t poses = 0;
  // The predicate keeps a running total and stops at the first item that goes over the limit.
  // Everything from there on is dropped, even smaller items that would fit, so callers must go on
  // with the returned span.
  const auto excess = std::ranges::find_if(
      items, [&](const DrawItem& item) { return (poses += item.mesh->BoneCount()) > kMostPoses; });
  items = {items.begin(), excess};
  indices_.clear();
  lastCut_ = 0;
  // Must come before the loop below: it may raise the epoch, which makes every item stale and due
  // for a new place.
  MakeRoom(items);

  std::vector<GpuVertex> fresh;
  for (const DrawItem& item : items) {
    if (item.placement->epoch != epoch_) Place(item, fresh);
  }
  if (!fresh.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    glBufferSubData(GL_ARRAY_BUFFER, vertexCount_ * sizeof(GpuVertex),
                    fresh.size() * sizeof(GpuVertex), fresh.data());
    vertexCount_ += fresh.size();
  }
  SendPoses(items);
  return items;
}

// Counts what the stale items would add, and starts afresh if the vertices or the poses would
// overflow. The total over all items is kept as well, since after a fresh start each of them must
// be copied again.
void MeshStore::MakeRoom(std::span<const DrawItem> items) {
  std::size_t allVertices = 0;
  std::size_t vertices = vertexCount_;
  std::size_t poses = poseCount_;
  for (const DrawItem& item : items) {
    allVertices += item.mesh->Vertices().size();
    if (item.placement->epoch == epoch_) continue;
    vertices += item.mesh->Vertices().size();
    poses += item.mesh->BoneCount();
  }
  if (vertices <= vertexCapacity_ && poses <= kMostPoses) return;

  // Room to turn round in without starting afresh again.
  constexpr std::size_t kViewsToHold = 4;
  // The capacity never shrinks. A batch of 100,000 vertices asks for 400,000; one of 10,000 gets
  // the minimum of 262,144.
  vertexCapacity_ = std::max({vertexCapacity_, kFewestVertices, allVertices * kViewsToHold});
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  // The buffer keeps its name, so the vertex layout stays valid, and draws already issued still
  // read the old storage.
  glBufferData(GL_ARRAY_BUFFER, vertexCapacity_ * sizeof(GpuVertex), nullptr, GL_DYNAMIC_DRAW);
  vertexCount_ = poseCount_ = 0;
  ++epoch_;
}

void MeshStore::Place(const DrawItem& item, std::vector<GpuVertex>& fresh) {
  *item.placement = {epoch_, vertexCount_ + static_cast<std::uint32_t>(fresh.size()), poseCount_};
  poseCount_ += item.mesh->BoneCount();
  // A mesh that marks no vertex as tinted takes the tint all over.
  const bool tintedWhole = !item.mesh->HasTintedVertices();
  for (const Mesh::Packed& vertex : item.mesh->Vertices()) {
    fresh.push_back({.position = vertex.position,
                     .normal = vertex.normal,
                     .tinted = static_cast<std::int8_t>(tintedWhole || vertex.tinted ? 127 : 0),
                     .color = vertex.color,
                     .glow = vertex.glow,
                     .uv = labels_.Locate(vertex.label, vertex.uv),
                     .pose = static_cast<std::uint16_t>(item.placement->firstPose + vertex.bone),
                     .finish = static_cast<std::uint16_t>(vertex.finish)});
  }
}

void MeshStore::SendPoses(std::span<const DrawItem> items) {
  // An empty batch would leave the row range below inverted.
  if (items.empty()) return;
  std::uint32_t firstRow = kPoseRows;
  std::uint32_t lastRow = 0;
  for (const DrawItem& item : items) {
    const std::uint32_t first = item.placement->firstPose;
    const std::uint32_t count = item.mesh->BoneCount();
    for (std::uint32_t bone = 0; bone < count; ++bone) {
      // Transposed so that three vectors hold the whole affine matrix; the row left out is 0, 0,
      // 0, 1.
      const Mat4 rows = glm::transpose(item.BoneToWorld(bone));
      poses_[first + bone] = {
          {rows[0], rows[1], rows[2]}, PackColor(item.tint), PackColor(item.overlay), item.unlit};
    }
    firstRow = std::min(firstRow, first / kPosesPerRow);
    lastRow = std::max(lastRow, (first + count - 1) / kPosesPerRow);
  }
  poseTexture_.Bind(kPoseUnit);
  // Whole rows are sent, from the lowest to the highest in use. Poses of other renderers in
  // between go along with the values they last had.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, kPosesPerRow * kTexelsPerPose,
                  lastRow - firstRow + 1, GL_RGBA_INTEGER, GL_UNSIGNED_INT,
                  &poses_[firstRow * kPosesPerRow]);
}

void MeshStore::Queue(const DrawItem& item, Triangles which) {
  const Mesh& mesh = *item.mesh;
  std::span<const std::uint32_t> source = mesh.Indices();
  // A mesh lists its indices as plain, labelled, then blended. With 300 plain, 360 opaque and 420
  // in all, Labelled takes 60 from 300 and Blended 60 from 360.
  if (which == Triangles::Plain) source = source.first(mesh.PlainIndexCount());
  if (which == Triangles::Labelled) {
    source =
        source.subspan(mesh.PlainIndexCount(), mesh.OpaqueIndexCount() - mesh.PlainIndexCount());
  }
  if (which == Triangles::Blended) source = source.subspan(mesh.OpaqueIndexCount());
  if (source.empty()) return;

  // The steps below touch only this item's run. Reversing it turns 0 1 2 3 4 5 into 5 4 3 2 1 0:
  // still whole triangles, each wound the other way, so face culling holds for mirrored poses.
  const auto added = indices_.insert(indices_.end(), source.begin(), source.end());
  const std::uint32_t offset = item.placement->firstVertex;
  std::for_each(added, indices_.end(), [offset](std::uint32_t& index) { index += offset; });
  // A mirroring pose turns every triangle round.
  if (glm::determinant(glm::mat3(*item.world)) < 0) std::reverse(added, indices_.end());
}

MeshStore::Range MeshStore::Cut() {
  // With the last cut at 360 and 600 indices queued, this returns 240 from 360. Nothing queued
  // gives a count of 0.
  const std::size_t first = std::exchange(lastCut_, indices_.size());
  return {first, lastCut_ - first};
}

void MeshStore::Send() {
  // The index buffer binding belongs to the bound vertex array, so ours must be bound before the
  // upload.
  glBindVertexArray(layout_.Id());
  gl::Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_.data(),
             indices_.size() * sizeof(std::uint32_t));
}

void MeshStore::Draw(const gl::Program& program, Range range) {
  glBindVertexArray(layout_.Id());
  poseTexture_.Bind(kPoseUnit);
  labels_.Texture().Bind(kLabelUnit);
  program.Set("uPoses", kPoseUnit);
  program.Set("uLabels", kLabelUnit);
  gl::DrawElements(range.first, range.count);
}

}  // namespace dunholt
