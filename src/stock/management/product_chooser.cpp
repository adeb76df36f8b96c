/*
 * Lists the products that fit one kind of compartment and hands the chosen one to the overview.
 * Show stores the kind, Init fills the list by it, and ChooseItem records an id and refreshes the
 * entries so that their marks agree. Only Confirm passes the id on, to the slot that the store
 * page remembers. An entry can be chosen if its product is licensed or has units in the storage
 * racks.
 */
#include "stock/management/product_chooser.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/config/item_utils.h"
#include "stock/boxes/box.h"
#include "stock/boxes/fill_product_item.h"
#include "stock/management/popup_manager_product.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/shop/license_shop.h"
#include "stock/shop/shop_rules.h"
#include "stock/stock_icons.h"

namespace dunholt {

void StorageViewItem::LoadInfor(const ProductStat& productStat) {
  stat = &productStat;
  Object().name = ItemUtils::GetFormattedProductName(stat->productName);
  ItemUtils::ShowName(*productName, Object().name);
  LoadProductSprite();
  CheckProductStatus();
}

void StorageViewItem::LoadProductSprite() { productImg->SetSprite(ProductIcon(stat->productName)); }

void StorageViewItem::CheckProductStatus() {
  // The rack check must stand first: it sets the count shown below. The other way round, a
  // licensed product would skip it and show an old count.
  const bool isOffered = CheckProductInStorageShelf() || CheckProductUnlock();
  productLockBg->SetActive(!isOffered);
  countParam->SetActive(isOffered);
  countParam->SetParameter("NUMBER", std::to_string(count));
  unlockLicenseParam->SetParameter("NUMBER", std::to_string(stat->licenseUnlock));

  const bool isChosen = GetInParents<PopupStorageProductView>()->productIdIndex == stat->id;
  selected->SetActive(isChosen);
  chooseBtn->SetInteractable(!isChosen);
}

bool StorageViewItem::CheckProductInStorageShelf() {
  count = 0;
  for (const Ref<Shelf>& rack : ShelfManager::Instance()->shelfInStorages) {
    // Includes boxes whose objects are inactive, so hidden stock counts as well.
    for (const Ref<BoxProduct>& box : rack->GetAllInChildren<BoxProduct>(Inactive::Include)) {
      if (box->IdItem() == stat->id) count += box->fillProductItem->GetQuantityInBox();
    }
  }
  return count > 0;
}

bool StorageViewItem::CheckProductUnlock() const { return shop::HasLicense(stat->licenseUnlock); }

void StorageViewItem::ChooseItem() {
  if (CheckProductInStorageShelf() || CheckProductUnlock()) {
    GetInParents<PopupStorageProductView>()->ChooseItem(stat->id);
  } else {
    PopupUnlockLicense::Show(shop::Catalogue().licenseContainer.at(stat->licenseUnlock));
  }
}

void StorageViewContent::UpdateListProduct(TypeContain type) {
  productStats.clear();
  for (const ProductStat& product : shop::Catalogue().productContainer) {
    // Keeps pointers into the catalogue, so its products must stay in place while the list is in
    // use.
    if (product.shelfType == type) productStats.push_back(&product);
  }
  std::ranges::stable_sort(productStats, {}, [](const ProductStat* product) {
    // False sorts before true, so a held licence 5 comes before a missing licence 2. Within each
    // group the lower licence leads, and products with the same licence keep the catalogue's
    // order.
    return std::pair(!shop::HasLicense(product->licenseUnlock), product->licenseUnlock);
  });
  List().ReloadData();
}

bool StorageViewContent::Lists(int productId) const {
  return std::ranges::count(productStats, productId, &ProductStat::id) > 0;
}

void PopupStorageProductView::Show(TypeContain typeContain) {
  // Set before the popup is shown because Init reads it.
  Prepare().type = typeContain;
  Popup::Show();
}

void PopupStorageProductView::Init() {
  BasePopup::Init();
  storageView->UpdateListProduct(type);
}

void PopupStorageProductView::ChooseItem(int id) {
  productIdIndex = id;
  storageView->UpdatateAllCell();
}

void PopupStorageProductView::Confirm() {
  const Ref<PopupManagerProduct> overview = PopupManagerProduct::Instance();
  // What was chosen in an earlier opening may belong on another kind of shelf.
  if (overview && storageView->Lists(productIdIndex)) {
    overview->storeProductManager->UpdateItemToChange(productIdIndex);
  }
  Dismiss();
}

}  // namespace dunholt
