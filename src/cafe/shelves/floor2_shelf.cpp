/*
 * Moves items on and off the sections of a shelf and reports each change to ShelvesManager. A
 * section is a stack whose last entry is the top, and whose size is checked against the places of
 * its arrangement. An empty section admits any kind, and from then on only items with the same
 * key.
 */
#include "cafe/shelves/floor2_shelf.h"

#include "cafe/cakes/cake_product.h"
#include "cafe/shelves/shelves_manager.h"
#include "engine/core/log.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

constexpr float kTurnSeconds = 0.25f;

ShelvesManager& Shelves() { return *ShelvesManager::Instance(); }

}  // namespace

void ItemData::Started() {
  if (Templates::Exists(displayRef)) Templates::Spawn(displayRef, Object());
}

void ShelfSection::GetPositions(TypeSizeContain arrangement) {
  positions = PlacesIn(*this, arrangement);
}

bool ShelfSection::HasItem(const ItemData& item) const {
  // Comparing the top alone is enough, because Admits keeps a stack to one kind.
  return !_itemObject.empty() && _itemObject.back()->ItemKey() == item.ItemKey();
}

bool ShelfSection::Admits(const ItemData& item) const {
  return _itemObject.size() < positions.size() && (_itemObject.empty() || HasItem(item));
}

bool ShelfSection::TryAddItem(ItemData& item, CakeProduct& cake,
                              std::function<void()> onCompleteMoveItem) {
  // The arrangement may change only while nothing stands on the old places. This comes before
  // Admits, which counts the places and would refuse a section that has none yet.
  if (_itemObject.empty() && _typeSizeContain != cake.data.shelfArrangement) {
    _typeSizeContain = cake.data.shelfArrangement;
    GetPositions(_typeSizeContain);
  }
  if (!Admits(item)) return false;
  const Ref<SpotPlaceProduct> place = FirstFreeSpot(positions);
  if (!place) {
    Log::Info("Spot null");
    return false;
  }

  // The cake is stacked and its place marked before it flies, so another cake added meanwhile
  // counts it and gets a different place.
  _itemObject.push_back(item);
  cake.Occupy(place);
  CakeControllerManager::Instance()->RemoveCakeOnTray.Raise(cake);
  // A cake taken on its way goes back to its pool, which ends the flight without this call.
  cake.FlyToPlace(kTurnSeconds).OnComplete(*this, [this, item = Ref(item), onCompleteMoveItem] {
    if (onCompleteMoveItem) onCompleteMoveItem();
    _floor2Shelf->NotifyAddItem(*item);
  });
  return true;
}

Items ShelfSection::TakeItem(int count) {
  if (_itemObject.empty()) return {};
  Pool& pool = Pool::Named(CakeProduct::kPool);
  // Asking for 5 from a stack of 3 yields 3, and a negative count yields none.
  Items items(std::clamp(count, 0, ItemCount()));
  for (Ref<ItemData>& item : items) {
    item = _itemObject.back();
    _itemObject.pop_back();
    // Gives up the place before the cake goes back to the pool, so the next cake can land there.
    item->Get<CakeProduct>()->Occupy(nullptr);
    pool.Despawn(item->Object(), pool.Holder());
    Shelves().NotifyRemoveItemFromShelf(*_floor2Shelf, items);
  }
  if (_itemObject.empty()) Shelves().NotifyShelfEmpty(*_floor2Shelf);
  return items;
}

Ref<SceneObject> ShelfSection::TakeOneItem() {
  if (_itemObject.empty()) return nullptr;
  const Ref<ItemData> top = _itemObject.back();
  Shelves().NotifyRemoveItemFromShelf(*_floor2Shelf, {top});
  return top->Object();
}

void ShelfSection::RemoveOneItem(ItemData& item) {
  if (std::ranges::count(_itemObject, Ref(item))) _itemObject.pop_back();
}

void ShelfSection::AddItem(ItemData& item) {
  if (!Admits(item)) return;
  // The size of the stack is the index of the next place: with 3 items the copy goes to
  // positions[3].
  SceneObject& place = positions[_itemObject.size()]->Object();
  SceneObject& copy = Pool::Named(CakeProduct::kPool).Spawn(item.ItemKey(), place);
  copy.Get<CakeProduct>()->data = item.Get<CakeProduct>()->data;
  _itemObject.push_back(copy.Get<ItemData>());
  _floor2Shelf->NotifyAddItem(item);
}

void ShelfSection::FillItem(ItemData& item) {
  // One try for each place is enough to fill up. With 6 places and 2 items, four tries add a copy
  // and Admits turns away the other two.
  for (std::size_t i = 0; i < positions.size(); ++i) AddItem(item);
}

void Floor2Shelf::Started() {
  Initialize();
  if (autoRegister) RegisterToManager();
}

void Floor2Shelf::Initialize() {
  // Sections report through their shelf, so they must know it before anything is added or taken.
  for (const Ref<ShelfSection>& section : sections) section->Initialize(*this);
}

void Floor2Shelf::RegisterToManager() { Shelves().Add(*this); }

void Floor2Shelf::Pickup() { Shelves().Remove(*this); }

Ref<ShelfSection> Floor2Shelf::FindCorrectSection(const ItemData& target) const {
  for (const Ref<ShelfSection>& section : sections) {
    if (section->HasItem(target)) return section;
  }
  return nullptr;
}

void Floor2Shelf::FillItem(ItemData& item) {
  for (const Ref<ShelfSection>& section : sections) section->FillItem(item);
}

void Floor2Shelf::NotifyAddItem(ItemData& item) { Shelves().NotifyAddItemToShelf(*this, item); }

}  // namespace dunholt
