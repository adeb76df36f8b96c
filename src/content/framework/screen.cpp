/*
 * Builds a scene's canvas with one layer for popups and one for sub-popups, and defines two
 * templates, a cover and a mask, that keep touches from what lies beneath them.
 */
#include "content/framework/screen.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "framework/popups/popup_block_operation.h"
#include "framework/popups/popup_manager.h"
#include "player/hud/floating_room.h"

namespace dunholt {
namespace {

SceneObject& AddFullScreenLayer(SceneObject& parent, std::string name) {
  SceneObject& layer = parent.AddChild(std::move(name));
  layer.Add<Widget>().Stretch();
  return layer;
}

// It covers the screen whatever the size of the popup that it is under.
void BuildMaskClose(SceneObject& root) {
  constexpr float kBeyondAnyScreen = 20000;
  auto& mask = root.Add<Widget>();
  mask.SetSize(Vec2(kBeyondAnyScreen));
  // Without this a parent's layout would count the huge size and grow with it.
  mask.EditSizing().ignoreLayout = true;
  mask.blocksTouches = true;
}

void BuildBlockOperation(SceneObject& root) {
  root.Add<PopupBlockOperation>();
  auto& cover = root.Add<Widget>();
  cover.Stretch();
  cover.blocksTouches = true;
}

// The template names act as keys, so a change here must be matched wherever they are asked for.
const Template kBlockOperation("Popups/PopupBlockOperation", BuildBlockOperation);
const Template kMaskClose("Popups/MaskClose", BuildMaskClose);

}  // namespace

SceneObject& AddScreen(SceneObject& scene) {
  SceneObject& canvas = scene.AddChild("Canvas");
  canvas.Add<ScreenCanvas>();
  auto& popups = AddFullScreenLayer(canvas, "Popups").Add<PopupManager>();
  popups.Object().Add<FloatingRoom>();
  // Added after "Popups", this layer is drawn over it.
  popups.subPopupManager = AddFullScreenLayer(canvas, "SubPopups");
  return canvas;
}

}  // namespace dunholt
