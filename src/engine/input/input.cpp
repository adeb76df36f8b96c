/*
 * Turns input that arrives between frames into one steady picture for each frame. The feeding
 * functions only queue: finger events go into one list, keys, text and wheel into entries of one
 * frame each. In Phase::Input, Run takes the oldest entry and applies the finger events, and the
 * reading functions answer from the result until the next Run. Both sides share one InputState.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace dunholt {
namespace {

using InputFeed::Source;
using Keys = std::bitset<static_cast<std::size_t>(Key::Other) + 1>;

// Key counts up from 0, and Other, as the last, gives Keys its size of 14 bits. A key added after
// Other would fall outside the set.
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

struct FingerEvent {
  TouchPhase phase;
  Source source;
  // Stays zero for Ended and Cancelled, where Apply does not read it: the touch ends where it last
  // was.
  Vec2 position{0, 0};
  bool fromKeys = false;
};

// What holds for one frame only.
struct Strokes {
  Keys pressed;
  std::string text;
  float wheel = 0;
};

class InputState : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Input) return;
    strokes = std::move(upcoming.front());
    upcoming.pop_front();
    if (upcoming.empty()) upcoming.emplace_back();
    // A key that was tapped between two frames is held for one.
    held = nextHeld | strokes.pressed;
    // Ageing comes first. After ApplyPending it would turn a new Began into Stationary before a
    // reader saw it.
    AgeTouches();
    ApplyPending();
  }

  std::vector<Touch> touches;
  std::vector<Source> sources;  // one for each touch
  std::deque<FingerEvent> pending;
  Vec2 pointer{0, 0};
  Strokes strokes;
  std::deque<Strokes> upcoming{1};  // never empty
  Keys held, nextHeld;
  bool typing = false;

 private:
  void AgeTouches() {
    // Runs backwards, so that erasing one touch does not shift those still to be checked. Both
    // lists must lose the same index.
    for (std::size_t i = touches.size(); i-- > 0;) {
      if (touches[i].IsOver()) {
        touches.erase(touches.begin() + i);
        sources.erase(sources.begin() + i);
      } else {
        touches[i].phase = TouchPhase::Stationary;
        touches[i].delta = {0, 0};
      }
    }
  }

  // An event that must wait for the next frame holds back its finger's later ones.
  void ApplyPending() {
    std::vector<Source> waiting;
    for (const FingerEvent& event : std::exchange(pending, {})) {
      if (std::ranges::count(waiting, event.source) == 0 && Apply(event)) continue;
      waiting.push_back(event.source);
      pending.push_back(event);
    }
  }

  // True when the event is used up, which includes events that have no effect; false when it must
  // wait for a later frame.
  bool Apply(const FingerEvent& event) {
    const auto source = std::ranges::find(sources, event.source);
    if (source == sources.end()) {
      if (event.phase == TouchPhase::Began) Begin(event);
      if (event.phase == TouchPhase::Moved) pointer = event.position;
      return true;
    }
    Touch& touch = touches[source - sources.begin()];
    const bool movesOn = touch.phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    // A touch changes phase once a frame, and only moves add up. Press, move and release fed
    // together show as Began, Moved and Ended in three frames, and the fourth removes the touch.
    if (touch.phase != TouchPhase::Stationary && !movesOn) return false;
    if (event.phase == TouchPhase::Began) return true;
    if (event.phase == TouchPhase::Moved) {
      // The touch stays Stationary, so a real move or a release can still follow in this frame.
      if (event.position == touch.position) return true;
      touch.delta += event.position - touch.position;
      touch.position = event.position;
    }
    touch.phase = event.phase;
    if (!touch.fromKeys) pointer = touch.position;
    return true;
  }

  void Begin(const FingerEvent& event) {
    // With ids 0 and 2 in use, the new touch gets 1.
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::id) > 0) ++id;
    touches.push_back({.id = id,
                       .position = event.position,
                       .start = event.position,
                       .fromKeys = event.fromKeys});
    sources.push_back(event.source);
    if (!event.fromKeys) pointer = event.position;
  }
};

InputState& State() { return World::Use<InputState>(); }

bool AnyFingerIn(TouchPhase phase) {
  return std::ranges::any_of(State().touches, [phase](const Touch& touch) {
    return touch.phase == phase && !touch.fromKeys;
  });
}

std::optional<Vec2> WorldFingerIn(TouchPhase phase) {
  for (const Touch& touch : State().touches) {
    // Before MarkBeganOnWidget has run in a touch's first frame, a finger on a widget still passes
    // here.
    if (touch.phase == phase && !touch.beganOnWidget && !touch.fromKeys) return touch.position;
  }
  return std::nullopt;
}

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return State().touches; }

const Touch* FindTouch(int id) {
  const auto found = std::ranges::find(State().touches, id, &Touch::id);
  return found == State().touches.end() ? nullptr : &*found;
}

void MarkBeganOnWidget(int id) {
  for (Touch& touch : State().touches) touch.beganOnWidget |= touch.id == id;
}

bool PointerDown() { return AnyFingerIn(TouchPhase::Began); }
bool PointerUp() { return AnyFingerIn(TouchPhase::Ended); }
Vec2 PointerPosition() { return State().pointer; }
std::optional<Vec2> WorldPointerDown() { return WorldFingerIn(TouchPhase::Began); }
std::optional<Vec2> WorldPointerUp() { return WorldFingerIn(TouchPhase::Ended); }
float Wheel() { return State().strokes.wheel; }

bool KeyDown(Key key) { return State().strokes.pressed[Bit(key)]; }
bool KeyHeld(Key key) { return State().held[Bit(key)]; }
bool AnyKeyDown() { return State().strokes.pressed.any() || PointerDown(); }

const std::string& TypedText() { return State().strokes.text; }
// Only a flag: KeyDown and KeyHeld go on reporting keys, so code that steers by them has to ask
// IsTyping, as KeyFinger does.
void SetTyping(bool typing) { State().typing = typing; }
bool IsTyping() { return State().typing; }

}  // namespace Input

namespace InputFeed {

void Press(Source finger, Vec2 position, bool fromKeys) {
  State().pending.push_back({TouchPhase::Began, finger, position, fromKeys});
}
void Move(Source finger, Vec2 position) {
  State().pending.push_back({TouchPhase::Moved, finger, position});
}
void Release(Source finger) { State().pending.push_back({TouchPhase::Ended, finger}); }
void Cancel(Source finger) { State().pending.push_back({TouchPhase::Cancelled, finger}); }

void CancelAll() {
  // Drops presses that have not begun, which would otherwise start after the cancelling. Cancel
  // only queues, so `sources` does not change under the loop.
  State().pending.clear();
  for (const Source finger : State().sources) Cancel(finger);
  State().nextHeld.reset();
}

void TurnWheel(float notches) { State().upcoming.back().wheel += notches; }

void PressKey(Key key) {
  // A frame has one Backspace, which comes before its text; a later one waits for the next frame.
  const Strokes& last = State().upcoming.back();
  if (key == Key::Backspace && (!last.text.empty() || last.pressed[Bit(key)])) {
    // "ab", Backspace, "c" takes two frames: the first has "ab", the second has the Backspace and
    // then "c".
    State().upcoming.emplace_back();
  }
  State().upcoming.back().pressed.set(Bit(key));
  State().nextHeld.set(Bit(key));
}
// The press stays in its entry of `upcoming`, so a key released before the next Run still counts
// as down and held there.
void ReleaseKey(Key key) { State().nextHeld.reset(Bit(key)); }
void Type(std::string_view text) { State().upcoming.back().text += text; }

}  // namespace InputFeed
}  // namespace dunholt
