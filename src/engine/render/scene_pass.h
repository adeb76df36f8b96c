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

  // The items come nearest first. Figures that fade near the eye are left to DrawNearFigures.
  // Leaves blending on, and culling and depth writes off.
  void Draw(MeshStore& store, std::span<const DrawItem> items, const View& view,
            const Lighting& lighting, bool withSky);
  // After Draw and the world's canvases, with the same store: a fading figure keeps its front in
  // the depth buffer, so a price tag or label drawn after it would be cut away behind it.
  void DrawNearFigures(MeshStore& store, const View& view, const Lighting& lighting);

 private:
  // Shaders leave out what a draw has no use for, which counts where there is no GPU.
  enum Feature { kWater = 1, kNight = 2, kPlain = 4 };

  const gl::Program& Surfaces(int features);
  void DrawRange(MeshStore& store, MeshStore::Range range, int features, const View& view,
                 const Lighting& lighting);
  void DrawSky(const View& view, const Lighting& lighting);

  MeshStore::Range nearFigures_{};

  std::map<int, gl::Program> surfaces_;
  gl::Program sky_;
  gl::VertexArray noInputs_;
  gl::Texture noise_;
};

}  // namespace dunholt
