// The dialogs that upgrade a shelf and that sell a fixture.
#pragma once

#include "framework/popups/popup.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class BaseShelf;
class Image;
class Shelf;
class Text;

class PopupUpgradeShelf : public Popup<PopupUpgradeShelf> {
 public:
  Ref<Image> currentShelfImg;
  Ref<Image> nextLvShelfImg;
  Ref<SceneObject> upgByMcoin;
  Ref<SceneObject> upgByCash;
  Ref<Text> mcoinRequire;
  Ref<Text> cashRequire;
  // Their terms have the parameter "NUMBER".
  Ref<Text> profitParam;
  Ref<Text> currentLvParam;
  Ref<Text> nextLvParam;

  // Does nothing for a shelf without a next level.
  static void Show(Shelf& shelf);
  void Init() override;
  void Confirm();
  void Close() { Dismiss(); }

 private:
  bool Pay() const;

  Ref<Shelf> shelf;
};

// On confirmation it pays and raises GamePlayEvent::SellShelf; the placement panel that is open
// then takes the fixture away.
class PopupSellShelf : public Popup<PopupSellShelf> {
 public:
  Ref<Image> shelfImg;
  Ref<Text> sellPriceText;

  static void Show(const BaseShelf& shelf);
  // For a fixture that is no shelf, such as a register.
  static void Show(TypeContain type, ShelfSize size, float marketPrice);
  void Init() override;
  void Confirm();
  void Cancel() { Dismiss(); }

 private:
  TypeContain shelfType = TypeContain::None;
  ShelfSize shelfSize = ShelfSize::None;
  float sellPrice = 0;
};

}  // namespace dunholt
