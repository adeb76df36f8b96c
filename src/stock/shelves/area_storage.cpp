/*
 * Keeps the units of a shelf compartment on their spots and mirrors them in the ShelfCompartment
 * that is saved. PlaceProducts adds a unit: Admits checks kind and product, Claim binds an empty
 * compartment, FlyToSpot takes the spot and SaveAndRefresh records the new count. PutInProducts
 * and GetProductsInRow take the last unit off again through Pop. AreaStorage clears its own
 * idProduct with the last unit, while the compartment's may stay for refilling, so the two can
 * differ while it is empty. LoadProductData rebuilds the units from a save.
 */
#include "stock/shelves/area_storage.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/management/popup_manager_product.h"
#include "stock/products/popup_set_price.h"
#include "stock/products/product_item.h"
#include "stock/products/tag_price_raycast.h"
#include "stock/shelves/shelf.h"

namespace dunholt {
namespace {

constexpr int kFloors = 4;
constexpr float kTurnSeconds = 0.25f;
constexpr float kRestoreSeconds = 1;
constexpr int kFirstShelfFilledStep = 6;

}  // namespace

void ShelfCompartment::UpdateInforFromDataSave() {
  // A rack row has no area, so its saved product spawns no units here.
  if (idProduct != 0 && areaStorage) areaStorage->LoadProductData(idProduct, productQuantity);
}

void AreaStorage::Created() {
  shelf = GetInParents<Shelf>();
  CheckCountItemInFloor();
}

// Units that an arrangement holds from the start join the stack.
void AreaStorage::CheckCountItemInFloor() {
  // Sibling indices 0 to 3 pick one height each, and index 5 picks height 1 again.
  floor = Object().SiblingIndex() % kFloors;
  for (const Ref<SpotPlaceProduct>& spot : spotPlaceProducts) {
    const Ref<ProductItem> unit = spot->GetInChildren<ProductItem>();
    // Repeated calls must not list a unit twice.
    if (unit && std::ranges::find(productItems, unit) == productItems.end()) {
      productItems.push_back(unit);
    }
  }
  if (productItems.empty()) tagPrice->Off();
}

void AreaStorage::GetSpotUsed(TypeSizeContain arrangement) {
  spotPlaceProducts = spots->SpotsOf(arrangement);
}

void AreaStorage::Shown() {
  Listen(GameEvent::FillAll, [this] { StartRoutine(FillAll()); });
  Listen(GameEvent::CompleteTut, [this] {
    if (GameManager::Instance()->CheckPayment1Complete()) shelf->SaveData();
  });
}

bool AreaStorage::CheckAvaiable(bool showNotification) const {
  // An empty compartment may have no spots laid out yet, as that waits for the first unit, so
  // emptiness counts as room.
  if (productItems.empty() || GetSpotNotHaveProduct()) return true;
  if (showNotification) PopupNotification::Show(NotiScript::fullShelf);
  return false;
}

void AreaStorage::PlaceProducts(ProductItem& productItem, const Offer& offer) {
  if (!Admits(productItem, offer)) return;
  // Lays out the spots that the flight below needs, and replaces a product that the compartment
  // may still name from before.
  if (productItems.empty()) Claim(productItem);
  if (shelfCompartment->idProduct != productItem.id || !CheckAvaiable(!offer.shocker)) {
    if (offer.fail) offer.fail();
    return;
  }

  // Ahead of FlyToSpot, which re-parents the unit.
  if (offer.accepted) offer.accepted();
  productItem.profitValue = shelf->GetProfitValue();
  productItems.push_back(productItem);
  FlyToSpot(productItem, *GetSpotNotHaveProduct(), offer.done);
  shelfCompartment->productQuantity = std::ssize(productItems);
  SaveAndRefresh();

  GameEvent::HighlightTutorial.Raise(false);
  AdvanceTutorial();
  // FlyToSpot has already marked its spot taken, so no free spot means that this unit filled the
  // compartment.
  if (!GetSpotNotHaveProduct()) AskForPriceOnce(offer.shocker);
}

bool AreaStorage::Admits(const ProductItem& unit, const Offer& offer) {
  const bool rightKind = unit.Stat().shelfType == typeContain;
  if (rightKind && (idProduct == 0 || idProduct == unit.id)) return true;
  if (offer.shocker) {
    // Drops the saved product if the compartment is empty; with units left, nothing changes.
    ResetAreaStore();
    if (offer.fail) offer.fail();
  } else if (rightKind) {
    GamePlayEvent::ShowFastNoti.Raise(NotiScript::productError);
  } else {
    PopupNotification::Show(NotiScript::shelfError);
  }
  return false;
}

// The first unit decides the product and the arrangement.
void AreaStorage::Claim(const ProductItem& unit) {
  idProduct = unit.id;
  GetSpotUsed(unit.Stat().shelfArrangement);
  shelfCompartment->idProduct = unit.id;
  shelfCompartment->productName = unit.Stat().productName;
  shelfCompartment->id = std::ssize(spotPlaceProducts);
  tagPrice->ShowProduct(unit.id);
}

// In the spot's own space, so the unit lands right even if the shelf is moved meanwhile.
void AreaStorage::FlyToSpot(ProductItem& unit, SpotPlaceProduct& spot, std::function<void()> done) {
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  SceneObject& object = unit.Object();
  // Taken at take-off rather than on landing, so the next unit picks another spot.
  spot.isHaveProduct = true;
  // A motion still running would pull against the new one.
  tween::Kill(object);
  object.SetParent(spot.Object());
  TweenLocalFill(object, kZero, config.durationFill, config.heightFill.at(floor), config.easeFill);
  tween::RotateLocal(object, kNoRotation, kTurnSeconds);
  const Tween scaling = tween::Scale(object, kOne, config.durationFill);
  if (done) scaling.OnComplete(unit, std::move(done));
}

void AreaStorage::AdvanceTutorial() {
  TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  // putItem is set by the first fill, in AskForPriceOnce, which runs after this; so a later unit
  // is the one that sets putItem2.
  if (!tutorial.putItem || tutorial.putItem2) return;
  tutorial.putItem2 = true;
  GamePlayEvent::RotateTarget.Raise(nullptr, false);
  GameEvent::CompleteTut.Raise();
}

// Once for each product on this device. The tutorial's first fill and the stocker use it up too.
void AreaStorage::AskForPriceOnce(bool shocker) {
  const std::string key = "price_" + std::to_string(idProduct);
  if (Preferences().Has(key)) return;
  // The key's presence is what counts, whatever its value.
  Preferences().SetInt(key, 0);
  // Sets the flag and tests its old value in one go: the first fill moves the tutorial on instead
  // of opening the price dialog.
  if (!std::exchange(DataManager::Instance()->TutorialPrefs().putItem, true)) {
    DataManager::Instance()->LogTut(kFirstShelfFilledStep);
    GameEvent::CompleteTut.Raise();
  } else if (!shocker) {
    PopupSetPrice::Show(idProduct, tagPrice->currentProfit);
  }
}

// Callers check that a unit is left, and save or clear the compartment's product themselves.
Ref<ProductItem> AreaStorage::Pop() {
  const Ref<ProductItem> unit = productItems.back();
  productItems.pop_back();
  // It may still be on its way in.
  tween::Kill(unit->Object());
  // Works through the unit's parent, so it must run before a caller moves the unit.
  FreeSpotOf(unit->Object());
  shelfCompartment->productQuantity = std::ssize(productItems);
  if (productItems.empty()) {
    idProduct = 0;
    tagPrice->Off();
  }
  return unit;
}

Ref<ProductItem> AreaStorage::PutInProducts(int productId) {
  if (productItems.empty() || idProduct != productId) return nullptr;
  const Ref<ProductItem> unit = Pop();
  if (productItems.empty()) shelfCompartment->idProduct = 0;
  SaveAndRefresh();
  return unit;
}

Ref<ProductItem> AreaStorage::GetProductsInRow() {
  if (productItems.empty()) return nullptr;
  const Ref<ProductItem> unit = Pop();
  // The first payment lesson starts again at every launch, and needs its stock back.
  if (GameManager::Instance()->CheckPayment1Complete()) SaveAndRefresh();
  return unit;
}

void AreaStorage::ResetAreaStore() {
  if (!productItems.empty()) return;
  shelfCompartment->idProduct = 0;
  shelf->SaveData();
}

void AreaStorage::SaveAndRefresh() {
  shelf->SaveData();
  if (const auto overview = PopupManagerProduct::Instance()) {
    overview->storeProductManager->UpdateShelfCompartmentInfor(
        shelf->Object().name, shelfCompartment->Object().SiblingIndex());
  }
}

void AreaStorage::LoadProductData(int productID, int quantity) {
  if (quantity <= 0) return tagPrice->Off();
  const ProductStat& stat = GameManager::Instance()->GetProductStat(productID);
  idProduct = stat.id;
  GetSpotUsed(stat.shelfArrangement);
  for (int i = 0; i < std::min<int>(quantity, spotPlaceProducts.size()); ++i) {
    spotPlaceProducts[i]->isHaveProduct = true;
    // Added to whatever the list already holds, so a refill must empty it first, as FillAll does.
    productItems.push_back(ProductItem::Spawn(stat, spotPlaceProducts[i]->Object()));
  }
  // An id that no product has stands for the first one, and would refuse more of that.
  shelfCompartment->idProduct = stat.id;
  // Written a second later, the saved count undid what customers and boxes took meanwhile.
  shelfCompartment->productQuantity = quantity;
  After(kRestoreSeconds, [this] {
    shelfCompartment->id = std::ssize(spotPlaceProducts);
    shelf->SaveData();
    // Customers may have emptied it within that second, and an empty compartment shows no tag.
    if (!productItems.empty()) tagPrice->ShowProduct(shelfCompartment->idProduct);
  });
}

// For testers: fills the compartment with its product.
Routine AreaStorage::FillAll() {
  co_await NextFrame();
  if (shelfCompartment->idProduct == 0) co_return;
  while (!productItems.empty()) {
    // Pop keeps the compartment's idProduct, which the load below reads.
    Pop()->Despawn();
    co_await EndOfFrame();
  }
  // The id is the capacity, so this asks for a full set.
  LoadProductData(shelfCompartment->idProduct, shelfCompartment->id);
  // No level is applied after this load, and units without the shelf's profit sold below it.
  for (const Ref<ProductItem>& unit : productItems) unit->profitValue = shelf->GetProfitValue();
  SaveAndRefresh();
}

}  // namespace dunholt
