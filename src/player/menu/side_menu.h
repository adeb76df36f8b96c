// The menu that slides in from the right of the HUD.
#pragma once

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Widget;

class TweenLayoutFunctionExtend : public Component {
 public:
  // The panel. At rest it lies just beyond the screen's edge.
  Ref<Widget> rectTransform;
  float width = 0;
  float durationShow = 0.25f;
  Ease easeShow = Ease::OutCubic;
  float durationHide = 0.18f;
  Ease easeHide = Ease::InQuad;
  Ref<Button> managerBtn, adsReward, settingsBtn, storeBtn, supportBtn, giftCodeBtn, floor2Btn;

  void OnShow();
  void OnHide() { Slide(0, durationHide, easeHide); }

 private:
  void Started() override;
  void Slide(float x, float duration, Ease ease);
  // The button opens something else in place of the menu.
  void Leads(Button& button, void (*show)());
};

class PopupFunctionExtend : public Popup<PopupFunctionExtend> {
 public:
  Ref<TweenLayoutFunctionExtend> tweenLayout;

  void Init() override;
  void Hide() override;
};

}  // namespace dunholt
