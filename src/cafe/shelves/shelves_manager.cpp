/*
 * Lists shelves by item type, so a search for an item looks only at shelves of its type, in random
 * order.
 */
#include "cafe/shelves/shelves_manager.h"

namespace dunholt {

void ShelvesManager::Add(Floor2Shelf& shelf) {
  _shelvesMap[shelf.itemType].push_back(shelf);
  OnShelvesAdd.Raise(shelf);
}

void ShelvesManager::Remove(Floor2Shelf& shelf) {
  // Only the list of the shelf's present type is searched, so itemType must not change while it is
  // listed.
  const auto listed = _shelvesMap.find(shelf.itemType);
  if (listed == _shelvesMap.end()) return;
  EraseFirst(listed->second, shelf);
  OnShelfRemoved.Raise(shelf);
}

Ref<Floor2Shelf> ShelvesManager::GetShelfForItem(const ItemData& item) const {
  const auto listed = _shelvesMap.find(item.itemType);
  if (listed == _shelvesMap.end()) return nullptr;
  for (const Ref<Floor2Shelf>& shelf : InRandomOrder(listed->second)) {
    if (shelf->HasItem(item)) return shelf;
  }
  return nullptr;
}

}  // namespace dunholt
