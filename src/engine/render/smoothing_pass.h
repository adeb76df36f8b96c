// Softens the stair steps of a finished picture: less exact than samples, and much cheaper.
#pragma once

#include "engine/render/render_target.h"

namespace dunholt {

class SmoothingPass {
 public:
  SmoothingPass();

  // Both are plain targets of one size.
  void Draw(const RenderTarget& from, const RenderTarget& to);

 private:
  gl::Program program_;
  gl::VertexArray noInputs_;
};

}  // namespace dunholt
