// The card of the furniture box that is aimed at, and the confirmation that sells a piece.
#pragma once

#include "framework/popups/popup.h"
#include "stock/boxes/box_popups.h"

namespace dunholt {

class Image;
class Text;
struct HouseFurnitureStat;

class PopupBoxHouseFurnitureView : public Popup<PopupBoxHouseFurnitureView, BoxPanel> {
 public:
  Ref<Text> furnitureNameText;
  Ref<Text> count;
  Ref<Image> furnitureImg;

  // Of the piece with that catalogue id.
  static void Show(int id);
  void Init() override;
  void ButtonClose() { Dismiss(); }

 private:
  int id = 0;
};

class PopupSellHouseFurniture : public Popup<PopupSellHouseFurniture> {
 public:
  Ref<Image> furnitureImg;
  Ref<Text> sellPriceText;

  static void Show(const HouseFurnitureStat& furnitureStat);
  void Init() override;
  void Confirm();
  void Cancel() { Dismiss(); }
  void ButtonClose() { Dismiss(); }

 private:
  const HouseFurnitureStat* stat = nullptr;
  float sellPrice = 0;
};

}  // namespace dunholt
