/*
 * Visual effects for widgets, driven by being shown, by the pointer or by frames. ScaleButton has
 * two modes: with isHold it follows press and release, otherwise it pulses once per click.
 */
#include "framework/widgets/widget_effects.h"

#include "engine/core/time.h"
#include "engine/motion/tween_clip.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/utils/transform_extension.h"

namespace dunholt {

void ScaleFx::Shown() {
  // Restarts from the start value at each showing, wherever the last run stopped.
  Object().SetLocalScale(startScaleValue);
  scaling_ = tween::Scale(Object(), Vec3(endScaleValue), duration)
                 .Loops(loop ? kForever : 1, LoopType::Yoyo)
                 .Unscaled();
}

bool ScaleButton::IsButtonEnabled() const { return Get<Button>()->IsEnabled(); }

void ScaleButton::Rest() {
  tween::Kill(Object());
  Object().SetLocalScale(1);
}

void ScaleButton::Shown() {
  WidgetPart::Shown();
  Rest();
}

void ScaleButton::PointerPressed(const Pointer&) {
  if (isHold && IsButtonEnabled()) EnterClickButton(Object(), targetScale, duarationTime, ease);
}

void ScaleButton::PointerReleased(const Pointer&) {
  // Does not ask whether the button is enabled, so one disabled during the press still gets its
  // size back.
  if (isHold) ExitClickButton(Object(), duarationTime, ease);
}

void ScaleButton::PointerClicked(const Pointer&) {
  if (isHold || !IsButtonEnabled()) return;
  // A quick second click would otherwise pulse from a half-changed scale and come back to that.
  Rest();
  // Two yoyo loops go to the target and back.
  tween::Scale(Object(), Vec3(targetScale), duarationTime).Eased(ease).Loops(2, LoopType::Yoyo);
}

void LinkOpener::PointerClicked(const Pointer& pointer) {
  const std::string address = Get<Text>()->LinkAt(pointer.position);
  if (!address.empty()) Application::OpenLink(address);
}

void RainbowText::Started() {
  if (!text) text = Get<Text>();
  // With no colours there is nothing to cycle, and the index would be taken modulo 0.
  if (!rainbowColors.empty()) StartRoutine(Cycle());
}

Routine RainbowText::Cycle() {
  for (std::size_t index = 0;; ++index) {
    // The index wraps round: with 3 colours, index 4 shows the second one.
    text->SetColor(rainbowColors[index % rainbowColors.size()]);
    co_await Seconds(changeInterval);
  }
}

void Rotate::Frame() {
  constexpr float kDegreesPerSecond = 100;
  // Scaled by the frame time, so a full turn takes 3.6 seconds at any frame rate.
  angle_.y += kDegreesPerSecond * Time::Delta();
  Object().SetEuler(angle_);
}

void ControlTweenAnim::Started() {
  AfterReal(1, [this] {
    // The camera object is switched on before the clips restart.
    cam->On();
    for (const Ref<TweenClip>& anim : anims) anim->Restart();
  });
}

}  // namespace dunholt
