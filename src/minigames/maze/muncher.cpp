/*
 * Collects the wishes of the player from on-screen arrows and keys and passes them to the movement
 * component, which decides when a turn is possible. The character is turned to face its actual
 * course, and living and dying swap two sets of components.
 */
#include "minigames/maze/muncher.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/ui/controls.h"
#include "minigames/maze/board.h"

namespace dunholt {
namespace {

struct KeyBinding {
  Key letter;
  Key arrow;
  Vec2 direction;
};
constexpr KeyBinding kKeys[] = {{Key::W, Key::Up, heading::kUp},
                                {Key::S, Key::Down, heading::kDown},
                                {Key::A, Key::Left, heading::kLeft},
                                {Key::D, Key::Right, heading::kRight}};

}  // namespace

Vec2 ButtonMovement::Direction() const {
  // The order must match MuncherMoveType, whose value is the index.
  constexpr Vec2 kByType[] = {heading::kLeft, heading::kRight, heading::kUp, heading::kDown};
  return kByType[static_cast<int>(muncherMoveType)];
}

void MuncherController::Created() {
  circleCollider = Get<Body2D>();
  movement = Get<MuncherMovement>();
  for (const ButtonMovement& arrow : buttons) {
    arrow.button->onClick.Subscribe(*this, [this, way = arrow.Direction()] { SetDirection(way); });
  }
}

void MuncherController::SetDirection(Vec2 dir) {
  direction = dir;
  isMoving = true;
}

void MuncherController::Frame() {
  // The arrow's wish is repeated first, so a key pressed in the same frame has the last word in
  // that frame.
  if (isMoving) movement->SetDirection(direction);
  for (const KeyBinding& key : kKeys) {
    if (!Input::KeyDown(key.letter) && !Input::KeyDown(key.arrow)) continue;
    movement->SetDirection(key.direction);
    // When several keys go down at once, the first in kKeys wins.
    break;
  }
  const Vec2 facing = movement->Direction();
  // Right gives 0 degrees, up 90, left 180 and down -90. Standing still also gives 0.
  Object().SetRotation(AngleAxis(glm::degrees(std::atan2(facing.y, facing.x)), kForward));
}

void MuncherController::SetAlive(bool alive) {
  SetEnabled(alive);
  spriteRenderer->SetEnabled(alive);
  circleCollider->SetEnabled(alive);
  movement->SetEnabled(alive);
  // The death animation is on exactly when the rest is off. The controller disables itself too, so
  // a dead character takes no steering.
  deathSequence->SetEnabled(!alive);
}

void MuncherController::ResetState() {
  On();
  SetAlive(true);
  movement->ResetState();
}

void MuncherController::DeathSequence() {
  // The swap comes first, since Restart can draw the first sprite only while the animation's
  // renderer is on.
  SetAlive(false);
  deathSequence->Restart();
}

}  // namespace dunholt
