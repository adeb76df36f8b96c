// The computer shop's frame. Its groups and tabs switch through events; see shop_tabs.h.
#pragma once

#include "engine/core/launch_state.h"
#include "framework/popups/popup.h"
#include "stock/shop/shop_type.h"

namespace dunholt {

class Button;
class PayControllerUI;

class PopupShop : public Popup<PopupShop> {
 public:
  // What the last Show asked for, wherever the player has gone since.
  static inline LaunchState<ShopType> typeShow;
  // From Show until the close button or a paid order.
  static inline LaunchState<bool> opening;

  Ref<Button> buttonClose;
  Ref<PayControllerUI> cart;

  static void Show(ShopType type);
  static void Dismiss();
  void Init() override;
  void ButtonClose();

 private:
  int closePopup = 0;
};

// On the HUD's shop button.
class BtnShop : public Component {
 public:
  Ref<SceneObject> iconNoti;
  Ref<SceneObject> handTut;

 private:
  void Shown() override;
  void CheckNoti();
  void CheckHandTut();
};

}  // namespace dunholt
