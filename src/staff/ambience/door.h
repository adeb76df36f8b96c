// A door whose leaves swing open while the player is inside the trigger beside this component.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class TweenClip;

class Door : public Component {
 public:
  std::vector<Ref<TweenClip>> doorsAnim;

  void OpenDoor();
  void CloseDoor();

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerLeft(Collider& other) override;
};

}  // namespace dunholt
