// The scene "Sandbox", which is not part of the game: a room that works the whole engine at once,
// with 3,000 props, falling boxes, 30 walkers and a dialog with every widget.
//
//   ninja -C build dunholt_sandbox && build/dunholt_sandbox --scene Sandbox
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class Joystick;

// Walks, looks and taps the way that the game's player does.
class SandboxVisitor : public Component {
 public:
  Ref<SceneObject> head;
  Ref<Joystick> stick;
  // Degrees a second for each pixel that is dragged in a frame.
  float sensitivity = 12;
  // The share of the remaining turn that is made in a second.
  float smoothing = 5;
  // The names of the things that were tapped.
  std::vector<std::string> used;

 private:
  void Frame() override;
  void PhysicsStep() override;

  void Look();
  void UseAt(Vec2 screenPoint);

  Vec2 wantedAngles_{0, 0};
};

// The joystick, a button to hold, and the dialog with its button.
void BuildSandboxScreen(SceneObject& canvas, SandboxVisitor& visitor);

}  // namespace dunholt
