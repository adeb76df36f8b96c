// The camera that the world is seen through, and the virtual cameras that borrow its view.
#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace dunholt {

// Where a camera is and how wide it looks.
struct CameraPose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  // Degrees from bottom to top.
  float fieldOfView = 60;
};

// Looks along its object's +z. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  // The on-screen camera that was shown last; empty when there is none.
  static Ref<Camera> Main();

  float fieldOfView = 60;
  // When above 0 the view is orthographic, and this many metres from its centre to its top.
  float orthographicSize = 0;
  float nearClip = 0.08f;
  float farClip = 400;
  LayerMask layers = kAllLayers;
  // A figure (a mesh with a skeleton, and what is held under it) nearer than this fades out, and is
  // gone at half of it, so that nobody who walks up to the camera fills its view. 0 for never.
  float figureFadeDistance = 0;
  // Drawn in place of the sky.
  std::optional<Color> background;
  // Set before it is shown: a camera that only makes pictures and never becomes the main one.
  bool offScreen = false;
  // Whether virtual cameras move this camera's object. Its local pose returns with the view.
  bool followsVirtualCameras = true;

  Ray ScreenPointToRay(Vec2 point) const;
  // z is the distance ahead of the camera: negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point, float distanceAhead) const;
  bool Sees(const Bounds& bounds) const;
  // The view on a target of this many pixels.
  View ViewFor(Vec2 pixels) const;
  CameraPose Pose() const;
  // True while the view is on its way to or from a virtual camera.
  bool IsBlending() const;
  // Its own local rotation: while a virtual camera has moved it, the one it comes back to. Setting
  // it then turns the pose the view returns to and leaves the view as it is.
  Quat OwnLocalRotation() const;
  void SetOwnLocalRotation(Quat rotation);

 protected:
  void Shown() override;
  void Hidden() override;
};

// The one that was shown last takes the main camera with a blend; hiding it hands the view back to
// the one before, or to the camera's own pose. Those of a scene's first frame take it at once.
class VirtualCamera : public Component {
 public:
  // The one that has the view, if any.
  static Ref<VirtualCamera> Live();

  float fieldOfView = 60;
  // For taking the view and for handing it back; 0 cuts.
  float blendSeconds = 0.6f;
  // When set, the view turns to it.
  Ref<SceneObject> lookAt;

  CameraPose Pose() const;

 protected:
  void Shown() override;
  void Hidden() override;
};

View MakeView(const CameraPose& pose, Vec2 pixels, float nearClip, float farClip,
              float orthographicSize = 0);

}  // namespace dunholt
