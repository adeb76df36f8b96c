/*
 * Follows each finger from press to release and turns its touches into calls on the handlers of
 * the widgets it meets. A hit test finds the topmost widget, and the way up from there finds the
 * objects that get the press and the drag. Those are chosen at the press and kept, while hovering
 * is worked out anew on each move. Keyboard shortcuts and the mouse wheel use the same hit test,
 * so they reach only what a finger could reach.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"

namespace dunholt {
namespace {

// How far a finger may wander on a button in a list and still be tapping, in screen heights.
constexpr float kDragThreshold = 14.f / 720;

using Test = bool (PointerHandler::*)() const;
using Message = void (PointerHandler::*)(const Pointer&);

// Gathers the handlers before any is called, so a handler that changes the object's components
// does not disturb the walk over them.
std::vector<Ref<PointerHandler>> HandlersOf(const SceneObject& object) {
  std::vector<Ref<PointerHandler>> handlers;
  for (const auto& component : object.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && component->IsShown()) handlers.emplace_back(handler, component->GetHandle());
  }
  return handlers;
}

void Send(Ref<SceneObject> object, Message message, const Pointer& pointer) {
  if (!object) return;
  for (const Ref<PointerHandler>& handler : HandlersOf(*object)) {
    Guarded([&] { (*handler.*message)(pointer); });
  }
}

// The test only picks the object. Send then calls all shown handlers on it, including those for
// which the test was false.
Ref<SceneObject> Nearest(Ref<Widget> widget, Test test) {
  for (; widget; widget = widget->ParentWidget()) {
    for (const Ref<PointerHandler>& handler : HandlersOf(widget->Object())) {
      if ((*handler.*test)()) return widget->Object();
    }
  }
  return {};
}

bool Covers(Widget& widget, Vec2 point) {
  const Mat4& matrix = widget.Object().WorldMatrix();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  // A widget scaled to nothing has no inverse and covers no point.
  if (glm::determinant(axes) == 0) return false;
  // Takes the point back into the widget's own space, so turned and scaled widgets are tested by
  // their true shape.
  return widget.PlacedRect().Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

Ref<Widget> Hit(Widget& widget, const PaintStyle& inherited, Vec2 point) {
  const PaintStyle style = inherited.Within(widget, widget.Object().WorldMatrix());
  // Ends the search for the whole subtree, so children are not hit outside a clip or under an
  // untouchable parent.
  if (!style.touchable || !style.clip.Contains(point)) return {};
  const auto& children = widget.ChildWidgets();
  // Later children are drawn over earlier ones, and all of them over their parent, so the last
  // child is asked first and the widget itself last.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!*child || !(*child)->IsSwitchedOn()) continue;
    if (const Ref<Widget> hit = Hit(**child, style, point)) return hit;
  }
  // A widget without handlers can still stop a touch by blocksTouches. The press then goes to the
  // nearest handler above it, if any, and not to what lies behind.
  const bool stops =
      Covers(widget, point) && (widget.blocksTouches || !HandlersOf(widget.Object()).empty());
  return stops ? &widget : nullptr;
}

// One finger, from its press to its release.
class Finger {
 public:
  explicit Finger(const Touch& touch)
      : pointer_{touch.id, touch.position, {0, 0}, touch.position} {}

  int Id() const { return pointer_.id; }

  void Press() {
    const Ref<Widget> hit = Ui::HitAt(pointer_.position);
    if (!hit) return;
    // MoveTo checks this mark, so a finger that came down beside all widgets never starts to hover
    // or drag.
    Input::MarkBeganOnWidget(pointer_.id);
    pressed_ = Nearest(hit, &PointerHandler::TakesPresses);
    dragged_ = Nearest(hit, &PointerHandler::TakesDrags);
    Hover(hit);
    Send(pressed_, &PointerHandler::PointerPressed, pointer_);
  }

  void MoveTo(Vec2 position) {
    if (position == pointer_.position) return;
    pointer_.delta = position - std::exchange(pointer_.position, position);
    // A finger that turns the camera passes over buttons without their noticing.
    if (!Ui::TouchBeganOnWidget(pointer_.id)) return;
    Hover(Ui::HitAt(position));
    // Where one object takes both, such as a stick, the drag starts with the first movement. A
    // button in a list waits until the finger has gone 14 / 720 of the screen height, which is 21
    // pixels at 1080.
    if (!dragging_ && dragged_ && (dragged_ == pressed_ || HasWandered())) BeginDrag();
    if (dragging_) Send(dragged_, &PointerHandler::Dragged, pointer_);
  }

  void Release(bool cancelled) {
    // Worked out before any handler runs, since the release may close or move what is under the
    // finger.
    const bool clicked = pressed_ && !cancelled && Ui::PressTargetAt(pointer_.position) == pressed_;
    Send(pressed_, &PointerHandler::PointerReleased, pointer_);
    if (clicked) Send(pressed_, &PointerHandler::PointerClicked, pointer_);
    if (dragging_) Send(dragged_, &PointerHandler::DragEnded, pointer_);
    Hover({});
  }

 private:
  bool HasWandered() const {
    return glm::distance(pointer_.position, pointer_.pressPosition) >
           kDragThreshold * Screen::Height();
  }

  void BeginDrag() {
    dragging_ = true;
    if (pressed_ != dragged_) {
      // Forgetting the pressed object means that it gets no second release and no click, so
      // dragging a list does not press its buttons.
      Send(std::exchange(pressed_, nullptr), &PointerHandler::PointerReleased, pointer_);
    }
    Send(dragged_, &PointerHandler::DragBegan, pointer_);
  }

  void Hover(Ref<Widget> widget) {
    std::vector<Ref<SceneObject>> now;
    for (; widget; widget = widget->ParentWidget()) now.push_back(widget->Object());
    // Only the difference is sent. Moving between two buttons of one panel exits the first and
    // enters the second, and the panel hears nothing. The new list is stored before the calls are
    // made.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);
    for (const Ref<SceneObject>& object : before) {
      if (!std::ranges::count(now, object)) Send(object, &PointerHandler::PointerExited, pointer_);
    }
    for (const Ref<SceneObject>& object : now) {
      if (!std::ranges::count(before, object))
        Send(object, &PointerHandler::PointerEntered, pointer_);
    }
  }

  Pointer pointer_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> dragged_;
  std::vector<Ref<SceneObject>> hovered_;
  bool dragging_ = false;
};

class Pointers final : public System {
 public:
  std::vector<Ref<KeyShortcut>> shortcuts;

 private:
  void Run(Phase phase) override {
    if (phase != Phase::Pointer) return;
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (!Input::IsTyping()) PressShortcuts();
    if (Input::Wheel() == 0) return;
    if (const auto object =
            Nearest(Ui::HitAt(Input::PointerPosition()), &PointerHandler::TakesDrags)) {
      for (const auto& handler : HandlersOf(*object)) handler->WheelTurned(Input::Wheel());
    }
  }

  void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return fingers_.emplace_back(touch).Press();
    const auto finger = std::ranges::find(fingers_, touch.id, &Finger::Id);
    // A touch whose beginning was not followed is ignored.
    if (finger == fingers_.end()) return;
    // The last movement comes first, so the release is judged at the final position.
    finger->MoveTo(touch.position);
    if (!touch.IsOver()) return;
    finger->Release(touch.phase == TouchPhase::Cancelled);
    fingers_.erase(finger);
  }

  // In the order of the keyboard: a Backspace comes before the frame's text, and Enter after it.
  void PressShortcuts() {
    if (shortcuts.empty()) return;
    if (Input::KeyDown(Key::Backspace))
      Press([](const KeyShortcut& s) { return s.key == Key::Backspace; });
    // Each character is a press of its own, so typing 11 presses the same button twice.
    for (const char typed : Input::TypedText()) {
      Press(
          [typed](const KeyShortcut& s) { return s.characters.find(typed) != s.characters.npos; });
    }
    if (Input::KeyDown(Key::Enter)) Press([](const KeyShortcut& s) { return s.key == Key::Enter; });
    if (Input::KeyDown(Key::Escape)) {
      Press([](const KeyShortcut& s) { return s.key == Key::Escape; });
    }
  }

  // Of two that a finger could press, the one shown last is on top.
  void Press(const std::function<bool(const KeyShortcut&)>& matches) {
    // Goes through a reversed copy, because pressing a button may show or hide others and so
    // change the list.
    for (const Ref<KeyShortcut>& shortcut : std::vector(shortcuts.rbegin(), shortcuts.rend())) {
      if (!shortcut || !matches(*shortcut)) continue;
      Widget& widget = *shortcut->Get<Widget>();
      const Vec2 middle = widget.Object().WorldMatrix() * Vec4(widget.PlacedRect().Center(), 0, 1);
      // A covered shortcut is passed over, and the search goes on to one shown earlier.
      if (Ui::PressTargetAt(middle) != Ref(shortcut->Object())) continue;
      // The press is sent without enter, exit or drag calls, and with the default id of 0.
      const Pointer pointer{.position = middle, .pressPosition = middle};
      Send(shortcut->Object(), &PointerHandler::PointerPressed, pointer);
      Send(shortcut->Object(), &PointerHandler::PointerReleased, pointer);
      Send(shortcut->Object(), &PointerHandler::PointerClicked, pointer);
      return;
    }
  }

  std::vector<Finger> fingers_;
};

}  // namespace

void StartPointers() { World::Use<Pointers>(); }

// Added at the end each time it is shown, which makes the list's order the order of showing.
void KeyShortcut::Shown() { World::Use<Pointers>().shortcuts.push_back(*this); }

void KeyShortcut::Hidden() { std::erase(World::Use<Pointers>().shortcuts, Ref(*this)); }

namespace Ui {

Ref<Widget> HitAt(Vec2 screenPoint) {
  const auto canvases = Canvases::Get().OnScreen();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Widget& top = (*canvas)->GetWidget();
    // Widgets changed earlier in the frame are thus tested at their new places. Canvases below the
    // one that is hit are not laid out here.
    top.LayoutNow();
    if (const Ref<Widget> hit = Hit(top, {}, screenPoint)) return hit;
  }
  return {};
}

Ref<SceneObject> PressTargetAt(Vec2 screenPoint) {
  return Nearest(HitAt(screenPoint), &PointerHandler::TakesPresses);
}

bool TouchBeganOnWidget(int touchId) {
  const Touch* touch = Input::FindTouch(touchId);
  return touch && touch->beganOnWidget;
}

bool IsTouchOverWidget(int touchId) {
  const Touch* touch = Input::FindTouch(touchId);
  // The release may just have closed what it was over.
  return touch && ((touch->beganOnWidget && touch->IsOver()) || HitAt(touch->position));
}

}  // namespace Ui
}  // namespace dunholt
