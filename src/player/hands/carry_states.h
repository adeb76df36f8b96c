// The hand-control states in which something is carried. The thing's own raycast picks it up and
// enters the state; the state offers the buttons that fit, and the trash can.
#pragma once

#include "player/hands/ui_control_base.h"

namespace dunholt {

class Box;
class UIRotateObj;

// Makes the thing a child of the hand, and moves it there. Returns its scaling, which ends first.
Tween FlyIntoHand(SceneObject& thing, SceneObject& hand, Quat localRotation = kNoRotation,
                  Vec3 localPosition = kZero);
// Before a throw: the hand reaches further than the body, so it may be in or behind a wall, and a
// throw from there would leave the thing beyond the wall, out of reach.
void PullOutOfWalls(SceneObject& carried);

// Overriders of OnEnter call Carry, and those of OnExit the base's.
class UIControlCarrying : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;

  // What the drop button opens.
  Ref<UIRotateObj> putDownPanel;

  void OnExit() override;
  void HoldHand(bool pressed) final;

 protected:
  // False for nothing.
  bool Carry(Ref<SceneObject> object);
  // Like OnClickUntilExit, but deaf while the thing flies into the can.
  void OnClick(Button& button, std::function<void()> call);
  void OfferDrop();
  void OfferThrow(std::function<void()> launch);
  void HideButtons() const;
  // The hand button was released, or the aimed object tapped.
  virtual void Use(SceneObject& /*aimed*/) {}
  // Flies the thing into the can, and then calls.
  void Dispose(SceneObject& can, std::function<void()> finish);

  Ref<SceneObject> selectBox;
  bool isRemove = false;  // it is on its way into the can
};

// A product box or a garbage bag.
class UIControlSelectBoxState : public UIControlCarrying {
 public:
  UIControlSelectBoxState() : UIControlCarrying(UIControlState::selected_box) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  void Use(SceneObject& aimed) override;
  void ThrowAway(SceneObject& can);
  void FinishDisposal();
  void CountPickUp(Box& box);
};

// A box with one thing inside, which is unpacked straight into its placement panel.
class UIControlSelectParcelState : public UIControlCarrying {
 public:
  using UIControlCarrying::UIControlCarrying;

  void OnEnter() override;

 private:
  void OpenBox();
  Routine Unpack(Ref<Box> box);

  virtual void ThrowBox() = 0;
  // Makes and saves the thing inside, at the box.
  virtual Ref<SceneObject> CreateContents(Box& box) = 0;
  // Deletes the box's record and hands both to the panel.
  virtual void PlaceContents(Box& box, SceneObject& contents) = 0;
};

class UIControlSelectBoxDecorState : public UIControlSelectParcelState {
 public:
  UIControlSelectBoxDecorState() : UIControlSelectParcelState(UIControlState::selected_decor_box) {}

 private:
  void ThrowBox() override;
  Ref<SceneObject> CreateContents(Box& box) override;
  void PlaceContents(Box& box, SceneObject& contents) override;
};

class UIControlSelectBoxHouseFurnitureState : public UIControlSelectParcelState {
 public:
  UIControlSelectBoxHouseFurnitureState()
      : UIControlSelectParcelState(UIControlState::selected_house_furniture_box) {}

 private:
  void ThrowBox() override;
  Ref<SceneObject> CreateContents(Box& box) override;
  void PlaceContents(Box& box, SceneObject& contents) override;
};

// Its broom is the aimed object.
class UIControlSelectBroomState : public UIControlCarrying {
 public:
  UIControlSelectBroomState() : UIControlCarrying(UIControlState::selected_broom) {}

  void OnEnter() override;
  void OnExit() override;

 private:
  void Use(SceneObject& aimed) override;
  void Sweep(SceneObject& litter);
  void ThrowAway(SceneObject& can);
};

// A piece of litter, which can only go into the can.
class UIControlSelectGarbageState : public UIControlCarrying {
 public:
  UIControlSelectGarbageState() : UIControlCarrying(UIControlState::select_garbage) {}

  void OnEnter() override;

 private:
  void Use(SceneObject& aimed) override;
};

}  // namespace dunholt
