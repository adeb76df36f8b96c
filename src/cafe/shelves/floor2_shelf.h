// The cafe's shelves. Each is made of sections, and each section holds a stack of items of one
// kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cafe/furniture.h"
#include "stock/products/product_spots.h"

namespace dunholt {

class CakeProduct;
class Floor2Shelf;

enum class ItemType { Instant, Microwave, Beverage };

// On everything that the cafe offers.
class ItemData : public Component {
 public:
  // The template of its model, which appears when the item starts.
  std::string displayRef;
  ItemType itemType = ItemType::Instant;

  // Items with the same key are of the same kind.
  const std::string& ItemKey() const { return Object().name; }

 private:
  void Started() override;
};

using Items = std::vector<Ref<ItemData>>;

class ShelfSection : public Component {
 public:
  ProductSpots positions;

  void Initialize(Floor2Shelf& shelf) { _floor2Shelf = shelf; }
  // Takes on the places of that arrangement.
  void GetPositions(TypeSizeContain arrangement);
  int ItemCount() const { return static_cast<int>(_itemObject.size()); }
  bool HasItem(const ItemData& item) const;

  // Flies a cake in, unless the section is full or holds another kind. Both arguments are parts of
  // that one cake.
  bool TryAddItem(ItemData& item, CakeProduct& cake, std::function<void()> onCompleteMoveItem = {});
  // For a guest: up to `count` items, which go back to their pool.
  Items TakeItem(int count);
  // For the player: the top item, if any. It stays on the stack until RemoveOneItem.
  Ref<SceneObject> TakeOneItem();
  void RemoveOneItem(ItemData& item);
  // These put copies on the next place, and on all that are left, without marking them.
  void AddItem(ItemData& item);
  void FillItem(ItemData& item);

 private:
  bool Admits(const ItemData& item) const;

  Ref<Floor2Shelf> _floor2Shelf;
  Items _itemObject;
  TypeSizeContain _typeSizeContain = TypeSizeContain::None;
};

class Floor2Shelf : public Component, public IMoveableObject {
 public:
  ItemType itemType = ItemType::Instant;
  std::vector<Ref<ShelfSection>> sections;
  bool autoRegister = true;

  void Initialize();
  void RegisterToManager();
  void Place(Vec3) override { RegisterToManager(); }
  void Pickup() override;

  bool HasItem(const ItemData& item) const { return static_cast<bool>(FindCorrectSection(item)); }
  // The first that holds the item; empty when none does.
  Ref<ShelfSection> FindCorrectSection(const ItemData& target) const;
  void FillItem(ItemData& item);
  void NotifyAddItem(ItemData& item);

 private:
  void Started() override;
};

}  // namespace dunholt
