// The player's side of a product box or a garbage bag: aiming at it, carrying it, filling shelves
// from it, putting it down and throwing it.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class Box;
class FillProductItem;
class RigidBody;

class BoxRaycast : public ItemRaycast {
 public:
  BoxRaycast() : ItemRaycast(ObjectType::Box) {}

  bool isGarbage = false;
  // A crate without a lid: it is always open.
  bool isBoxFruit = false;
  // The code of GamePlayEvent::HandSelectButton that picks it up.
  int id = 0;

  // As last looked at.
  bool isEmpty = false;
  // Carried by the player, or claimed by staff.
  bool pickUp = false;

  void OnEnter() override;
  void OnExit() override;
  // Picks it up, if it is aimed at.
  void Selected(int k) override;

  // Takes one unit back from the compartment that is aimed at.
  void PutInBox();
  void ThrowBox();
  // Lets go of it where the placement panel has put it.
  void PutDown();
  // Ends the carrying, for a rack.
  void CloseBox();

  void SetOpen(bool open);
  void ShowHighLight(bool highlighted);
  void FocusTutorial() { SetOutlines(true, kTutorialOutline); }
  // Kinematic and without a collider, to be carried.
  void ResetPhysics();
  // For a box that has just been spawned: at the end of the frame it is loose, closed and falling.
  void ResetBox();
  Vec3 CenterPoint() const;

 private:
  void Created() override;
  void Shown() override;
  void Started() override;
  void Hidden() override;

  void OpenOrCloseBox(bool open);
  void Holding(bool pressed);
  void StaffGetBox(Ref<SceneObject> taken);

  bool IsInPlayersHand() const;
  // Points the contents at the compartment under the aim; false when it cannot fill one now.
  bool TargetAimedCompartment();
  Routine FillWhileHeld();
  void StopFilling();
  void FlyToHand();
  void Release();
  void SetLoose();
  void CheckEmpty();
  Routine FocusIfGuided();

  Ref<Box> box;
  Ref<FillProductItem> fillProductItem;
  Ref<Collider> boxCollider;
  Ref<RigidBody> rigidbody;
  RoutineHandle filling;
};

}  // namespace dunholt
