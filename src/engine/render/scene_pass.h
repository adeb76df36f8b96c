// Draws lit meshes, water and the sky.
#pragma once

#include <map>
#include <span>

#include "engine/render/lighting.h"
#include "engine/render/mesh_store.h"

namespace dunholt {

class ScenePass {
 public:
  ScenePass();

  // The items come nearest first. Leaves blending on, and culling and depth writes off.
  void Draw(MeshStore& store, std::span<const DrawItem> items, const View& view,
            const Lighting& lighting, bool withSky);

 private:
  // Shaders leave out what a draw has no use for, which counts where there is no GPU.
  enum Feature { kWater = 1, kNight = 2, kPlain = 4 };

  const gl::Program& Surfaces(int features);
  void DrawSky(const View& view, const Lighting& lighting);

  std::map<int, gl::Program> surfaces_;
  gl::Program sky_;
  gl::VertexArray noInputs_;
  gl::Texture noise_;
};

}  // namespace dunholt
