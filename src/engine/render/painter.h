// What the renderer asks of whoever knows widgets.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace dunholt {

// One look at the world.
struct View {
  Mat4 viewProjection{1};
  Vec3 eye = kZero;
  Quat rotation = kNoRotation;
  // In pixels.
  Vec2 size{1, 1};
  LayerMask layers = kAllLayers;
  // A metre at distance d is pixelsPerMetre / d pixels high; in an orthographic view, at any
  // distance.
  float pixelsPerMetre = 1;
  bool orthographic = false;
  // Figures nearer the eye than this fade out, and are gone at half of it; 0 for never.
  float figureFade = 0;

  // How much is seen of a figure at that distance from the eye, from 0 to 1.
  float FigureSeen(float distance) const {
    return figureFade > 0 ? glm::smoothstep(figureFade / 2, figureFade, distance) : 1;
  }
};

// Both painting calls find the target and viewport set, premultiplied blending on, and face culling
// and depth writes off. They may leave anything bound, but no scissor or stencil test on.
class Painter {
 public:
  virtual ~Painter() = default;

  // After the solid world, with the depth test on.
  virtual void PaintWorld(const View& view) = 0;
  // Last of all, with the depth test off.
  virtual void PaintScreen(Vec2 pixels) = 0;
};

// Until the world ends. Without a painter there are no widgets.
void SetPainter(Ref<Painter> painter);

}  // namespace dunholt
