// The product tab: a box of anything that the player holds the licence for.
#pragma once

#include "stock/shop/shop_rows.h"

namespace dunholt {

struct ProductStat;

// Its price label shows what one unit costs.
class ProductItemUI : public CartOffer {
 public:
  Ref<Text> quantityPerBox;
  Ref<Image> shelfTypeImg;
  Ref<SceneObject> newUnlock;

  void LoadInfor(const ProductStat& stat);
  void SetState() override;
  void AddCart() override;
  int GetLicense() const;

 private:
  std::string ButtonPrice(float price) const override;

  const ProductStat* productStat = nullptr;
};

class ProductShop : public RecordList<ProductItemUI, ProductStat> {
 public:
  // Rewards. Lines of one box each, drawn from the licensed products.
  static std::vector<ItemProductPay> GetRandomProductItem(int productNumber);
  // One box from the two licences above the highest that is owned.
  static std::vector<ItemProductPay> GetRandomProductItemLock();

  // For a plain scroll view in place of the recycling list.
  void Init();

 private:
  void Shown() override;

  std::vector<Ref<ProductItemUI>> listProductItemUI;
};

}  // namespace dunholt
