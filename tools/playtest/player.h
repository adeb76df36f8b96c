// Someone who plays with their fingers and nothing else. Scripts, tests and bots all act through
// this class. Every action runs the frames that it takes, and throws when it cannot be done.
#pragma once

#include <optional>
#include <string_view>

#include "playtest/finger.h"
#include "playtest/widget_search.h"

namespace dunholt::playtest {

// Widgets and objects are named by a NamePattern; widgets also by their text. Screen points are
// pixels from the bottom left.
class Player {
 public:
  explicit Player(Playthrough& run) : run_(run) {}

  // Like a person, these give a widget up to a second to appear and to stop moving.
  void Tap(std::string_view widget);
  // Holds until Release; the other actions use other fingers meanwhile.
  void Press(std::string_view widget);
  void Release();
  void Slide(std::string_view slider, float share);
  // Drags the list that holds the widget until the widget is in view.
  void ScrollTo(std::string_view widget);
  // Into the field that was tapped. A line break is the Enter key, and \b is Backspace.
  void Type(std::string_view text);
  void WaitFor(std::string_view widget, double seconds);

  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);

  void PushStick(Vec2 direction, double seconds);
  void WalkTo(SceneObject& object);
  void WalkTo(Vec3 place);
  void AimAt(SceneObject& object);
  void AimAt(Vec3 point);
  // Whether dragging turned the view to it.
  bool TryAimAt(SceneObject& object);
  // Aims at the object and taps it. Where the view is fixed, it taps the object where it is seen.
  void Touch(SceneObject& object);
  // The same without trying to turn the view.
  void TouchInView(SceneObject& object) { TapObject(object, false); }

 private:
  WidgetTarget Acquire(std::string_view widget);
  void TapObject(SceneObject& object, bool aimed);

  Playthrough& run_;
  std::optional<Finger> held_;
};

}  // namespace dunholt::playtest
