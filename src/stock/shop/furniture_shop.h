// The furniture tab: shelves, coolers, registers, racks and whatever else comes in a furniture box.
#pragma once

#include "stock/shop/shop_rows.h"

namespace dunholt {

struct ShelfStat;

class FurnitureItemUI : public CartOffer {
 public:
  Ref<Image> shelfTypeImg;
  // How many compartments it has; hidden for a fixture without any.
  Ref<Text> compartments;
  // Marks the one fridge that is sold at a tenth of its price.
  Ref<SceneObject> saleFridge;

  void LoadInfor(const ShelfStat& stat);
  void SetState() override;
  void AddCart() override;

 private:
  bool AllowsOneMore() const override;
  // What the quota would leave after the chosen number.
  int GetCashRegisterCanBuy() const;
  // The notice that refuses the chosen number, or null.
  const char* Refusal() const;

  const ShelfStat* shelfStat = nullptr;
};

class FurnitureShop : public RowShop {
 private:
  void Shown() override;
  void Hidden() override { sliding_.Kill(); }

  std::vector<Ref<FurnitureItemUI>> furnituresItemUI;
  Tween sliding_;
};

}  // namespace dunholt
