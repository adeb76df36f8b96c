// The texture that holds the pictures of mesh labels, each painted when it is first drawn.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace dunholt {

class LabelAtlas {
 public:
  LabelAtlas();

  // Where a point of a label lies in the texture; (0, 0), which is clear, for no label.
  glm::u16vec2 Locate(LabelId label, glm::u16vec2 uv);
  const gl::Texture& Texture() const { return texture_; }

 private:
  struct Row {
    int y;
    int height;
    int used;
  };

  Rect Paint(LabelId label);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  void Write(glm::ivec2 at, Bitmap cell);

  glm::ivec2 size_;
  gl::Texture texture_;
  std::vector<Row> rows_;
  // By label, as shares of the texture.
  std::vector<std::optional<Rect>> places_;
};

}  // namespace dunholt
