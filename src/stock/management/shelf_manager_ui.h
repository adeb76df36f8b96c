// A shelf on the management screens: a row with one slot for each compartment. It shows the shelf's
// saved record, not the shelf itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class Image;
class ShelfManagerUI;
class Text;

// The pictures of the rows. A rack has the grounds of a fruit stand.
struct ConfigProductManager {
  Sprite bg_shelf, bg_up_shelf, type_shelf;
  Sprite bg_shelf_fruit, bg_up_shelf_fruit, type_shelf_fruit;
  Sprite bg_shelf_freezer, bg_up_shelf_freezer, type_shelf_freezer;
  Sprite bg_shelf_frigde, bg_up_shelf_frigde, type_shelf_frigde;
  Sprite type_shelf_warehouse;
};

class ItemStoreManager : public Component {
 public:
  // For `quantityMax`: what a sales shelf holds of the product.
  static constexpr int kProductsCapacity = -1;

  Ref<Image> imageProduct;
  Ref<Text> textQuantityProduct;
  // Tints a product that has run out.
  Color colorProduct;
  // They assign a product to a compartment that has none, and that has run out of one.
  Ref<SceneObject> addBtn;
  Ref<SceneObject> rotateBtn;

  TypeContain type = TypeContain::None;
  // The compartment's index.
  int id = 0;
  bool empty = true;

  // A product id of 0 is no product.
  void SetQuantityProduct(int ProductID, int Quantity, TypeContain typeContain, int index,
                          int quantityMax = kProductsCapacity);
  void SetSpriteProduct(int ProductID);
  void AddBtnClick();
  void ChangeBtnClick() { AddBtnClick(); }
};

// Pooled as "Items UI/Shelf_" and the number of compartments.
class ShelfManagerUI : public Component {
 public:
  // The pictures must outlive the row.
  explicit ShelfManagerUI(const ConfigProductManager& pictures) : config(pictures) {}

  Ref<Image> bgImage;
  Ref<Image> bgImageUp;
  Ref<Image> typeImage;
  std::vector<Ref<ItemStoreManager>> itemStoreManagers;

  // The kind in a save key such as "Big_Fruit_Shelf_123456". Throws for a key without "_".
  static TypeContain ExtractType(std::string_view key);
  void SetKeyShelf(std::string shelfKey);
  const std::string& ShelfKey() const { return shelfKey_; }
  TypeContain GetTypeContain() const { return typeContain_; }
  // The store page lists the highest first.
  int GetShelfPrioritize() const;
  void LoadShelf();
  void UpdateProductQuantity(int compartmentIndex);

 private:
  void Init();
  void UpdateVisual(const Sprite& bgSprite, const Sprite& typeSprite, const Sprite& upSprite);

  const ConfigProductManager& config;
  std::string shelfKey_;
  TypeContain typeContain_ = TypeContain::None;
};

}  // namespace dunholt
