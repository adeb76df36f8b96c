// The store's computer: a tap opens the shop, and it stays where the player has put it.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class ComputerRaycast : public ItemRaycast {
 public:
  ComputerRaycast() : ItemRaycast(ObjectType::Computer) {}

  Ref<SceneObject> arrowTut;
  // What the view turns to for the first order.
  Ref<SceneObject> computerPos;

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;

 private:
  void Shown() override;
  void Started() override;
  void CheckArrowTut();
  Routine KeepOutOfTheWay(Vec3 authored);
};

}  // namespace dunholt
