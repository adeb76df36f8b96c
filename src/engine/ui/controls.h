// Buttons, toggles and sliders.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace dunholt {

class Image;

// What all controls share. Subclasses that override a pointer handler call the base's.
class Control : public WidgetPart, public PointerHandler {
 public:
  // Multiplies the shapes in the control while it is held.
  Color pressedColor{0.85f, 0.85f, 0.85f, 1};
  // How far it sinks while it is held, in units.
  float pressDepth = 0;
  // Whether it loses its colour while it is not interactable.
  bool greysOut = true;

  // False also inside a group that is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { SetAndRepaint(interactable_, interactable); }

 protected:
  void PointerPressed(const Pointer& pointer) override;
  void PointerReleased(const Pointer& pointer) override;
  void Hidden() override;
  void Restyle(PaintStyle& style) override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

class Button : public Control {
 public:
  Event<> onClick;

 protected:
  void PointerClicked(const Pointer& pointer) override;
};

class ToggleGroup;

// A button that a click also switches.
class Toggle : public Button {
 public:
  // Active while the toggle is on, and while it is off. Both are optional.
  Ref<SceneObject> onLook;
  Ref<SceneObject> offLook;
  // Raised for every change, by a finger or by code.
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetIsOn(bool on) { Change(on, true); }
  // Without a call, a toggle joins the nearest group above it when it is created.
  void SetGroup(Ref<ToggleGroup> group);

 protected:
  void Created() override;
  void PointerClicked(const Pointer& pointer) override;

 private:
  void Change(bool on, bool notify);
  void ShowState();

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

// Switching one of its toggles on switches the others off.
class ToggleGroup final : public Component {
 public:
  // Whether a tap on the toggle that is on switches it off.
  bool allowSwitchOff = false;

  Ref<Toggle> ActiveToggle() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

// Runs from left to right. Without interaction it serves as a bar.
class Slider : public Control {
 public:
  // Both optional. The handle travels across its parent, which is also what a finger is measured
  // against.
  Ref<Image> fill;
  Ref<Widget> handle;
  bool wholeNumbers = false;
  // Raised for every change, by a finger or by code.
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value) { Change(value, true); }
  void SetValueWithoutNotify(float value) { Change(value, false); }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Pulls the value into the new range and shows it; call it once the parts are wired.
  void SetRange(float min, float max);
  float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
  // Where a finger sets that share of the range.
  Vec2 ScreenPointAt(float normalized);

 protected:
  void PointerPressed(const Pointer& pointer) override;
  bool TakesDrags() const override { return IsInteractable(); }
  void Dragged(const Pointer& pointer) override;

 private:
  void Change(float value, bool notify);
  void ShowValue();
  Widget& Track();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace dunholt
