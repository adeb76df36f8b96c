// Boxes: movable things that carry goods, furniture or decorations from the delivery bay. Each has
// one record in the save, which delivery files under the box's name.
#pragma once

#include <string>

#include "stock/boxes/box_types.h"
#include "stock/placement/item_base.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class FillProductItem;
class SpotBoxInShelf;

class Box : public ItemBase {
 public:
  static constexpr const char* kPool = "Boxs";

  int id = 0;
  BoxType type = BoxType::None;
  BoxItemType boxItemType = BoxItemType::Product;
  int quantity = 0;
  // The fixture in a furniture box. For a product box the kind is that of the shelf it goes to.
  ShelfSize shelfSize = ShelfSize::Small;
  TypeContain shelfType = TypeContain::Shelf;
  // What older saves have in place of boxItemType.
  bool isBoxFuniture = false;
  // The decoration or house furniture inside.
  int decorId = 0;
  std::string decorName;

  // Its place in a storage rack.
  bool inStorage = false;
  int idShelf = 0;
  int idRow = 0;
  int idColumn = 0;
  Ref<SpotBoxInShelf> spotBoxInShelf;

  Ref<SceneObject> arrowTut;
  // Empty unless it is a product box.
  Ref<FillProductItem> fillProductItem;

  // The product inside: 0 and the empty-name marker for any other box.
  int IdItem() const;
  void SetIdItem(int productId);
  const std::string& NameProduct() const;

  // A box whose record was deleted is never written again.
  void SaveData() override;
  void DeleteData();
  // Fills a product box with `quantity` units.
  virtual void LoadProduct() {}
  // Has a restored product box taken back by its rack, or removed.
  virtual void LoadInStorage() {}

  // Shows the arrow during the tutorial's first deliveries, at the end of the frame.
  void CheckArrow();
  void HideArrowTut();

 protected:
  void Hidden() override { HideArrowTut(); }

 private:
  // So a box that was thrown or pushed is found where it fell.
  void Collided(Collider& /*other*/) override { SaveData(); }
};

class BoxProduct : public Box {
 public:
  void LoadProduct() override;
  void LoadInStorage() override;

 private:
  void Created() override;
  // Shows the cover and the label of the present product on the model, once there is one.
  void Dress();
  Routine ReturnToRack();
};

class BoxFuniture : public Box {};
class BoxDecor : public Box {};
class BoxHouseFurniture : public Box {};

}  // namespace dunholt
