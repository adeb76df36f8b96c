// What lets any number of different meshes share a draw call. Every renderer that has been seen has
// its own copy of its vertices in one buffer, each naming an entry in a texture of poses. A draw
// sends only the poses and the indices of what is visible, so moving costs no more than resting.
// The buffer is a cache: it fills from the front, and starts afresh when it is full.
#pragma once

#include <span>
#include <vector>

#include "engine/render/label_atlas.h"
#include "engine/render/stage.h"

namespace dunholt {

class MeshStore {
 public:
  // Plain triangles are opaque ones without a label.
  enum class Triangles { Plain, Labelled, Blended, All };
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  // For vertex shaders: the inputs, and ReadPose().
  static const char* const kShaderInputs;

  MeshStore();

  // Starts a batch of these items. Returns those that fit, which is all but in absurd scenes.
  std::span<const DrawItem> Begin(std::span<const DrawItem> items);
  void Queue(const DrawItem& item, Triangles which);
  // What was queued since the last cut.
  Range Cut();
  // Sends the batch; after this its ranges can be drawn.
  void Send();
  // The program must be in use.
  void Draw(const gl::Program& program, Range range);

 private:
  struct GpuVertex {
    Vec3 position;
    glm::i8vec3 normal;
    std::int8_t tinted;
    glm::u8vec4 color;
    glm::u8vec4 glow;
    glm::u16vec2 uv;
    std::uint16_t pose;
    std::uint16_t finish;
  };
  struct Pose {
    Vec4 rows[3];
    glm::u8vec4 tint;
    glm::u8vec4 overlay;
    std::uint32_t unlit;
    std::uint32_t unused;
  };

  void MakeRoom(std::span<const DrawItem> items);
  void Place(const DrawItem& item, std::vector<GpuVertex>& fresh);
  void SendPoses(std::span<const DrawItem> items);

  LabelAtlas labels_;
  gl::VertexArray layout_;
  gl::Buffer vertexBuffer_;
  gl::Buffer indexBuffer_;
  gl::Texture poseTexture_;
  std::vector<Pose> poses_;
  std::vector<std::uint32_t> indices_;
  std::size_t lastCut_ = 0;
  std::size_t vertexCapacity_ = 0;
  std::uint32_t vertexCount_ = 0;
  std::uint32_t poseCount_ = 0;
  std::uint32_t epoch_ = 1;
};

}  // namespace dunholt
