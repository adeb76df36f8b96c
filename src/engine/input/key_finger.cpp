/*
 * Turns held keys into a finger fed through InputFeed. Frame presses once, then moves that finger,
 * until no key asks for it or the object is hidden.
 */
#include "engine/input/key_finger.h"

#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/joystick.h"

namespace dunholt {
namespace {

InputFeed::Source SourceOf(KeyFinger::Role role) {
  // Stick gives -2 and Button -3, clear of the mouse's -1.
  return InputFeed::kMouse - 1 - static_cast<int>(role);
}

float Held(Key letter, Key arrow) { return Input::KeyHeld(letter) || Input::KeyHeld(arrow); }

}  // namespace

std::optional<Vec2> KeyFinger::Push() const {
  if (Input::IsTyping()) return std::nullopt;
  if (role_ == Role::Button) {
    return Held(Key::E, Key::Space) ? std::optional(Vec2(0)) : std::nullopt;
  }
  const Vec2 push(Held(Key::D, Key::Right) - Held(Key::A, Key::Left),
                  Held(Key::W, Key::Up) - Held(Key::S, Key::Down));
  // Opposite keys cancel out to nothing. W with D gives (1, 1), shortened to about (0.71, 0.71) so
  // that a diagonal does not pass the rim.
  return push == Vec2(0) ? std::nullopt : std::optional(Normalized(push));
}

void KeyFinger::Frame() {
  const std::optional<Vec2> push = Push();
  if (!push) return Lift();
  const Ref<Joystick> stick = Get<Joystick>();
  if (down_) {
    if (stick) InputFeed::Move(SourceOf(role_), stick->ScreenPointAt(*push));
  } else if (const std::optional<Vec2> point = Ui::TapPoint(*Get<Widget>())) {
    const Vec2 middle = stick ? stick->ScreenPointAt({0, 0}) : *point;
    // The middle is pressed only if it hits the same target as the tap point.
    const bool middleIsFree = Ui::PressTargetAt(middle) == Ui::PressTargetAt(*point);
    InputFeed::Press(SourceOf(role_), middleIsFree ? middle : *point, /*fromKeys=*/true);
    down_ = true;
  }
}

void KeyFinger::Lift() {
  // The exchange sends one Release for each Press, however often this is called.
  if (std::exchange(down_, false)) InputFeed::Release(SourceOf(role_));
}

}  // namespace dunholt
