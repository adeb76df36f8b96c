#include "stock/shelves/shelf_manager.h"

#include <ranges>

#include "building/decor/decor_object.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "framework/events/game_play_event.h"
#include "player/hud/notices.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/restored_spot.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"

namespace dunholt {
namespace {

// The pieces in a decoration shelf's slots went out of sight with it until the next launch.
void BoxPiecesOn(SceneObject& shelf) {
  const Ref<DecorObjectManager> pieces = DecorObjectManager::Instance();
  if (!pieces) return;
  for (const Ref<DecorObject>& piece : shelf.GetAllInChildren<DecorObject>(Inactive::Include)) {
    // One that stood on another piece has gone into a box with it.
    if (pieces->GetDecorObjectFromId(piece->id)) pieces->PutBackInBox(*piece);
  }
}

// The goods on a shelf or in a rack that went back into its box were lost with it: they go back as
// stock. A rack's compartments count its boxes, which are still there.
void GiveBackGoods(BaseShelf& shelf, const ShelfDTO& held, DeliveryController& delivery) {
  if (shelf.shelfType == TypeContain::Warehouse_shelves) {
    return delivery.TakeOutOfRack(shelf.Object(), shelf.id);
  }
  for (const ShelfCompartmentDTO& compartment : held.compartments) {
    if (compartment.productQuantity <= 0) continue;
    delivery.SpawnProductBoxes(compartment.productID, compartment.productQuantity);
  }
}

}  // namespace

void ShelfManager::Started() {
  LoadAllShelf();
  GetShelfInStorage();
}

void ShelfManager::LoadAllShelf() {
  // A copy, since shelves write their records as they come up. One bad record stops no other.
  const auto records = DataManager::Instance()->ShelfContainerPrefs().shelfDataContainer;
  for (const auto& record : records) {
    if (CheckShelfExistInScene(record.first)) continue;
    Guarded([&] { Restore(record.first, record.second); });
  }
  StartRoutine(MoveStraysOutOfTheWay(shelves));
}

void ShelfManager::Restore(const std::string& key, const ShelfDTO& dto) {
  const std::optional<int> id = GetIDShelf(key);
  if (!id) return;
  const ShelfStat* stat =
      GameManager::Instance()->productContainer.FindShelf(DataManager::GetShelfTypeFromKey(key));
  // Without a record there is no model to build and no level to apply: it would stand half made.
  // A damaged record was reported as a crash.
  if (!stat) return Log::Warning("The saved shelf {} is of no known kind", key);

  BaseShelf& shelf = Spawn(stat->shelfType, stat->shelfSize, dto.position, dto.rotation);
  DataManager::ShelfDTOToShelf(dto, shelf);
  // The key holds over the record, or the shelf would never find its record again.
  shelf.id = *id;
  shelf.UpdateInforFromDataSave();
  UpdateShelfInfor(shelf);
}

// A damaged record can stand a shelf in a doorway, a wall or another fixture, or outside the world.
// That is judged once the rest of the store has come back and opened, so that it moves into
// nothing. Of two that stand in each other, the one filed later moves; the shelves are judged last,
// after the decorations and the registers.
Routine ShelfManager::MoveStraysOutOfTheWay(std::vector<Ref<BaseShelf>> restored) {
  co_await Until(IsStoreLaidOut);
  co_await EndOfFrame();
  // A shelf and its goods gave way to a decoration saved in it: the others are judged first.
  co_await NextFrame();
  co_await NextFrame();
  KeepStraysOutOfTheWay(restored, [this](BaseShelf& shelf) { KeepOutOfTheWay(shelf); });
}

void ShelfManager::KeepOutOfTheWay(BaseShelf& shelf) {
  if (MoveWhereItFits(*shelf.Get<ShelfMovement>(), "shelf")) return shelf.SaveData();
  SceneObject& object = shelf.Object();
  const Ref<Shelf> levels = shelf.Get<Shelf>();
  const bool upgraded = levels && levels->currentLevel > 0;
  shelf.SaveData();
  const ShelfDTO* record =
      DataManager::Instance()->ShelfContainerPrefs().shelfDataContainer.Find(object.name);
  const ShelfDTO held = record ? *record : ShelfDTO{};
  BoxPiecesOn(object);
  Unregister(shelf);
  if (const Ref<DeliveryController> delivery = DeliveryController::Instance()) {
    delivery->SpawnAFurnitureBox(shelf.shelfType, shelf.shelfSize);
    GiveBackGoods(shelf, held, *delivery);
  }
  Pool::Named(BaseShelf::kPool).Despawn(object);
  // A shelf comes out of its box new, and the upgrades that it had were lost without a word.
  TellPackedAway(upgraded ? NotiScript::itemReturnedBoxUpgradesLost : NotiScript::itemReturnedBox);
}

std::optional<int> ShelfManager::GetIDShelf(std::string_view shelfName) {
  const std::optional<int> id = DataManager::ExtractNumberFromKey(shelfName);
  if (id) idShelves.insert(*id);
  return id;
}

BaseShelf& ShelfManager::Spawn(TypeContain type, ShelfSize size, Vec3 position, Quat rotation) {
  const std::string name = ShelfTemplateName(type, size);
  const ShelfStat* stat = GameManager::Instance()->productContainer.FindShelf(type, size);
  const bool isShelf = type != TypeContain::Cash_register && type != TypeContain::Broom;
  if (!stat || !isShelf) Fail("There is no shelf {}", name);
  SceneObject& object = Pool::Named(BaseShelf::kPool).Spawn(name, position, rotation, Object());
  BaseShelf& shelf = *object.Get<BaseShelf>();
  shelf.shelfSize = size;
  shelf.LoadStat(*stat);
  return shelf;
}

BaseShelf& ShelfManager::CreatNewShelf(TypeContain type, ShelfSize size, Vec3 position,
                                       Quat rotation) {
  const bool isDecor =
      type >= TypeContain::Decor_Shelf_Square && type <= TypeContain::Decor_Shelf_Horizontal;
  BaseShelf& created = Spawn(type, isDecor ? ShelfSize::None : size, position, rotation);
  created.id = GetNewID();
  if (const Ref<Shelf> shelf = created.Get<Shelf>()) {
    shelf->currentLevel = 0;
    shelf->LoadCurrentLevel();
  }
  UpdateShelfInfor(created);
  DataManager::Instance()->ShelfContainerPrefs().shelfDataContainer.Add(created.Object().name, {});
  created.SaveData();
  newShelfTransform = created.Object();
  return created;
}

int ShelfManager::GetNewID() {
  while (true) {
    const int id = Random::Range(kFirstRandomId, kRandomIdEnd);
    if (idShelves.insert(id).second) return id;
  }
}

void ShelfManager::UpdateShelfInfor(BaseShelf& shelf) {
  shelf.Object().name = DataManager::ShelfKey(shelf.shelfType, shelf.shelfSize, shelf.id);
  shelves.push_back(shelf);
  GetShelfInStorage();
}

void ShelfManager::GetShelfInStorage() {
  shelfInMarket.clear();
  shelfInStorages.clear();
  for (const Ref<BaseShelf>& registered : shelves) {
    const Ref<Shelf> shelf = registered.As<Shelf>();
    if (!shelf) continue;
    const bool isRack = shelf->shelfType == TypeContain::Warehouse_shelves;
    (isRack ? shelfInStorages : shelfInMarket).push_back(shelf);
  }
}

void ShelfManager::Unregister(BaseShelf& shelf) {
  DataManager::Instance()->DeleteShelf(shelf);
  RemoveShelf(shelf);
  const Ref<ShelfInMarketManager> entry = shelf.Get<ShelfInMarketManager>();
  if (entry) MarketManager::Instance()->RemoveShelf(*entry);
}

void ShelfManager::RemoveShelf(BaseShelf& shelf) {
  std::erase(shelves, Ref(shelf));
  GetShelfInStorage();
}

Ref<BaseShelf> ShelfManager::CheckShelfExistInScene(std::string_view name) const {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (Object().Child(i).name == name) return Object().Child(i).Get<BaseShelf>();
  }
  return nullptr;
}

void ShelfManager::UpdateShelfCompartmentInfor(std::string_view shelfName, const ProductStat& stat,
                                               int compartnentIndex) {
  for (const Ref<Shelf>& shelf : shelfInMarket) {
    if (shelf->Object().name != shelfName) continue;
    ShelfCompartment& compartment = *shelf->shelvesCompartment.at(compartnentIndex);
    // The stocker may have filled it since the player chose it.
    if (!compartment.areaStorage->CheckEmptyProduct()) continue;
    compartment.productName = stat.productName;
    compartment.productQuantity = 0;
    compartment.id = stat.quantityPerShelf;
    compartment.idProduct = stat.id;
    shelf->SaveData();
  }
}

}  // namespace dunholt
