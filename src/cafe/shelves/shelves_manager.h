// What guests know of the floor: its menu, its way out, and the shelves with what happens on them.
#pragma once

#include <map>

#include "cafe/shelves/floor2_shelf.h"
#include "framework/singleton.h"

namespace dunholt {

class FloorManager : public SceneSingleton<FloorManager> {
 public:
  // One sample of each thing that guests may wish for.
  Items items;
  Ref<SceneObject> exitPoint;
};

class ShelvesManager : public SceneSingleton<ShelvesManager> {
 public:
  Event<Floor2Shelf&> OnShelvesAdd;
  Event<Floor2Shelf&> OnShelfRemoved;
  // When it has landed.
  Event<Floor2Shelf&, ItemData&> OnItemAddToShelf;
  // Once for each item, with a list whose later entries are still empty.
  Event<Floor2Shelf&, const Items&> OnItemRemoveFromShelf;
  // A guest has emptied one of its sections.
  Event<Floor2Shelf&> OnShelfEmpty;

  // A shelf that is added twice is listed twice.
  void Add(Floor2Shelf& shelf);
  void Remove(Floor2Shelf& shelf);
  void NotifyAddItemToShelf(Floor2Shelf& shelf, ItemData& item) {
    OnItemAddToShelf.Raise(shelf, item);
  }
  void NotifyRemoveItemFromShelf(Floor2Shelf& shelf, const Items& items) {
    OnItemRemoveFromShelf.Raise(shelf, items);
  }
  void NotifyShelfEmpty(Floor2Shelf& shelf) { OnShelfEmpty.Raise(shelf); }
  // Any that holds the item; empty when none does.
  Ref<Floor2Shelf> GetShelfForItem(const ItemData& item) const;

 private:
  std::map<ItemType, std::vector<Ref<Floor2Shelf>>> _shelvesMap;
};

}  // namespace dunholt
