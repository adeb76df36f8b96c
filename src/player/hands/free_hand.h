// The empty hand: a tap uses what is aimed at, and a long hold starts to move it.
#pragma once

#include "player/hands/ui_control_base.h"

namespace dunholt {

class UIControlFreeHand : public UIControlBase {
 public:
  UIControlFreeHand() : UIControlBase(UIControlState::free_hand) {}

  void OnEnter() override;
  void OnExit() override;
  void HoldHand(bool pressed) override;
  void OnUpdate() override;

 private:
  void CompleteHold();

  float CntTimeHold = 0;
  bool isSend_ = false;  // a hold has completed, and its release is still to come
};

}  // namespace dunholt
