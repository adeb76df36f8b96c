#include "engine/input/key_finger.h"

#include "engine/input/input.h"

namespace dunholt {
namespace {

InputFeed::Source SourceOf(KeyFinger::Role role) {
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
  return push == Vec2(0) ? std::nullopt : std::optional(Normalized(push));
}

void KeyFinger::Frame() {
  // TODO(platform): press the middle of the widget once the UI can say where it is.
}

void KeyFinger::Hidden() {
  if (std::exchange(down_, false)) InputFeed::Release(SourceOf(role_));
}

}  // namespace dunholt
