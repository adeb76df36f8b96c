#include "stock/shop/popup_shop.h"

#include "building/shop/building_shop.h"
#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/config_gameplay.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr int kClosesBeforeBigSale = 2;
constexpr int kBigSaleLevel = 8;
constexpr int kMostBigSales = 2;

}  // namespace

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

void PopupShop::ButtonClose() {
  GameEvent::ShowNotiShop.Raise();
  *opening = false;
  MaxAdsManager::Instance()->RequestInter();
  MaxAdsManager::Instance()->AdScreen = "in_game";
  CountCloseForBigSale();
  Dismiss();
}

void PopupShop::CountCloseForBigSale() {
  const UserPrefs& user = DataManager::Instance()->UserPrefs();
  PackPrefs& packs = DataManager::Instance()->PackPrefs();
  const bool counts = closePopup < kClosesBeforeBigSale && user.level >= kBigSaleLevel &&
                      packs.GetTimeFromLastShowBigSale() >= 1 && !user.buyInApp &&
                      packs.cntShowBigSale < kMostBigSales;
  if (!counts || ++closePopup < kClosesBeforeBigSale) return;

  const DateTime now = Clock::UtcNow();
  packs.showBigSale_2 = true;
  ++packs.cntShowBigSale;
  packs.SetFirstTimeShowBigSale(now);
  packs.SetLastTimeShowBigSale(now);
  packs.SetEndTimeShowBigSale(now.AddHours(GameManager::Instance()->configGameplay.bigSaleTimSpan));
  // TODO(monetisation): AfterReal(1, [] { PopupBigSales::Show(true); });
  if (const auto hud = PopupGamePlay::Instance()) hud->CheckShowBigSalePack();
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
  handTut->SetActive(GameManager::Instance()->CheckPayment2Complete() &&
                     !(tutorial.unlockNewLicense && tutorial.buyShelfOrFreezer));
}

}  // namespace dunholt
