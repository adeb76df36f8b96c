// The placement panels of what is carried. The carry state stays while one is open, and a cancel
// enters it again with the thing back in the hand.
#pragma once

#include "player/hands/ui_control_state.h"
#include "player/placement/ui_rotate_obj.h"

namespace dunholt {

class UIPutDownCarried : public UIRotateObj {
 public:
  void SetObjTransform(SceneObject& object) override;

 protected:
  explicit UIPutDownCarried(UIControlState carryState, bool canOutMarketPlace = false)
      : carryState_(carryState), canOutMarketPlace_(canOutMarketPlace) {}

  void Created() override;
  void Shown() override;
  void PutDown() override;
  void Cancel() override;

  // Has the thing's own raycast let it go, which frees the hand.
  virtual void Release(SceneObject& object) = 0;
  virtual void ReturnToHand(SceneObject& object);

 private:
  UIControlState carryState_;
  bool canOutMarketPlace_;
};

class UIPutdownBox : public UIPutDownCarried {
 public:
  UIPutdownBox() : UIPutDownCarried(UIControlState::selected_box) {}

 private:
  void Shown() override;
  void Hidden() override;
  void Release(SceneObject& object) override;
};

class UIPutDownBroom : public UIPutDownCarried {
 public:
  UIPutDownBroom() : UIPutDownCarried(UIControlState::selected_broom, true) {}

 private:
  void Release(SceneObject& object) override;
  void ReturnToHand(SceneObject& object) override;
};

class UIPutDownBoxDecor : public UIPutDownCarried {
 public:
  UIPutDownBoxDecor() : UIPutDownCarried(UIControlState::selected_decor_box) {}

 private:
  void Release(SceneObject& object) override;
};

class UIPutDownBoxHouseFurniture : public UIPutDownCarried {
 public:
  UIPutDownBoxHouseFurniture() : UIPutDownCarried(UIControlState::selected_house_furniture_box) {}

 private:
  void Release(SceneObject& object) override;
  void ReturnToHand(SceneObject& object) override;
};

}  // namespace dunholt
