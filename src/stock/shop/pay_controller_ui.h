// The computer shop's cart: products, fixtures and decorations, thirty units at most.
#pragma once

#include "stock/shop/cart.h"

namespace dunholt {

class PayControllerUI : public PayControllerBase {
 public:
  static constexpr int maxUnit = 30;

  PayControllerUI();

  // Takes as many of the line's units as there is room for.
  void AddProduct(const ItemCart& order) override;
  void Buy() override;
  // Whether there is room for another unit.
  bool CheckMaxUnit() const { return cntUnit < maxUnit; }
  int CountFixtures(TypeContain type) const;

  std::string NameOf(const ItemProductPay& line) const override;
  Sprite PictureOf(const ItemProductPay& line) const override;
  bool AllowsOneMore(const ItemProductPay& line) const override;

 private:
  int CountUnits(int idItemCart) const;
  void CreditOrder();
};

// The itemCartID of a line of fixtures.
constexpr int FixtureCartId(TypeContain type) {
  return static_cast<int>(ItemCartType::Furnite) + static_cast<int>(type);
}

}  // namespace dunholt
