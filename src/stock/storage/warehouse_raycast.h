// What a storage rack does while one of its rows is aimed at.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class BoxInStorage;

class WarehouseRaycast : public ItemRaycast {
 public:
  WarehouseRaycast() : ItemRaycast(ObjectType::Tray) {}

  // The outline of the whole rack.
  Ref<Outline> warehouseEffect;
  Ref<BoxInStorage> storage;

  void OnEnter() override;
  void OnExit() override;

 private:
  void Started() override;
};

}  // namespace dunholt
