// An on-screen stick. Its widget is the area that takes the finger.
#pragma once

#include "engine/ui/pointer.h"

namespace dunholt {

class Joystick : public WidgetPart, public PointerHandler {
 public:
  // The ring, whose half width is a full push, and the knob, centred inside it.
  Ref<Widget> background;
  Ref<Widget> handle;
  float deadZone = 0.05f;
  // Raised with true on a press and false on a release, before the stick follows either. Hiding a
  // held stick releases it.
  Event<bool> held;

  // The stick that is shown, if any: the one that the keyboard works.
  static Ref<Joystick> Current();

  // No longer than 1.
  Vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }
  // The finger that holds it, or -1.
  int TouchId() const { return touchId_; }
  // Where a finger pushes it that way.
  Vec2 ScreenPointAt(Vec2 direction);

 protected:
  void Shown() override;
  void Hidden() override;

 private:
  void PointerPressed(const Pointer& pointer) override;
  void PointerReleased(const Pointer& pointer) override;
  bool TakesDrags() const override { return true; }
  void Dragged(const Pointer& pointer) override;

  void Push(Vec2 direction);
  void LetGo();

  Vec2 direction_{0, 0};
  int touchId_ = -1;
};

}  // namespace dunholt
