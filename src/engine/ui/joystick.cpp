/*
 * Turns one finger on the stick's area into a direction and moves the knob to match. The first
 * finger to press owns the stick until it lifts or the stick is hidden, and other fingers are
 * ignored meanwhile. Of several sticks, the one shown last becomes the current one.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dunholt {
namespace {

Ref<Joystick> current;

}  // namespace

Ref<Joystick> Joystick::Current() { return current; }

Vec2 Joystick::ScreenPointAt(Vec2 direction) {
  const Rect ring = background->LocalRect();
  return background->Object().ToWorld({ring.Center() + direction * ring.Size().x / 2.f, 0});
}

void Joystick::Shown() {
  WidgetPart::Shown();
  current = *this;
}

void Joystick::Hidden() {
  WidgetPart::Hidden();
  // Another stick may have been shown since and taken the place.
  if (current == Ref(*this)) current = nullptr;
  LetGo();
}

void Joystick::PointerPressed(const Pointer& pointer) {
  if (touchId_ >= 0) return;
  touchId_ = pointer.id;
  held.Raise(true);
  Dragged(pointer);
}

void Joystick::PointerReleased(const Pointer& pointer) {
  if (pointer.id == touchId_) LetGo();
}

void Joystick::Dragged(const Pointer& pointer) {
  if (pointer.id != touchId_) return;
  const Rect ring = background->LocalRect();
  const Vec2 point(background->Object().ToLocal({pointer.position, 0}));
  const Vec2 push = (point - ring.Center()) / std::max(1.f, ring.Size().x / 2);
  const float length = glm::length(push);
  // With a ring 200 wide, a finger 50 right of the centre gives 0.5, and one at 300 is cut to 1.
  Push(length <= deadZone ? Vec2(0) : push / std::max(1.f, length));
}

void Joystick::Push(Vec2 direction) {
  // The knob stays mostly inside the ring.
  constexpr float kTravel = 0.36f;
  direction_ = direction;
  if (!handle || !background) return;
  handle->SetAnchoredPosition(direction * background->PlacedRect().Size().x * kTravel);
}

void Joystick::LetGo() {
  // Clears the finger before raising the event, so a listener that hides the stick does not
  // release it twice.
  if (std::exchange(touchId_, -1) < 0) return;
  Guarded([this] { held.Raise(false); });
  Push({0, 0});
}

}  // namespace dunholt
