// A row of the building shop's cart, as plain data that the row's widget holds.
#pragma once

#include <string>

#include "stock/shop/item_cart.h"

namespace dunholt {

struct BuildingItemProductPay {
  int productID = 0;
  int number = 1;
  float pricePerOneProduct = 0;
  int idItemCart = 0;
  std::string originName;  // untranslated
  float deliveryTime = 0;
  bool spawnInStore = false;
  TypeInBox typeInBox = TypeInBox::None;
};

}  // namespace dunholt
