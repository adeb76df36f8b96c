/*
 * Fills the card of an aimed decoration box and runs the sale of a placed decoration. Each static
 * Show stores its data in the popup first, because Init reads it to fill the texts and pictures.
 * Confirm pays the price that Show worked out, so the player gets the sum on display.
 */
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

// A price of 200 gives 200 * 70 / 100 = 140.
float ResalePrice(float cash) { return cash * kResalePercent / 100; }

void PopupBoxDecorInforView::Show(int id) {
  Prepare().id = id;
  Popup::Show();
}

// An earlier fade is stopped first, or two would drive the same group. The new one starts from the
// present opacity and ignores the game's time scale.
void FadeInPieceCard(SceneObject& card, Text& name, Image& picture, Text& count,
                     const std::string& text, const Sprite& icon) {
  constexpr float kFadeSeconds = 0.5f;
  CanvasGroup& group = *card.Get<CanvasGroup>();
  tween::Kill(group);
  name.SetText(text);
  picture.SetSprite(icon);
  count.SetText("1");
  tween::Fade(group, 1, kFadeSeconds).Eased(Ease::OutQuad).Unscaled();
}

void PopupBoxDecorInforView::Init() {
  Popup::Init();
  const DecorStat* stat = GameManager::Instance()->productContainer.FindDecor(id);
  // A box saved with an id that the catalogue has not would be read past its end.
  if (!stat) return Off();
  FadeInPieceCard(*bgNoti, *decorNameText, *decorImg, *count,
                  UtilsOfPellin::LocalizeString(stat->nameDecor, "Decor/"), Sprite(stat->icon));
}

// Only a pointer to decorStat is kept, so it must outlive the call until Init has read it.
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
  // A second tap while it closes would pay for the decoration twice.
  if (!Instance()) return;
  // The same sum goes to the cash and to the day's income; the event tells the rest of the game of
  // the sale.
  CurrencyManager::Instance()->AddCash(sellPrice, nullptr, CashInPoint::sell_shelf);
  DataManager::Instance()->DayGameplayPrefs().income += sellPrice;
  GamePlayEvent::SellDecorObject.Raise();
  Dismiss();
}

}  // namespace dunholt
