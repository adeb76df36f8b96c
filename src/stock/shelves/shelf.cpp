/*
 * Runs a shelf as a whole: its saved record, its level and the tutorial arrows that lead to it.
 * ReadRecord fills in the level and the compartments, from which UpdateInforFromDataSave has the
 * units spawned and then applies the level. A level decides the visible model and the profit
 * percentage, which is copied to the price tags and to the units. CheckArrowTut works out the
 * hints anew from the tutorial's flags at each CompleteTut event. Warehouse racks share the class
 * but skip the display of levels.
 */
#include "stock/shelves/shelf.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "player/aim/identify_objects.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "stock/boxes/box.h"
#include "stock/placement/game_item_display.h"
#include "stock/products/product_item.h"
#include "stock/products/tag_price_raycast.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelves_raycast.h"
#include "stock/storage/box_in_storage.h"

namespace dunholt {
namespace {

constexpr float kUpgradeEffectDelay = 0.5f;
constexpr float kTutorialHandDelay = 0.5f;
// From this many boxes on, the player is trusted to find the shelf.
constexpr int kGuidedBoxes = 3;

}  // namespace

void BaseShelf::SaveData() { DataManager::Instance()->SaveShelfData(*this); }

void BaseShelf::LoadStat(const ShelfStat& stat) {
  shelfName = stat.shelfName;
  shelfType = stat.shelfType;
  quantityOfShelfCompartment = stat.quantityOfShelfCompartment;
  deliveryEnegy = stat.deliveryEnegy;
  marketPrice = stat.marketPrice;
  deliveryTime = stat.deliveryTime;
}

void Shelf::Created() {
  shelvesCompartment = GetAllInChildren<ShelfCompartment>();
  // Tags of empty compartments are switched off, yet must be found to receive the profit.
  tagRaycasts = GetAllInChildren<TagPriceRaycast>(Inactive::Include);
}

void Shelf::Shown() { Listen(GameEvent::CompleteTut, &Shelf::CheckArrowTut); }

void Shelf::Started() {
  if (arrowTut) StartRoutine(WaitForEndOfFrame([this] { CheckArrowTut(); }));
}

void Shelf::LoadStat(const ShelfStat& stat) {
  BaseShelf::LoadStat(stat);
  // Points into the record, which must outlive the shelf.
  levelInfor = &stat.levelInfor;
}

void Shelf::SaveData() {
  BaseShelf::SaveData();
  if (!isWarehouse) return;
  // A rack takes its boxes along when it is moved: their records would keep the place it left.
  for (const Ref<BoxInStorage>& row : Get<WarehouseShelf>()->Rows) {
    for (const Ref<Box>& box : row->boxs) box->SaveData();
  }
}

void Shelf::WriteRecord(ShelfDTO& dto) const {
  dto.currentLevel = currentLevel;
  dto.isWarehouse = isWarehouse;
  // Grows the record but never shrinks it: with 6 saved compartments and 4 on the shelf, the last
  // 2 keep their data.
  dto.compartments.resize(std::max(dto.compartments.size(), shelvesCompartment.size()));
  for (std::size_t i = 0; i < shelvesCompartment.size(); ++i) {
    DataManager::ShelfCompartmentToShelfCompartmentDTO(dto.compartments[i], *shelvesCompartment[i]);
  }
}

void Shelf::ReadRecord(const ShelfDTO& dto) {
  // A damaged record's level past the last has no model and no profit to show.
  currentLevel = std::clamp(dto.currentLevel, 0, kTopLevel);
  // Where the counts differ, the shorter one decides, and the surplus on either side is left
  // alone.
  for (std::size_t i = 0; i < std::min(dto.compartments.size(), shelvesCompartment.size()); ++i) {
    DataManager::ShelfCompartmentDTOToShelfCompartment(dto.compartments[i], *shelvesCompartment[i]);
  }
}

void Shelf::UpdateInforFromDataSave() {
  // The units have to exist before the level is applied, or they would miss its profit.
  for (const auto& compartment : shelvesCompartment) compartment->UpdateInforFromDataSave();
  LoadCurrentLevel();
}

const ShelfLevelInfor& Shelf::LevelInfor(int level) const {
  // Also fails when LoadStat has not yet supplied the levels.
  if (!levelInfor || level < 0 || level >= std::ssize(*levelInfor)) {
    Fail("{} has no level {}", Object().name, level);
  }
  return (*levelInfor)[level];
}

float Shelf::GetProfitValue() const { return LevelInfor(currentLevel).profit; }

void Shelf::LoadCurrentLevel() {
  // A rack's compartments have no storage area, which the item update below needs.
  if (isWarehouse) return;
  for (int level = 0; level < std::ssize(shelfLevel); ++level) {
    shelfLevel[level]->SetActive(level == currentLevel);
  }
  GetInChildren<GameItemDisplay>()->UpdateCurrentLevelShelf(*shelfLevel.at(currentLevel));
  UpdateCurrentLevelInShelvesRayCast();
  UpdateProfitValueInTag();
  UpdateProfitValueInItem();
}

void Shelf::UpdateCurrentLevelInShelvesRayCast() {
  for (const auto& compartment : shelvesCompartment) {
    compartment->Get<ShelvesRaycast>()->SetShelfHE(*shelfLevel[currentLevel]);
  }
}

void Shelf::UpdateProfitValueInTag() {
  for (const Ref<TagPriceRaycast>& tag : tagRaycasts) tag->UpdateProfitValue(GetProfitValue());
}

void Shelf::UpdateProfitValueInItem() {
  const float profit = GetProfitValue();
  for (const auto& compartment : shelvesCompartment) {
    for (const auto& unit : compartment->areaStorage->ProductItems()) unit->profitValue = profit;
  }
}

void Shelf::UpdateLevel() {
  // Needs a level above the current one. LoadCurrentLevel reads the index, so it rises first.
  ++currentLevel;
  LoadCurrentLevel();
  // After the load, when the new level's model is the active one.
  shelfLevel[currentLevel]->Get<Outline>()->SetHighlighted(true);
  StartRoutine(PlayUpgradeEffect());
  SaveData();
}

Routine Shelf::PlayUpgradeEffect() {
  co_await Seconds(kUpgradeEffectDelay);
  AudioManager::Instance()->PlayOneShot("Upgrade_Shelf");
  upgVfx->Restart();
}

int Shelf::GetShelfCompartmentHaveProduct() const {
  const auto stocked = std::ranges::find_if(
      shelvesCompartment, [](const auto& compartment) { return compartment->productQuantity > 0; });
  // 0 stands both for the first compartment and for none stocked, so the result alone does not
  // prove that there is stock.
  return stocked == shelvesCompartment.end() ? 0 : stocked - shelvesCompartment.begin();
}

bool Shelf::CheckEmptyProduct() const {
  return std::ranges::all_of(shelvesCompartment, [](const auto& compartment) {
    // A compartment without an area counts as empty, so a rack passes whatever boxes it holds.
    return !compartment->areaStorage || compartment->areaStorage->CheckEmptyProduct();
  });
}

void Shelf::ShowArrowTut(int index) {
  if (!listCompartmentTut) return;
  for (int i = 0; i < listCompartmentTut->ChildCount(); ++i) {
    // An index of -1 matches no child and so hides them all.
    listCompartmentTut->Child(i).SetActive(i == index);
  }
}

void Shelf::CheckArrowTut() {
  const Ref<IdentifyObjects> aim = IdentifyObjects::Instance();
  if (!arrowTut || !aim) return;
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();

  const bool pointed = aim->boxInHand && IsTutorialTarget(*aim->boxInHand);
  arrowTut->SetActive(pointed);
  if (pointed && !tutorial.putItem) {
    // Before the first fill, the pointer turns to the second tag, or to the shelf itself if it has
    // fewer than two.
    GamePlayEvent::RotateTarget.Raise(tagRaycasts.size() > 1 ? tagRaycasts[1]->Object() : Object(),
                                      true);
  }

  if (tagRaycasts.empty()) return;
  if (tutorial.throwBox && !tutorial.setUpPrice && shelfType == TypeContain::Fruit_Shelf) {
    PointAtPriceTag();
  } else {
    ShowArrowTut(-1);
  }
}

bool Shelf::IsTutorialTarget(const SceneObject& carried) const {
  const Ref<Box> box = carried.Get<Box>();
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  if (!box || box->shelfType != shelfType || box->quantity < 1) return false;
  if (tutorial.boxCarrierCount >= kGuidedBoxes) return false;
  // A fruit shelf is a target until both flags are set; a plain shelf only while putItem is set
  // and putItem2 is not.
  if (shelfType == TypeContain::Fruit_Shelf) return !tutorial.putItem || !tutorial.putItem2;
  return shelfType == TypeContain::Shelf && tutorial.putItem && !tutorial.putItem2;
}

void Shelf::PointAtPriceTag() {
  const int index = GetShelfCompartmentHaveProduct();
  // One index serves both lists, so tags and compartments must come in the same order.
  const Ref<SceneObject> tag = tagRaycasts.at(index)->Object();
  GamePlayEvent::RotateTarget.Raise(tag, true);
  ShowArrowTut(index);
  tagRaycasts[index]->ShowHighlight();
  After(kTutorialHandDelay, [tag] { GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(tag); });
}

}  // namespace dunholt
