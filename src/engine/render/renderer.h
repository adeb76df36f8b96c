// Drawing: the frame, pictures from other cameras, and icons. Only these need a GL context; every
// component of the renderer works without one.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace dunholt {

class Camera;
class SceneObject;

// Low draws the world with fewer pixels and triangles; Medium and High are antialiased.
enum class RenderQuality { Low = 1, Medium = 2, High = 3 };

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int meshes = 0;
};

// How a model poses for its icon. It is fitted to the picture.
struct IconPose {
  int pixels = 128;
  // Of the camera. At yaw 180 it looks at the model's +z side, at yaw 0 at its -z side.
  float yaw = 205;
  float pitch = 18;
  // Clear space on each side, as a share of the picture.
  float margin = 0.04f;
};

namespace Renderer {

// High at first.
void SetQuality(RenderQuality quality);
RenderQuality Quality();

// Whether a GL context is current.
bool CanDraw();
// Draws the main camera's view and the screen's widgets into the bound framebuffer, which is
// Screen::Size() large and needs no depth buffer or samples of its own.
RenderStats DrawFrame();
// The same into a picture.
Bitmap Screenshot();
// Of the last DrawFrame or Screenshot.
RenderStats LastStats();

// These give antialiased pictures with alpha; clear ones without a context. They may be called in
// the middle of painting: the target and the fixed state are put back, but not programs, vertex
// arrays and textures.
Bitmap RenderCamera(const Camera& camera, int width, int height);
Bitmap RenderIcon(const MeshPtr& mesh, const IconPose& pose = {}, Color tint = kWhite);
// The renderers of the object, active or not, and of its switched-on children, in its own space.
Bitmap RenderIcon(SceneObject& object, const IconPose& pose = {});

}  // namespace Renderer
}  // namespace dunholt
