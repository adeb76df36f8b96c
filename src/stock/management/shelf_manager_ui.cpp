/*
 * Turns the saved record of a shelf into a row of slots with product, quantity and buttons.
 * SetKeyShelf must come first: the key finds the record, and the kind read from it picks the
 * pictures and the row's rank. LoadShelf then fills the whole row, while UpdateProductQuantity can
 * refresh a single slot. A click on a slot opens the chooser and registers the slot with the store
 * page, which applies the choice.
 */
#include "stock/management/shelf_manager_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/product_chooser.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr Color kFull{0, 1, 0, 1};
constexpr Color kSoldOut{1, 0, 0, 1};

int SortGroup(TypeContain type) {
  constexpr TypeContain kOrder[] = {TypeContain::Fruit_Shelf, TypeContain::Shelf,
                                    TypeContain::Fridge, TypeContain::Freezer};
  // The position in kOrder is the group, from 0 for fruit stands to 3 for freezers. A kind that
  // isn't listed yields the end position, 4, and so ranks last.
  return static_cast<int>(std::ranges::find(kOrder, type) - std::begin(kOrder));
}

}  // namespace

void ItemStoreManager::SetQuantityProduct(int ProductID, int Quantity, TypeContain typeContain,
                                          int index, int quantityMax) {
  // Set before the early return, because a slot without a product needs its kind and index when
  // one is assigned to it.
  type = typeContain;
  id = index;
  const bool hasProduct = ProductID != 0;
  const bool canAssign = type != TypeContain::Warehouse_shelves;
  // True both for no product and for a product that has run out; hasProduct tells the two apart.
  empty = !hasProduct || Quantity == 0;
  textQuantityProduct->SetActive(hasProduct);
  addBtn->SetActive(canAssign && !hasProduct);
  if (!hasProduct) return;
  rotateBtn->SetActive(canAssign && empty);

  const int capacity =
      CapacityOf(GameManager::Instance()->GetProductStat(ProductID).shelfArrangement);
  imageProduct->SetColor(empty ? colorProduct : kWhite);
  // With a capacity of 12, a quantity of 0 is red, 12 is green and 5 is white.
  textQuantityProduct->SetColor(empty ? kSoldOut : Quantity == capacity ? kFull : kWhite);
  textQuantityProduct->SetText(
      fmt::format("{}/{}", Quantity, quantityMax == kProductsCapacity ? capacity : quantityMax));
}

void ItemStoreManager::SetSpriteProduct(int ProductID) {
  imageProduct->SetActive(ProductID != 0);
  if (ProductID == 0) return;
  imageProduct->SetSprite(
      ProductIcon(GameManager::Instance()->GetProductStat(ProductID).productName));
}

void ItemStoreManager::AddBtnClick() {
  PopupStorageProductView::Show(type);
  StoreProductManager& page = *GetInParents<StoreProductManager>();
  // The page must know the slot and its shelf before the player confirms, since the chooser
  // returns only a product id.
  page.itemToChange = *this;
  page.shelfKeyChange = GetInParents<ShelfManagerUI>()->ShelfKey();
}

TypeContain ShelfManagerUI::ExtractType(std::string_view key) {
  if (key.find('_') == key.npos) Fail("Invalid key format.");
  // Drops the last part of the key: "Big_Fruit_Shelf_123456" becomes "Big_Fruit_Shelf".
  const std::string_view name = key.substr(0, key.rfind('_'));
  // A size's name can have several words too.
  for (std::size_t at = name.find('_'); at != name.npos; at = name.find('_', at + 1)) {
    // The prefix grows by one word each time until it names a size. Here "Big" matches at once and
    // "Fruit_Shelf" is looked up as the kind. If no prefix is a size, the result is None.
    if (ParseEnum<ShelfSize>(name.substr(0, at))) {
      return ItemUtils::CheckShelfTypeExist(name.substr(at + 1));
    }
  }
  return TypeContain::None;
}

void ShelfManagerUI::SetKeyShelf(std::string shelfKey) {
  // Reads the key before it is moved away. If ExtractType throws, the row keeps its former key and
  // kind.
  typeContain_ = ExtractType(shelfKey);
  shelfKey_ = std::move(shelfKey);
}

int ShelfManagerUI::GetShelfPrioritize() const {
  const bool isBig = shelfKey_.starts_with('B');
  // Kinds lie 3 apart and size shifts by only 1, so size never outweighs kind. A big fruit stand
  // gets 100 and a smaller one 99, a big plain shelf 97, and a big freezer 91.
  return 100 - 3 * SortGroup(typeContain_) - (isBig ? 0 : 1);
}

void ShelfManagerUI::Init() {
  switch (typeContain_) {
    case TypeContain::Shelf:
      return UpdateVisual(config.bg_shelf, config.type_shelf, config.bg_up_shelf);
    case TypeContain::Fruit_Shelf:
      return UpdateVisual(config.bg_shelf_fruit, config.type_shelf_fruit, config.bg_up_shelf_fruit);
    case TypeContain::Freezer:
      return UpdateVisual(config.bg_shelf_freezer, config.type_shelf_freezer,
                          config.bg_up_shelf_freezer);
    case TypeContain::Fridge:
      return UpdateVisual(config.bg_shelf_frigde, config.type_shelf_frigde,
                          config.bg_up_shelf_frigde);
    case TypeContain::Warehouse_shelves:
      return UpdateVisual(config.bg_shelf_fruit, config.type_shelf_warehouse,
                          config.bg_up_shelf_fruit);
    default:
      return;
  }
}

void ShelfManagerUI::UpdateVisual(const Sprite& bgSprite, const Sprite& typeSprite,
                                  const Sprite& upSprite) {
  bgImage->SetSprite(bgSprite);
  typeImage->SetSprite(typeSprite);
  bgImageUp->SetSprite(upSprite);
}

void ShelfManagerUI::LoadShelf() {
  Init();
  for (int i = 0; i < std::ssize(itemStoreManagers); ++i) UpdateProductQuantity(i);
}

void ShelfManagerUI::UpdateProductQuantity(int compartmentIndex) {
  const ShelfDTO* record = DataManager::Instance()->LoadShelfData(shelfKey_);
  // Without a record the slot keeps what it shows.
  if (!record) return;
  // The record may have fewer compartments than the row has slots; the rest are shown as default
  // compartments.
  const bool isFiled = compartmentIndex < std::ssize(record->compartments);
  const auto held = isFiled ? record->compartments[compartmentIndex] : ShelfCompartmentDTO();
  // A sales shelf passes the marker that makes the slot work out the limit from the product
  // itself.
  const int capacity = record->isWarehouse ? held.id : ItemStoreManager::kProductsCapacity;
  ItemStoreManager& slot = *itemStoreManagers.at(compartmentIndex);
  slot.SetQuantityProduct(held.productID, held.productQuantity, typeContain_, compartmentIndex,
                          capacity);
  slot.SetSpriteProduct(held.productID);
}

}  // namespace dunholt
