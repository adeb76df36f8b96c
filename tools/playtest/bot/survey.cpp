/*
 * Answers the bot's questions about the store by reading the game's managers and saved preferences
 * afresh at each call, so nothing here can go stale between chores. Compartments() feeds both the
 * unit count and the search for room, and ContentsOf() turns a loose box into the product that
 * RoomFor() needs. The managers must exist before the first call.
 */
#include "playtest/bot/survey.h"

#include "engine/scene/scenes.h"
#include "player/aim/item_raycast.h"
#include "player/hands/ui_control_state_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/boxes/box_raycast.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/shop/shop_rules.h"

namespace dunholt::playtest {

const UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }
const DayGameplayPrefs& Today() { return DataManager::Instance()->DayGameplayPrefs(); }
const TutorialPrefs& Lessons() { return DataManager::Instance()->TutorialPrefs(); }
UIControlState Hands() { return UIControlStateManager::Instance()->currentState; }
bool IsDeliveryDue() { return !DataManager::Instance()->DeliveryPrefs().itemsCart.empty(); }

std::vector<Ref<AreaStorage>> Compartments() {
  std::vector<Ref<AreaStorage>> all;
  for (const Ref<Shelf>& shelf : ShelfManager::Instance()->shelfInMarket) {
    if (!shelf) continue;
    for (const auto& compartment : shelf->shelvesCompartment)
      all.push_back(compartment->areaStorage);
  }
  return all;
}

int UnitsOnShelves() {
  int units = 0;
  for (const Ref<AreaStorage>& area : Compartments()) units += std::ssize(area->ProductItems());
  return units;
}

Ref<AreaStorage> RoomFor(const ProductStat& product, const std::set<std::string>& leftOut) {
  Ref<AreaStorage> empty;
  // The first empty compartment is only remembered while the search goes on, so a part-filled one
  // further along wins: with A empty and B holding this product with a free spot, B is returned.
  for (const Ref<AreaStorage>& area : Compartments()) {
    if (area->typeContain != product.shelfType || leftOut.contains(area->Object().Path())) continue;
    if (area->CheckEmptyProduct()) {
      if (!empty) empty = area;
    } else if (area->shelfCompartment->idProduct == product.id && area->GetSpotNotHaveProduct()) {
      return area;
    }
  }
  return empty;
}

std::vector<const ProductStat*> LicensedProducts() {
  std::vector<const ProductStat*> licensed;
  // Taken by reference, since the pointers handed out point into the catalogue itself.
  for (const ProductStat& product : shop::Catalogue().productContainer) {
    if (shop::HasLicense(product.licenseUnlock)) licensed.push_back(&product);
  }
  return licensed;
}

std::vector<Ref<Box>> LooseBoxes() {
  std::vector<Ref<Box>> boxes = Scenes::Root().GetAllInChildren<Box>();
  std::erase_if(boxes, [](const Ref<Box>& box) {
    const Ref<BoxRaycast> handle = box->Get<BoxRaycast>();
    // A box on show as a reward has no record.
    const bool isOwned =
        DataManager::Instance()->BoxContainerPrefs().boxDataContainer.Contains(box->Object().name);
    // A box without a BoxRaycast still counts as lying about.
    return !isOwned || box->inStorage || (handle && handle->pickUp);
  });
  // In a stack the upper box comes first. Heights 0.2, 0.8, 0.2 give 0.8 and then the other two in
  // scene order.
  std::ranges::stable_sort(boxes, std::greater(),
                           [](const Ref<Box>& box) { return box->Object().Position().y; });
  return boxes;
}

const ProductStat* ContentsOf(const Box& box) {
  return box.quantity > 0 ? shop::Catalogue().FindProduct(box.IdItem()) : nullptr;
}

}  // namespace dunholt::playtest
