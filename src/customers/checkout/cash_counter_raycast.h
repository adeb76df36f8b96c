// Aiming at a counter and taking it, and the cameras that it is worked through.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

// The store has been opened for the first time, and the player has yet to take a counter.
bool IsCounterLessonDue();

class CashCounterRaycast : public ItemRaycast {
 public:
  CashCounterRaycast() : ItemRaycast(ObjectType::CashCounter) {}

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;

 private:
  void Created() override;
  void Shown() override;
  void CheckTut();
};

class CameraInPayment : public Component {
 public:
  // The second is for tablets.
  Ref<SceneObject> vCam;
  Ref<SceneObject> vCam2;

  void ActiveCamera(bool active);
};

}  // namespace dunholt
