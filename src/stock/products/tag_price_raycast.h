// A compartment's price tag. It is shown while the compartment holds units.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class Text;

class TagPriceRaycast : public ItemRaycast {
 public:
  TagPriceRaycast() : ItemRaycast(ObjectType::Tag) {}

  Ref<Text> priceText;
  Ref<Text> profitValue;
  Ref<Collider> collider;

  // 0 or less for none.
  int idProductInFloor = 0;
  // A percentage.
  float currentProfit = 0;

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;

  // Shows the tag, with the product's set price.
  void ShowProduct(int productId);
  void UpdateProfitValue(float profit);
  // In the tutorial's colour.
  void ShowHighlight() { SetOutlines(true, kTutorialOutline); }

 private:
  void Shown() override;
  void Hidden() override;

  void SetPrice(int productId);
  void UpdragePrice(float value);
  Routine BecomeTappable();
};

}  // namespace dunholt
