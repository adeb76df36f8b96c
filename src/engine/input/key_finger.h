// Lets the keyboard put a finger on the widget of the same object, whenever a real finger could
// reach it: `joystick.Add<KeyFinger>(KeyFinger::Role::Stick)`.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class KeyFinger : public Component {
 public:
  enum class Role {
    Stick,   // W, A, S, D or the arrows push from the middle of the widget to its rim
    Button,  // Space or E hold its middle
  };

  explicit KeyFinger(Role role) : role_(role) {}

 private:
  void Frame() override;
  void Hidden() override { Lift(); }

  // Where the keys want the finger, in radii from the middle; nothing while none is held.
  std::optional<Vec2> Push() const;
  void Lift();

  Role role_;
  bool down_ = false;
};

}  // namespace dunholt
