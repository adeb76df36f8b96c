// The dialog in which the player picks the product for an empty compartment.
#pragma once

#include "framework/popups/popup.h"
#include "stock/shop/shop_rows.h"

namespace dunholt {

class Button;
struct ProductStat;

class StorageViewItem : public Component {
 public:
  Ref<Image> productImg;
  Ref<Text> productName;
  // Their "NUMBER" is the units in the warehouse, and the licence that is missing.
  Ref<Text> countParam;
  Ref<Text> unlockLicenseParam;
  Ref<SceneObject> productLockBg;
  Ref<SceneObject> selected;
  Ref<Button> chooseBtn;

  void LoadInfor(const ProductStat& productStat);
  // A product that is locked leads to its licence instead.
  void ChooseItem();

 private:
  void LoadProductSprite();
  void CheckProductStatus();
  // Also counts its units.
  bool CheckProductInStorageShelf();
  bool CheckProductUnlock() const;

  const ProductStat* stat = nullptr;
  int count = 0;
};

class StorageViewContent : public RecordList<StorageViewItem, ProductStat> {
 public:
  // The products of a kind, the licensed ones first.
  void UpdateListProduct(TypeContain type);
  void UpdatateAllCell() { List().Refresh(); }
  bool Lists(int productId) const;
};

class PopupStorageProductView : public Popup<PopupStorageProductView> {
 public:
  Ref<StorageViewContent> storageView;
  // The chosen product. It stays from one opening to the next.
  int productIdIndex = 0;

  static void Show(TypeContain typeContain);
  void Init() override;
  void ChooseItem(int id);
  void Confirm();

 private:
  TypeContain type = TypeContain::None;
};

}  // namespace dunholt
