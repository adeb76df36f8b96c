/*
 * Adds a shrink on press and a return on release to the engine's Button, whose own handlers run
 * first.
 */
#include "framework/widgets/ui_button.h"

namespace dunholt {
namespace {

constexpr float kPressedScale = 0.97f;
constexpr Color kPressedColor{0.57f, 0.57f, 0.57f, 1};

}  // namespace

void UIButton::Created() {
  Button::Created();
  // Taken once, so release returns to the object's own scale and not to a half-finished one.
  vec3Default = Object().LocalScale();
  vec3Scale = {vec3Default.x * kPressedScale, vec3Default.y * kPressedScale, 1};
  pressedColor = kPressedColor;
}

void UIButton::PointerPressed(const Pointer& pointer) {
  Button::PointerPressed(pointer);
  if (isScale && IsInteractable()) ScaleTo(vec3Scale);
  onButtonDown.Raise();
}

void UIButton::PointerReleased(const Pointer& pointer) {
  Button::PointerReleased(pointer);
  if (isScale && IsInteractable()) ScaleTo(vec3Default);
}

void UIButton::ScaleTo(Vec3 scale) {
  // Otherwise a quick release would leave two tweens pulling at the scale.
  scaling.Kill();
  scaling = tween::Scale(Object(), scale, duration).Unscaled();
}

}  // namespace dunholt
