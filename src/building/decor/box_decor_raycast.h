// The player's side of a decoration box: aiming at it tells what is inside, a tap takes it into
// the hand, and from there it is thrown, put down or opened.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class Box;
class BoxCollider;
class RigidBody;

class BoxDecorRaycast : public ItemRaycast {
 public:
  // How long after a throw the box notes where it fell, in real seconds.
  static constexpr float kSettleSeconds = 3;

  BoxDecorRaycast() : ItemRaycast(ObjectType::Box_Decor) {}

  void OnEnter() override;
  void OnExit() override;
  // Takes it into the hand, if it is aimed at.
  void Selected(int k) override;
  void ThrowBox();
  // Lets go of it where the box panel has put it.
  void PutDown();
  // It is being opened.
  void DeleteBox();
  // For a box that has just been spawned.
  void ResetBox();
  // The next Selected takes it, aimed at or not.
  void PickOnSpawn() { isSelected = true; }
  bool IsInHand() const { return _pickUp; }

 private:
  void Created() override;
  void Shown() override { isSelected = false; }
  Routine SetUpSpawn();

  Ref<Box> _box;
  Ref<Collider> _boxCollider;
  Ref<RigidBody> _rigidbody;
  bool _pickUp = false;
};

}  // namespace dunholt
