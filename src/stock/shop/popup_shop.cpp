/*
 * Opens and closes the computer shop and drives the HUD button's badge and hand. Show stores the
 * wanted type in typeShow, and Init turns it into a group and a tab for ChangeTabTypeShop, so the
 * type has to be stored before the popup is shown. The HUD button reads its state when it appears
 * and again on events.
 */
#include "stock/shop/popup_shop.h"

#include "building/shop/building_shop.h"
#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/offers/big_sale.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {

void PopupShop::Show(ShopType type) {
  Prepare();
  PopupBuildingShop::Dismiss();
  MaxAdsManager::Instance()->AdScreen = "in_shop";
  *typeShow = type;
  Popup::Show();
}

void PopupShop::Dismiss() {
  Popup::Dismiss();
  GamePlayEvent::SetCurrencyStateButton.Raise(true);
}

void PopupShop::Init() {
  BasePopup::Init();
  GamePlayEvent::SetCurrencyStateButton.Raise(false);
  *opening = true;
  GameEvent::ChangeTabTypeShop.Raise(GroupOf(*typeShow), TabOf(*typeShow));
  buttonClose->SetActive(DataManager::Instance()->TutorialPrefs().order);
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

// Dismiss alone leaves opening set; this also clears it, sets the ads screen back and makes the
// sale offer.
void PopupShop::ButtonClose() {
  GameEvent::ShowNotiShop.Raise();
  *opening = false;
  MaxAdsManager::Instance()->RequestInter();
  MaxAdsManager::Instance()->AdScreen = "in_game";
  PopupBigSales::OfferAfterShop(closePopup);
  Dismiss();
}

void BtnShop::Shown() {
  Listen(GameEvent::ShowNotiShop, &BtnShop::CheckNoti);
  Listen(GameEvent::CompleteTut, &BtnShop::CheckHandTut);
  CheckNoti();
  CheckHandTut();
}

void BtnShop::CheckNoti() {
  iconNoti->SetActive(!DataManager::Instance()->GameplayNotiPrefs().shopTypesNoti.empty());
}

void BtnShop::CheckHandTut() {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  // One passed lesson is not enough: the hand stays until both flags are set.
  handTut->SetActive(GameManager::Instance()->CheckPayment2Complete() &&
                     !(tutorial.unlockNewLicense && tutorial.buyShelfOrFreezer));
}

}  // namespace dunholt
