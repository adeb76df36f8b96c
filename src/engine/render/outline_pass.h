// Draws the highlighted outlines: their meshes go into a mask, whose edge is then widened. That
// suits any shape, and all outlines of one width and kind cost two draw calls together.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_store.h"
#include "engine/render/render_target.h"

namespace dunholt {

class OutlinePass {
 public:
  OutlinePass();

  // `scene` has the view's depth; the lines are laid over `picture`, a plain target of its size.
  void Draw(MeshStore& store, const View& view, const RenderTarget& scene,
            const RenderTarget& picture);

 private:
  struct Group {
    float width;
    bool onTop;
    // Each has its outline's colour as its tint.
    std::vector<DrawItem> items;
    Bounds bounds;
  };

  static std::vector<Group> Gather(const View& view);
  void DrawMask(MeshStore& store, const Group& group, const View& view, const RenderTarget& scene);
  void DrawEdge(const Group& group, const View& view);

  gl::Program fill_;
  gl::Program widen_;
  gl::VertexArray noInputs_;
  std::optional<RenderTarget> mask_;
};

}  // namespace dunholt
