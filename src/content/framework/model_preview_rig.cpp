// The stand and the camera with which a model is photographed for an interface item.
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/templates.h"
#include "framework/widgets/model_preview.h"

namespace dunholt {
namespace {

constexpr int kPreviewPixels = 1024;

void BuildRig(SceneObject& root) {
  auto& rig = root.Add<ItemUIBase>();
  rig.objBase = root.AddChild("Stand");
  auto& camera = root.AddChild("Camera", {0, 0.9f, 3}, 180).Add<Camera>();
  camera.offScreen = true;
  camera.fieldOfView = 40;
  camera.farClip = 6;
  camera.background = kClear;
  rig.renderTexture = camera.Object().Add<RenderTexture>(kPreviewPixels, kPreviewPixels);
}

const Template kRig("ModelUI", BuildRig);

}  // namespace
}  // namespace dunholt
