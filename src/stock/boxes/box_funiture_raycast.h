// The player's side of a furniture box: a tap builds its fixture and hands that over to be placed.
#pragma once

#include <string>

#include "player/aim/item_raycast.h"

namespace dunholt {

class Box;

class BoxFunitureRaycast : public ItemRaycast {
 public:
  BoxFunitureRaycast() : ItemRaycast(ObjectType::BoxFuniture) {}

  void OnEnter() override;
  void OnExit() override;
  // Opens the box, which hides until it is shown again because the placement was cancelled.
  void Selected(int k) override;
  // The fixture has been placed or sold: its record counts from now on, and the box's is deleted.
  void DeleteBox();
  // For a box that has just been spawned.
  void ResetBox();

 private:
  void Created() override;
  void Shown() override;
  void Destroyed() override;

  Routine UnpackBroom();
  Routine UnpackRegister();
  Routine UnpackShelf();
  Routine HideOneFrameLater();
  void AwaitConfirmation(const SceneObject& fixture);
  void EndConfirmation();

  Ref<Box> box;
  // The save key of the fixture that is being placed.
  std::string fixtureKey;
};

}  // namespace dunholt
