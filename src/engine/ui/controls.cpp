/*
 * Turns touches into clicks, switches and slider values, and keeps the wired parts in step with
 * them. Presses, clicks and drags take effect only while neither the control nor a group above it
 * forbids it; setters called from code skip that check. In toggles and sliders both routes end in
 * Change, which stores and shows the state before it raises the event.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/brush.h"
#include "engine/ui/image.h"

namespace dunholt {

bool Control::IsInteractable() const {
  if (!interactable_) return false;
  for (Ref<Widget> widget = GetWidget(); widget; widget = widget->ParentWidget()) {
    const Ref<CanvasGroup> group = widget->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return true;
}

void Control::PointerPressed(const Pointer&) { SetAndRepaint(pressed_, IsInteractable()); }

void Control::PointerReleased(const Pointer&) { SetAndRepaint(pressed_, false); }

void Control::Hidden() {
  pressed_ = false;
  WidgetPart::Hidden();
}

void Control::Restyle(PaintStyle& style) {
  if (!interactable_) {
    style.grey |= greysOut;
  } else if (pressed_) {
    style.shapeTint = style.shapeTint * pressedColor;
    style.sink += pressDepth;
  }
}

void Button::PointerClicked(const Pointer&) {
  if (IsInteractable()) onClick.Raise();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group_) std::erase(group_->toggles_, Ref(*this));
  group_ = group;
  if (group_) group_->toggles_.push_back(*this);
}

void Toggle::Created() {
  if (!group_) SetGroup(GetInParents<ToggleGroup>());
  ShowState();
}

void Toggle::PointerClicked(const Pointer& pointer) {
  // This raises onClick before the switch, so a click handler still sees the old state.
  Button::PointerClicked(pointer);
  const bool mustStayOn = on_ && group_ && !group_->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetIsOn(!on_);
}

void Toggle::Change(bool on, bool notify) {
  if (std::exchange(on_, on) == on) return;
  ShowState();
  // Code may set a toggle before it has ever been shown.
  if (!group_) SetGroup(GetInParents<ToggleGroup>());
  if (on && group_) {
    // Walks a copy, because handlers raised on the way may join or leave the group. With A on,
    // switching B on raises A's false before B's true.
    for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
      if (other && other != Ref(*this)) other->Change(false, notify);
    }
  }
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(on_);
  if (offLook) offLook->SetActive(!on_);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return {};
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum collapses the range: 5 and 2 give 5 to 5.
  max_ = std::max(min, max);
  Change(value_, true);
}

Vec2 Slider::ScreenPointAt(float normalized) {
  const Rect track = Track().LocalRect();
  return Track().Object().ToWorld(
      {Lerp(track.min.x, track.max.x, normalized), track.Center().y, 0});
}

void Slider::PointerPressed(const Pointer& pointer) {
  Control::PointerPressed(pointer);
  Dragged(pointer);
}

void Slider::Dragged(const Pointer& pointer) {
  if (!IsInteractable()) return;
  const Rect track = Track().LocalRect();
  const float x = Track().Object().ToLocal({pointer.position, 0}).x;
  // On a track from -100 to 100 with a range of 0 to 10, x = 50 gives 0.75 and so 7.5, which
  // Change rounds to 8 for whole numbers.
  SetValue(std::lerp(min_, max_, InverseLerp(track.min.x, track.max.x, x)));
}

void Slider::Change(float value, bool notify) {
  if (wholeNumbers) value = std::round(value);
  // Clamping would let NaN through, and as NaN differs from itself it would count as a change on
  // each call.
  value = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
  const bool changed = std::exchange(value_, value) != value;
  ShowValue();
  if (changed && notify) onValueChanged.Raise(value);
}

void Slider::ShowValue() {
  if (fill) fill->SetFill(NormalizedValue());
  if (handle) handle->SetAnchor({NormalizedValue(), 0.5f});
}

Widget& Slider::Track() { return handle ? *handle->ParentWidget() : GetWidget(); }

}  // namespace dunholt
