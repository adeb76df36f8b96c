/*
 * Runs the two shelf dialogs: one spends cash or mcoin to raise a shelf by a level, the other pays
 * out part of a fixture's market price. In both, Show stores what the dialog is about in the popup
 * that Prepare returns, and must do so before Popup::Show, because Init fills the widgets from it.
 * Confirm then moves the money, applies the result and dismisses the dialog.
 */
#include "stock/shelves/shelf_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/world_prefs.h"
#include "stock/shelves/shelf.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

// The share of the market price that a sale pays: a fixture of 200 brings 200 * 70 / 100 = 140.
constexpr float kResalePercent = 70;

}  // namespace

void PopupUpgradeShelf::Show(Shelf& shelf) {
  // A rack or a shelf at the top level has no next level, and reading one would throw.
  if (shelf.isWarehouse || shelf.currentLevel >= Shelf::kTopLevel) return;
  Prepare().shelf = shelf;
  Popup::Show();
}

void PopupUpgradeShelf::Init() {
  Popup::Init();
  const int level = shelf->currentLevel;
  // LevelInfor throws past the last level. The guard in Show keeps level + 1 within
  // Shelf::kTopLevel.
  const ShelfLevelInfor& next = shelf->LevelInfor(level + 1);
  currentShelfImg->SetSprite(Sprite(shelf->LevelInfor(level).img));
  nextLvShelfImg->SetSprite(Sprite(next.img));
  profitParam->SetParameter("NUMBER", ShortestText(next.profit));
  // Levels count from 0 in the code and from 1 on screen: a shelf at level 0 reads 1, and its next
  // level 2.
  currentLvParam->SetParameter("NUMBER", std::to_string(level + 1));
  nextLvParam->SetParameter("NUMBER", std::to_string(level + 2));
  upgByCash->SetActive(next.type == RewardType::Cash);
  upgByMcoin->SetActive(next.type != RewardType::Cash);
  cashRequire->SetText(std::to_string(next.cashRequire));
  mcoinRequire->SetText(std::to_string(next.mcoinRequire));
}

bool PopupUpgradeShelf::Pay() const {
  const ShelfLevelInfor& next = shelf->LevelInfor(shelf->currentLevel + 1);
  CurrencyManager& currency = *CurrencyManager::Instance();
  if (next.type == RewardType::Cash) {
    return currency.SpendCash(next.cashRequire, true, PointType::updrage_shelf);
  }
  // The event goes out only for a spend that succeeded; a refused one returns before it.
  if (!currency.SpendMcoin(next.mcoinRequire, true)) return false;
  currency.SendEventMcoinOut(next.mcoinRequire, PointType::updrage_shelf);
  return true;
}

void PopupUpgradeShelf::Confirm() {
  // Pay comes last in the test because it charges, and before UpdateLevel because it takes the
  // price from the level after the current one.
  if (!Instance() || !Pay()) return;
  shelf->UpdateLevel();
  if (const auto hud = PopupGamePlay::Instance()) hud->ShowBtnUpgradeShelf(true);
  Dismiss();
}

void PopupSellShelf::Show(const BaseShelf& shelf) {
  Show(shelf.shelfType, shelf.shelfSize, shelf.marketPrice);
}

void PopupSellShelf::Show(TypeContain type, ShelfSize size, float marketPrice) {
  PopupSellShelf& popup = Prepare();
  popup.shelfType = type;
  popup.shelfSize = size;
  popup.sellPrice = marketPrice * kResalePercent / 100;
  Popup::Show();
}

void PopupSellShelf::Init() {
  Popup::Init();
  shelfImg->SetSprite(FixtureIcon(shelfType, shelfSize));
  sellPriceText->SetText(CashText(sellPrice));
}

void PopupSellShelf::Confirm() {
  if (!Instance()) return;
  DataManager& data = *DataManager::Instance();
  // Registers have their own count in the save, which a sale lowers by one; other kinds leave it
  // alone.
  if (shelfType == TypeContain::Cash_register) --data.ShelfContainerPrefs().currentCashRegisterBuy;
  CurrencyManager::Instance()->AddCash(sellPrice, nullptr, CashInPoint::sell_shelf);
  data.DayGameplayPrefs().income += sellPrice;
  GamePlayEvent::SellShelf.Raise();
  Dismiss();
}

}  // namespace dunholt
