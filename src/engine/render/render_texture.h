// Keeps a live picture of what the camera beside it sees, for a RawImage to show.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace dunholt {

class RenderTarget;

// While it is shown it is drawn ahead of every frame. The camera is usually an offScreen one.
class RenderTexture : public Component {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  // The GL name of the texture, premultiplied and with its bottom row first; 0 until it is drawn.
  unsigned TextureName() const;
  // For the renderer.
  const RenderTarget& Target();

 protected:
  void Shown() override;
  void Hidden() override;

 private:
  glm::ivec2 size_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace dunholt
