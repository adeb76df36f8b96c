/*
 * Turns the player's coming and going into calls on the leaves' clips: entering restarts them and
 * leaving plays them backwards, while other colliders are ignored.
 */
#include "staff/ambience/door.h"

#include "engine/motion/tween_clip.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace dunholt {

void Door::OpenDoor() {
  for (const auto& leaf : doorsAnim) leaf->Restart();
}

void Door::CloseDoor() {
  for (const auto& leaf : doorsAnim) leaf->PlayBackwards();
}

void Door::TriggerEntered(Collider& other) {
  if (other.Object().tag == tags::kPlayer) OpenDoor();
}

void Door::TriggerLeft(Collider& other) {
  if (other.Object().tag == tags::kPlayer) CloseDoor();
}

}  // namespace dunholt
