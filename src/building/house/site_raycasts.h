// What the player taps on the house site: the for-sale board, the worker and the storehouse.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class VirtualCamera;

// Seen from close by while its dialog is open. The dialog switches the camera off.
class CloseUpRaycast : public ItemRaycast {
 public:
  using ItemRaycast::ItemRaycast;

  Ref<VirtualCamera> cam;

  void SetActiveCam(bool active);

 private:
  void Started() override { SetActiveCam(false); }
};

class HouseRentBoardRaycast : public CloseUpRaycast {
 public:
  HouseRentBoardRaycast() : CloseUpRaycast(ObjectType::House_Rent_Board) {}

  void Selected(int k) override;
};

// Opens the dialog of whatever he can do next.
class WorkerRaycast : public CloseUpRaycast {
 public:
  WorkerRaycast() : CloseUpRaycast(ObjectType::Worker) {}

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;
};

class StorehouseRaycast : public ItemRaycast {
 public:
  StorehouseRaycast() : ItemRaycast(ObjectType::Building_Storehouse) {}

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;
};

}  // namespace dunholt
