// How touches reach widgets.
#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace dunholt {

// One finger, in screen pixels with y up.
struct Pointer {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
};

// A second base for a component that wants the touches of its widget and of those inside it.
// A press goes to the nearest object with handlers, and its release goes there too, whatever has
// opened since. Enter and exit go to every object from the touched one up.
class PointerHandler {
 public:
  virtual void PointerEntered(const Pointer&) {}
  virtual void PointerPressed(const Pointer&) {}
  virtual void PointerReleased(const Pointer&) {}
  // After a release over the widget that was pressed.
  virtual void PointerClicked(const Pointer&) {}
  virtual void PointerExited(const Pointer&) {}

  // False for a handler that only watches enter and exit, and leaves presses to those above it.
  virtual bool TakesPresses() const { return true; }
  // A drag goes to the nearest handler that takes drags, and releases a press held by another.
  virtual bool TakesDrags() const { return false; }
  virtual void DragBegan(const Pointer&) {}
  virtual void Dragged(const Pointer&) {}
  virtual void DragEnded(const Pointer&) {}
  // The mouse wheel goes where a drag would.
  virtual void WheelTurned(float /*notches*/) {}

 protected:
  ~PointerHandler() = default;
};

// The same as events, for wiring.
class PointerEvents final : public WidgetPart, public PointerHandler {
 public:
  Event<> entered, pressed, released, clicked, exited;

 private:
  void PointerEntered(const Pointer&) override { entered.Raise(); }
  void PointerPressed(const Pointer&) override { pressed.Raise(); }
  void PointerReleased(const Pointer&) override { released.Raise(); }
  void PointerClicked(const Pointer&) override { clicked.Raise(); }
  void PointerExited(const Pointer&) override { exited.Raise(); }
};

// On a button: a keyboard presses it as a finger would, when one of these characters is typed or
// the key goes down, while no text field has the keyboard and a finger on its middle would press
// it. So a keypad on the screen also takes the keys of a desktop's keyboard.
class KeyShortcut final : public Component {
 public:
  KeyShortcut(std::string typed, std::optional<Key> key = std::nullopt)
      : characters(std::move(typed)), key(key) {}

  std::string characters;
  std::optional<Key> key;

 private:
  void Shown() override;
  void Hidden() override;
};

namespace Ui {

// The topmost widget that stops a touch at this point of the screen.
Ref<Widget> HitAt(Vec2 screenPoint);
// The object whose handlers would get a press there.
Ref<SceneObject> PressTargetAt(Vec2 screenPoint);
// Both hold up to and including the frame in which the touch ends.
bool TouchBeganOnWidget(int touchId);
bool IsTouchOverWidget(int touchId);

}  // namespace Ui
}  // namespace dunholt
