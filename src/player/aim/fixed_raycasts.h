// Two fixed things of the shop that the player can aim at: the trash can and the elevator.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class Animator;

// Answers the aim only while something is carried.
class TrashCanRaycast : public ItemRaycast {
 public:
  TrashCanRaycast() : ItemRaycast(ObjectType::Trash) {}

  Color trashColor = outlineRedColor;
  Ref<SceneObject> arrowTut;
  Ref<Animator> animator;
  // Where the stocker stands, and where his box lands.
  Ref<SceneObject> shockerPos;
  Ref<SceneObject> trashTarget;

  void OnEnter() override;
  void OnExit() override;
  // Flips the lid.
  void Selected(int k) override;

 private:
  void Created() override;
  void Shown() override;
  void CheckArrowTut();

  bool isHaveObject_ = false;
};

class ElevatorRaycast : public ItemRaycast {
 public:
  ElevatorRaycast() : ItemRaycast(ObjectType::Elevator) {}

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;
};

}  // namespace dunholt
