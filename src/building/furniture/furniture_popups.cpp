/*
 * Fills the card of a furniture box and carries out the sale of a piece. Each static Show stores
 * its argument in the popup that Prepare returns and then calls Popup::Show; Init turns the stored
 * value into text and pictures.
 */
#include "building/furniture/furniture_popups.h"

#include "building/decor/decor_popups.h"
#include "building/house/building_house_container.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "stock/stock_icons.h"

namespace dunholt {

void PopupBoxHouseFurnitureView::Show(int id) {
  Prepare().id = id;
  Popup::Show();
}

void PopupBoxHouseFurnitureView::Init() {
  Popup::Init();
  const HouseFurnitureStat* stat = BuildingHouseContainer::Shipped().GetFurnitureStatById(id);
  // A box saved with an id that the catalogue has not would have no piece to show.
  if (!stat) return Off();
  FadeInPieceCard(*bgNoti, *furnitureNameText, *furnitureImg, *count,
                  UtilsOfPellin::LocalizeString(stat->nameFurniture, "House Furniture/"),
                  Sprite(stat->icon));
}

void PopupSellHouseFurniture::Show(const HouseFurnitureStat& furnitureStat) {
  PopupSellHouseFurniture& popup = Prepare();
  popup.stat = &furnitureStat;
  // Worked out once and kept, so the price shown, the cash paid and the income booked are the same
  // amount.
  popup.sellPrice = ResalePrice(furnitureStat.cash);
  Popup::Show();
}

void PopupSellHouseFurniture::Init() {
  Popup::Init();
  furnitureImg->SetSprite(Sprite(stat->icon));
  sellPriceText->SetText(CashText(sellPrice));
}

void PopupSellHouseFurniture::Confirm() {
  // A second tap while it closes would pay for the piece twice.
  if (!Instance()) return;
  CurrencyManager::Instance()->AddCash(sellPrice, nullptr, CashInPoint::sell_house_furniture);
  DataManager::Instance()->DayGameplayPrefs().income += sellPrice;
  // Nothing here removes the piece; the sale is announced by this event, after the money is booked
  // and before the popup is dismissed.
  GamePlayEvent::SellHouseFurniture.Raise();
  Dismiss();
}

}  // namespace dunholt
