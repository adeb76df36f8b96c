/*
 * Slides the menu's panel in and out with its popup and wires its buttons. Those wired through
 * Leads open their target and then dismiss the menu; the store button runs ToggleStore without
 * that step.
 */
#include "player/menu/side_menu.h"

#include "engine/ui/controls.h"
#include "monetisation/gifts/gift_list.h"
#include "player/day/store_hours.h"
#include "player/menu/popup_setting.h"
#include "shell/feedback/popup_support.h"
#include "shell/gift_codes/popup_code_redeemer.h"
#include "shell/startup/loading_manager.h"
#include "shell/startup/remote_config_manager.h"
#include "stock/management/popup_manager_product.h"

namespace dunholt {

void TweenLayoutFunctionExtend::Started() {
  Leads(*settingsBtn, PopupSetting::Show);
  Leads(*adsReward, PopupAdRewardInfor::Show);
  Leads(*managerBtn, PopupManagerProduct::Show);
  Leads(*supportBtn, PopupSupport::Show);
  Leads(*giftCodeBtn, PopupCodeRedeemer::Show);
  storeBtn->onClick.Subscribe(*this, ToggleStore);
  Leads(*floor2Btn, [] { LoadingManager::Instance()->LoadSceneGame(SceneGame::Floor2); });
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
void TweenLayoutFunctionExtend::Leads(Button& button, void (*show)()) {
  button.onClick.Subscribe(*this, [show] {
    show();
    PopupFunctionExtend::Dismiss();
  });
}

void TweenLayoutFunctionExtend::OnShow() {
  adsReward->SetActive(RemoteConfigManager::Instance()->show_popup_ads);
  // The panel rests at 0, so a width of 300 brings it to -300, and OnHide takes it back.
  Slide(-width, durationShow, easeShow);
}

void TweenLayoutFunctionExtend::Slide(float x, float duration, Ease ease) {
  // Closing the menu during its opening would otherwise leave two slides working on the same
  // position.
  tween::Kill(rectTransform->Object());
  tween::MoveAnchoredAxis(*rectTransform, 0, x, duration).Eased(ease).Unscaled();
}

void PopupFunctionExtend::Init() {
  BasePopup::Init();
  tweenLayout->OnShow();
}

void PopupFunctionExtend::Hide() {
  BasePopup::Hide();
  tweenLayout->OnHide();
}

}  // namespace dunholt
