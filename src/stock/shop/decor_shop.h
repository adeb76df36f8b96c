// The decoration tab.
#pragma once

#include "stock/shop/shop_rows.h"

namespace dunholt {

struct DecorStat;

class DecorItemUI : public CartOffer {
 public:
  // Turned to show where the decoration goes: floor, wall or ceiling.
  Ref<SceneObject> posType;

  void LoadInfor(const DecorStat& stat);
  void SetState() override;
  void AddCart() override;
  // Buys one past the cart, at the list price. It is delivered at the house.
  void Buy();

 private:
  ItemCart InitCart() const;

  const DecorStat* decorStat = nullptr;
};

class DecorShop : public RecordList<DecorItemUI, DecorStat> {
 public:
  // For a plain scroll view in place of the recycling list.
  void Init();

 private:
  void Shown() override;

  std::vector<Ref<DecorItemUI>> listDecorItemUI;
};

}  // namespace dunholt
