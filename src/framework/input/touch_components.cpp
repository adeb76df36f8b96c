/*
 * Turns raw touches into events for one finger, and drags into movement. For a drag, GatherFingers
 * collects the screen movement and Advance spends it: a listener moves the object, and Advance
 * takes that step back and hands it out in portions.
 */
#include "framework/input/touch_components.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace dunholt {

void FingerTracker::Track(bool reportsLiftOverWidget) {
  for (const Touch& touch : Input::Touches()) {
    const bool isOverWidget = Ui::IsTouchOverWidget(touch.id);
    if (touch.phase == TouchPhase::Began) {
      if (!curFinger) curFinger = touch.id;
      const Touch* tracked = Input::FindTouch(*curFinger);
      if (tracked && !isOverWidget) onFingerDown.Raise(*tracked);
    }
    if (curFinger != touch.id) continue;
    if (!isOverWidget) onFingerUpdate.Raise(touch);
    if (!touch.IsOver()) continue;
    // Cleared before the event, so a listener already finds the finger released.
    curFinger.reset();
    if (reportsLiftOverWidget || !isOverWidget) onFingerUp.Raise(touch);
  }
}

void DragTranslator::Created() { _camera = Camera::Main(); }

Vec3 DragTranslator::PointUnder(Vec2 screenDelta) const {
  const Camera& camera = _camera ? *_camera : *Camera::Main();
  const Vec3 onScreen = camera.WorldToScreen(Object().Position());
  // Keeps the object's depth, so it slides at an unchanged distance from the camera plane.
  return camera.ScreenToWorld(Vec2(onScreen) + screenDelta * sensitivity, onScreen.z);
}

void DragTranslator::GatherFingers() {
  Vec2 sum{0, 0};
  fingers = 0;
  for (const Touch& touch : Input::Touches()) {
    if (touch.beganOnWidget) continue;
    sum += touch.delta;
    ++fingers;
  }
  // Adds up until Advance runs, so frames between two physics steps are not lost.
  if (fingers > 0) dragged += sum / static_cast<float>(fingers);
}

void DragTranslator::Advance() {
  const Vec3 old = Object().LocalPosition();
  if (dragged != Vec2(0)) Translate(std::exchange(dragged, Vec2(0)));
  remainingTranslation += Object().LocalPosition() - old;

  // With damping 10 and a delta of 0.1 seconds this is 0.63, so 0.37 of the movement is left for
  // later.
  const float applied = damping < 0 ? 1 : Clamp01(1 - std::exp(-damping * Time::Delta()));
  Vec3 kept = remainingTranslation * (1 - applied);
  Object().SetLocalPosition(old + remainingTranslation - kept);
  if (fingers == 0 && damping > 0) kept = Lerp(kept, remainingTranslation, std::min(inertia, 1.f));
  remainingTranslation = kept;
}

void InputTranslate::Frame() {
  GatherFingers();
  Advance();
}

void InputTranslatePhysics::Translate(Vec2 screenDelta) {
  InputHelper::OnTranslate.Raise(PointUnder(screenDelta));
}

}  // namespace dunholt
