// The hand-control states that give the screen to something else: a placement panel, the checkout,
// the fishing rod or the view of the house.
#pragma once

#include "player/hands/ui_control_base.h"

namespace dunholt {

class Shelf;
class UIRotateObj;

// Hands what is aimed at to a placement panel, which ends the state. It serves a register and the
// computer as it is.
class UIControlPutDown : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;

  Ref<UIRotateObj> panel;

  void OnEnter() override;
  void OnExit() override;

 private:
  virtual SceneObject& TakeObject(SceneObject& aimed) { return aimed; }
};

// For shelves and racks, of which a compartment is aimed at.
class UIControlPutDownShelf : public UIControlPutDown {
 public:
  using UIControlPutDown::UIControlPutDown;

 private:
  SceneObject& TakeObject(SceneObject& aimed) override;
};

class UIControlPutDownDecorObject : public UIControlPutDown {
 public:
  UIControlPutDownDecorObject() : UIControlPutDown(UIControlState::put_down_decor_obj) {}

 private:
  SceneObject& TakeObject(SceneObject& aimed) override;
};

class UIControlPutDownHouseFurnitureObject : public UIControlPutDown {
 public:
  UIControlPutDownHouseFurnitureObject()
      : UIControlPutDown(UIControlState::put_down_house_furniture_obj) {}

 private:
  SceneObject& TakeObject(SceneObject& aimed) override;
};

// The player stands still: a group of widgets replaces the walking controls until its back button.
class UIControlStanding : public UIControlBase {
 public:
  using UIControlBase::UIControlBase;

  Ref<SceneObject> group;
  Ref<Button> backButton;

  void OnEnter() override;
  void OnExit() override;
  // Back to walking with a free hand.
  virtual void ExitState();

 protected:
  void Created() override;

 private:
  void ShowWalkingControls(bool shown);
};

class UIControlPayment : public UIControlStanding {
 public:
  UIControlPayment() : UIControlStanding(UIControlState::payment) {}

  void OnEnter() override;
  void OnExit() override;
  // Whether the counter may be left.
  void CustomAction(bool mayLeave) override;
  void ExitState() override;

 private:
  void OnUpdate() override;
  void OfferLeaving(bool offered);

  bool offered_ = false;
};

class UIControlFishing : public UIControlStanding {
 public:
  UIControlFishing() : UIControlStanding(UIControlState::fishing) {}

 private:
  void Started() override;
};

// Cannot be left before the cut scene has ended.
class UIControlViewHouse : public UIControlStanding {
 public:
  UIControlViewHouse() : UIControlStanding(UIControlState::view_house) {}

  void OnEnter() override;

 private:
  void Shown() override;
  void ShowBackBtn() { Show({backButton}); }
};

// Nothing enters these two.

class UIControlSetPrice : public UIControlBase {
 public:
  UIControlSetPrice() : UIControlBase(UIControlState::set_price) {}

  void OnEnter() override;
};

class UIControlViewShelfState : public UIControlBase {
 public:
  UIControlViewShelfState() : UIControlBase(UIControlState::view_shelf) {}

  Ref<Shelf> shelf;

  void OnEnter() override;
};

}  // namespace dunholt
