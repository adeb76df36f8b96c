// The player's side of a box with one decoration or one piece of house furniture in it: aiming at
// it tells what is inside, a tap takes it into the hand, and from there it is thrown, put down or
// opened.
#pragma once

#include "player/aim/item_raycast.h"
#include "player/hands/ui_control_state.h"

namespace dunholt {

class Box;
class BoxCollider;
class RigidBody;

class PieceBoxRaycast : public ItemRaycast {
 public:
  // How long after a throw the box notes where it fell, in real seconds.
  static constexpr float kSettleSeconds = 3;

  using ItemRaycast::ItemRaycast;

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

 protected:
  // What is inside: a decoration's or a piece of furniture's id in its catalogue.
  int PieceId() const;

 private:
  virtual UIControlState CarryState() const = 0;
  virtual Vec3 InHand() const { return kZero; }
  virtual void ShowInfo() = 0;
  virtual void HideInfo() = 0;
  // Whether the spawn set-up lasts a whole frame, or to the end of this one.
  virtual bool SetsUpForAFrame() const { return false; }

  void Created() override;
  void Shown() override { isSelected = false; }
  Routine SetUpSpawn();

  Ref<Box> _box;
  Ref<Collider> _boxCollider;
  Ref<RigidBody> _rigidbody;
  bool _pickUp = false;
};

class BoxDecorRaycast : public PieceBoxRaycast {
 public:
  BoxDecorRaycast() : PieceBoxRaycast(ObjectType::Box_Decor) {}

 private:
  UIControlState CarryState() const override { return UIControlState::selected_decor_box; }
  void ShowInfo() override;
  void HideInfo() override;
};

class BoxHouseFurnitureRaycast : public PieceBoxRaycast {
 public:
  static constexpr Vec3 kInHand{0, 0.6f, 0};

  BoxHouseFurnitureRaycast() : PieceBoxRaycast(ObjectType::Box_House_Furniture) {}

 private:
  UIControlState CarryState() const override {
    return UIControlState::selected_house_furniture_box;
  }
  Vec3 InHand() const override { return kInHand; }
  void ShowInfo() override;
  void HideInfo() override;
  bool SetsUpForAFrame() const override { return true; }
};

}  // namespace dunholt
