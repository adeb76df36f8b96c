#include "building/decor/decor_popups.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr float kResalePercent = 70;

}  // namespace

float ResalePrice(float cash) { return cash * kResalePercent / 100; }

void PopupBoxDecorInforView::Show(int id) {
  Prepare().id = id;
  Popup::Show();
}

void PopupBoxDecorInforView::Init() {
  Popup::Init();
  CanvasGroup& group = *bgNoti->Get<CanvasGroup>();
  tween::Kill(group);
  const DecorStat* stat = GameManager::Instance()->productContainer.FindDecor(id);
  if (!stat) return Off();
  decorNameText->SetText(UtilsOfPellin::LocalizeString(stat->nameDecor, "Decor/"));
  decorImg->SetSprite(Sprite(stat->icon));
  count->SetText("1");
  group.SetAlpha(0);
  tween::Fade(group, 1, kFadeSeconds).Eased(Ease::OutQuad).Unscaled();
}

void PopupSellDecor::Show(const DecorStat& decorStat) {
  PopupSellDecor& popup = Prepare();
  popup.stat = &decorStat;
  popup.sellPrice = ResalePrice(decorStat.cash);
  Popup::Show();
}

void PopupSellDecor::Init() {
  Popup::Init();
  decorImg->SetSprite(Sprite(stat->icon));
  sellPriceText->SetText(CashText(sellPrice));
}

void PopupSellDecor::Confirm() {
  if (!Instance()) return;
  CurrencyManager::Instance()->AddCash(sellPrice, nullptr, CashInPoint::sell_shelf);
  DataManager::Instance()->DayGameplayPrefs().income += sellPrice;
  GamePlayEvent::SellDecorObject.Raise();
  Dismiss();
}

}  // namespace dunholt
