// Draws the canvases with GL: one draw call for those in the world and one for the screen.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace dunholt {

// Lives no longer than its GL context.
class UiPainter {
 public:
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };

  UiPainter();
  ~UiPainter();

  // Call these three in order for each picture. Prepare comes before any other drawing, because
  // sprites that are rendered from models are made in it. `eye` is the camera's place in the world.
  void Prepare(const Mat4& viewProjection, const Mat4& eye);
  // After the scene, into its depth buffer.
  Stats DrawWorld();
  // Into a viewport that covers the screen.
  Stats DrawScreen();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace dunholt
