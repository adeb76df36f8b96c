// This frame's touches, keys and typed text. The mouse is a finger. Positions are pixels from the
// bottom left of the screen, y up.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace dunholt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// However quick a finger is, it begins, moves and ends in separate frames.
struct Touch {
  int id = 0;  // the lowest number that was free when it began
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // since the last frame
  Vec2 start{0, 0};
  bool beganOnWidget = false;  // known from Phase::Pointer of its first frame
  bool fromKeys = false;       // put there by a KeyFinger

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// W, A, S, D and E are places on the keyboard, whatever its layout.
enum class Key { W, A, S, D, E, Up, Down, Left, Right, Space, Enter, Escape, Backspace, Other };

namespace Input {

// In the order in which they began. Good until the next frame.
std::span<const Touch> Touches();
// Null when there is no such touch.
const Touch* FindTouch(int id);
// For the UI: a widget has taken this touch.
void MarkBeganOnWidget(int id);

// The primary pointer is the finger (or the mouse) that last went down, moved or came up.
bool PointerDown();
bool PointerUp();
Vec2 PointerPosition();
// Where a finger that did not begin on a widget went down, or came up, in this frame.
std::optional<Vec2> WorldPointerDown();
std::optional<Vec2> WorldPointerUp();
// Notches of the mouse wheel in this frame, positive away from the player, at PointerPosition.
float Wheel();

// In the frame in which the key went down. Backspace repeats while it is held.
bool KeyDown(Key key);
bool KeyHeld(Key key);
// A key or a finger.
bool AnyKeyDown();

// The UTF-8 typed in this frame.
const std::string& TypedText();
// On while a text field has the focus: keys type instead of steering.
void SetTyping(bool typing);
bool IsTyping();

}  // namespace Input

// How input gets in: from the window, the scripted player or a test. It shows from the next frame.
namespace InputFeed {

// Tells apart the fingers of one feeder; any number will do.
using Source = std::int64_t;
inline constexpr Source kMouse = -1;

void Press(Source finger, Vec2 position, bool fromKeys = false);
// For a finger that is not down, this only moves the primary pointer.
void Move(Source finger, Vec2 position);
void Release(Source finger);
void Cancel(Source finger);
// Cancels every touch and lets go of every key, as when the window loses the focus.
void CancelAll();

void TurnWheel(float notches);
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string_view text);

}  // namespace InputFeed
}  // namespace dunholt
