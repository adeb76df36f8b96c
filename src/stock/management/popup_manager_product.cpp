/*
 * Builds the pages of the overview from the saved shelf records and keeps them in step with the
 * player's choices. Choosing a tab raises ChangeTab; the popup then shows one page and has it
 * rebuild its rows. The category buttons and the store page don't know each other: both listen to
 * SelectTypeOnManageProduct, which a button raises with its own kind. A slot that opens the
 * chooser leaves itself in itemToChange, where UpdateItemToChange finds it later.
 */
#include "stock/management/popup_manager_product.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/waiting.h"
#include "player/player_value_manager.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "stock/management/shelf_manager_ui.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/shop/shop_rows.h"
#include "stock/shop/shop_tabs.h"

namespace dunholt {

void LayoutPopupManager::CreateShelfManageUI() {
  // The exchange empties the member before the old rows go back to the pool, so the list holds no
  // despawned row while the new ones are added.
  for (const auto& row : std::exchange(shelfManagers, {})) ItemsUI().Despawn(row->Object());
  for (const auto& [key, shelf] :
       DataManager::Instance()->ShelfContainerPrefs().shelfDataContainer) {
    // A damaged record may stand for no shelf, or have more compartments than its shelf.
    const Ref<Shelf> placed = ShelfManager::Instance()->CheckShelfExistInScene(key).As<Shelf>();
    if (!placed || !Lists(shelf)) continue;
    // The compartment count of the placed shelf picks the pool, so a shelf with 4 compartments
    // gets a "Shelf_4" row.
    const std::string rowTemplate = "Shelf_" + std::to_string(placed->shelvesCompartment.size());
    shelfManagers.push_back(ItemsUI().Spawn(rowTemplate, content).Get<ShelfManagerUI>());
    shelfManagers.back()->SetKeyShelf(key);
  }
}

void StoreProductManager::Shown() {
  Listen(GameEvent::SelectTypeOnManageProduct, &StoreProductManager::Select);
}

bool StoreProductManager::Lists(const ShelfDTO& shelf) const { return !shelf.isWarehouse; }

void StoreProductManager::LoadShelfData() {
  CreateShelfManageUI();
  // Clears the category filter. It comes after the rows are built because Select reaches only
  // those already in shelfManagers.
  GameEvent::SelectTypeOnManageProduct.Raise(TypeContain::None);
  // Stable, so shelves of equal priority keep the order of the saved container.
  std::ranges::stable_sort(shelfManagers, std::greater(),
                           [](const auto& row) { return row->GetShelfPrioritize(); });
  for (const Ref<ShelfManagerUI>& row : shelfManagers) {
    // Sending each row to the end in turn leaves them on screen in sorted order.
    row->Object().MoveToLast();
    row->LoadShelf();
  }
}

void StoreProductManager::Select(TypeContain kind) {
  for (const Ref<ShelfManagerUI>& row : shelfManagers) {
    row->SetActive(kind == TypeContain::None || kind == row->GetTypeContain());
  }
}

void StoreProductManager::UpdateShelfCompartmentInfor(std::string_view shelfKey,
                                                      int compartmentIndex) {
  for (const Ref<ShelfManagerUI>& row : shelfManagers) {
    if (row->ShelfKey() == shelfKey) return row->UpdateProductQuantity(compartmentIndex);
  }
}

void StoreProductManager::UpdateItemToChange(int newId) {
  if (!itemToChange || !itemToChange->empty) return;
  const ProductStat& product = GameManager::Instance()->GetProductStat(newId);
  ItemStoreManager& slot = *itemToChange;
  // With a quantity of 0 the slot still counts as empty, so the player can change the choice
  // again.
  slot.SetQuantityProduct(product.id, 0, slot.type, slot.id, product.quantityPerShelf);
  slot.SetSpriteProduct(product.id);
  ShelfManager::Instance()->UpdateShelfCompartmentInfor(shelfKeyChange, product, slot.id);
}

bool StorageProductManager::Lists(const ShelfDTO& shelf) const {
  return shelf.isWarehouse && shelf.currentLevel != -1;
}

void StorageProductManager::CreateShelfManageUI() {
  // The rows must exist first, since the second notice depends on whether there are any. It also
  // needs the service, so the two notices never show together.
  LayoutPopupManager::CreateShelfManageUI();
  const bool isOpen = DataManager::Instance()->WarehousePrefs().isBuyService;
  txtUnlockServiceWarehouse->SetActive(!isOpen);
  txtEmptyShelfWarehouse->SetActive(isOpen && shelfManagers.empty());
}

void StorageProductManager::LoadShelfData() {
  CreateShelfManageUI();
  for (const Ref<ShelfManagerUI>& row : shelfManagers) row->LoadShelf();
}

void SelectTypeProductManage::Shown() {
  Listen(GameEvent::SelectTypeOnManageProduct, &SelectTypeProductManage::Select);
}

void SelectTypeProductManage::Click() const {
  GameEvent::SelectTypeOnManageProduct.Raise(typeContain);
}

void SelectTypeProductManage::Select(TypeContain kind) {
  const bool isSelected = kind == typeContain;
  const Color ink = isSelected ? kWhite : notSelectedColor;
  image->SetSprite(isSelected ? manager_2_Sprite : manager_1_Sprite);
  textType->SetColor(ink);
  if (iconImage) iconImage->SetColor(ink);
}

void PopupManagerProduct::Shown() {
  BasePopup::Shown();
  Listen(GameEvent::ChangeTab, &PopupManagerProduct::ChangeTab);
}

void PopupManagerProduct::Init() {
  BasePopup::Init();
  testFill->SetActive(PlayerValueManager::Instance()->isTest);
  ChangeTab(0);
}

void PopupManagerProduct::ClickLayoutTab(int id) { GameEvent::ChangeTab.Raise(id); }

void PopupManagerProduct::ChangeTab(int tab) {
  // The routine runs after this call has returned, so it captures the tab by value.
  StartRoutine(WaitForEndOfFrame([this, tab] {
    // The layouts and layoutTabs run in parallel: one index picks both the page and its tab. The
    // store page subscribes in Shown and raises the filter event while it loads, so it is made
    // active before LoadShelfData.
    for (int i = 0; i < std::ssize(layouts); ++i) layouts[i]->SetActive(i == tab);
    objMove->SlideTo(*layoutTabs.at(tab));
    layouts[tab]->LoadShelfData();
  }));
}

}  // namespace dunholt
