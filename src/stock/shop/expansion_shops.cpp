/*
 * Sells sections of the sales floor and expansions of the warehouse, each kind with a row class
 * and a tab of its own. A row takes its texts, picture and terms from a catalogue record, but
 * reads whether it is owned from a list of flags in the save. Buying checks the order of
 * unlocking, takes the cash, sets the flag, redraws the row and then has the navigation mesh
 * rebuilt. LoadInfor must come first, since SetState and Buy both go through the record's pointer.
 */
#include "stock/shop/expansion_shops.h"

#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "player/hud/notices.h"
#include "stock/shop/shop_rules.h"

namespace dunholt {
namespace {

// Handed out by reference, so that Buy writes into the save data itself. The index is the record's
// id and is not checked: the list has to be longer than the highest id in the catalogue.
std::vector<bool>& OwnedSections() { return DataManager::Instance()->SeactionPrefs().listUnlock; }
std::vector<bool>& OwnedExpansions() {
  return DataManager::Instance()->WarehousePrefs().listUnlock;
}

}  // namespace

void ExtendItemUI::LoadInfor(const SeactionStat& stat) {
  seactionStat = &stat;
  const std::string number = std::to_string(stat.id);
  Object().name = "Section_" + number;
  nameText->SetParameter("NUMBER", number);
  picture->SetSprite(Sprite("Sections Icon/" + number));
  ShowTerms(stat.cash, stat.levelRequire);
  SetState();
}

void ExtendItemUI::SetState() {
  ShowState(OwnedSections()[seactionStat->id], shop::IsNew(ShopType::Extend, seactionStat->id));
}

void ExtendItemUI::Buy() {
  const int id = seactionStat->id;
  // Section 0 has nothing before it; section 3 is refused until section 2 is owned.
  if (id > 0 && !OwnedSections()[id - 1]) return shop::Refuse(NotiScript::unlockSeactionInOrder);
  // The last check, because success has already taken the cash: a new reason to refuse belongs
  // above it.
  if (!CurrencyManager::Instance()->SpendCash(seactionStat->cash, true, PointType::extend)) return;
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kBuySection, 1);
  // Set before SetState, which reads the flag back to draw the row as owned.
  OwnedSections()[id] = true;
  SetState();
  GamePlayEvent::BuyExtendMarket.Raise();
  PopupNotification::Show(NotiScript::unlockNewSeaction);
  GamePlayEvent::BuildNavMesh.Raise();
}

void ExtendShop::Shown() {
  ShowRows(listExtendItemUI, "ItemExtend", shop::Catalogue().seactionContainer);
  StartRoutine(RevealNewRow(ShopType::Extend));
}

void WarehouseItemUI::LoadInfor(const WarehouseStat& stat) {
  warehouseStat = &stat;
  const std::string number = std::to_string(stat.id);
  Object().name = "Expansion_" + number;
  nameText->SetParameter("NUMBER", number);
  picture->SetSprite(Sprite("Warehouses Icon/" + number));
  ShowTerms(stat.cash, stat.levelRequire);
  SetState();
}

void WarehouseItemUI::SetState() {
  const int id = warehouseStat->id;
  ShowState(OwnedExpansions()[id], shop::IsNew(ShopType::Warehouse, id));
}

void WarehouseItemUI::Buy() {
  const int id = warehouseStat->id;
  // The order counts from expansion 1, which needs nothing before it; expansion 2 needs expansion
  // 1.
  if (id > 1 && !OwnedExpansions()[id - 1]) return shop::Refuse(NotiScript::unlockWarehouseInOrder);
  if (!CurrencyManager::Instance()->SpendCash(warehouseStat->cash, true, PointType::warehouse)) {
    return;
  }
  // As with the sections, the flag has to be set before SetState reads it.
  OwnedExpansions()[id] = true;
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kBuyWarehouse, 1);
  GamePlayEvent::BuyExtendWarehouse.Raise();
  SetState();
  PopupNotification::Show(NotiScript::unlockNewWarehouse);
  GamePlayEvent::BuildNavMesh.Raise();
}

void WarehouseShop::Shown() {
  ShowRows(warehouseItemUI, "ItemWarehouse", shop::Catalogue().warehouseContainer);
  StartRoutine(RevealNewRow(ShopType::Warehouse));
}

}  // namespace dunholt
