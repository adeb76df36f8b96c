// The overview of every compartment: a page of sales shelves and a page of storage racks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "framework/popups/popup.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class Image;
class ItemStoreManager;
class ShelfManagerUI;
class SlidingHighlight;
class Text;
struct ShelfDTO;

// A page of rows.
class LayoutPopupManager : public Component {
 public:
  Ref<SceneObject> content;

  virtual void LoadShelfData() = 0;

 protected:
  // Replaces the rows by one for each saved shelf that the page lists.
  virtual void CreateShelfManageUI();
  virtual bool Lists(const ShelfDTO& shelf) const = 0;

  std::vector<Ref<ShelfManagerUI>> shelfManagers;
};

class StoreProductManager : public LayoutPopupManager {
 public:
  // The slot that the chooser is open for, and its shelf.
  std::string shelfKeyChange;
  Ref<ItemStoreManager> itemToChange;

  void LoadShelfData() override;
  // Shows the rows of one kind, or all of them for None.
  void Select(TypeContain kind);
  // Assigns the product to the slot, if that is empty.
  void UpdateItemToChange(int newId);
  void UpdateShelfCompartmentInfor(std::string_view shelfKey, int compartmentIndex);

 private:
  void Shown() override;
  bool Lists(const ShelfDTO& shelf) const override;
};

class StorageProductManager : public LayoutPopupManager {
 public:
  Ref<SceneObject> txtUnlockServiceWarehouse;
  Ref<SceneObject> txtEmptyShelfWarehouse;

  void LoadShelfData() override;

 private:
  void CreateShelfManageUI() override;
  bool Lists(const ShelfDTO& shelf) const override;
};

// A category button of the store page.
class SelectTypeProductManage : public Component {
 public:
  static constexpr Color notSelectedColor = Color::Hex(0x859EB2);

  explicit SelectTypeProductManage(TypeContain kind) : typeContain(kind) {}

  TypeContain typeContain;
  Ref<Image> image;
  // Optional.
  Ref<Image> iconImage;
  Ref<Text> textType;
  // The background while it is not selected, and while it is.
  Sprite manager_1_Sprite;
  Sprite manager_2_Sprite;

  void Click() const;
  void Select(TypeContain kind);

 private:
  void Shown() override;
};

class PopupManagerProduct : public Popup<PopupManagerProduct> {
 public:
  Ref<StoreProductManager> storeProductManager;
  Ref<SlidingHighlight> objMove;
  std::vector<Ref<SceneObject>> layoutTabs;
  std::vector<Ref<LayoutPopupManager>> layouts;
  // Fills every shelf, for testers.
  Ref<SceneObject> testFill;

  void Init() override;
  static void ClickLayoutTab(int id);
  void ChangeTab(int tab);

 private:
  void Shown() override;
};

}  // namespace dunholt
