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

  // The id of a line tells its kind: a material below 100, a piece of furniture below 200, and a
  // decoration from there on. The kind gives the category of the name's term and what a box holds.
  static const char* GetCurrentKey(int idItemCart) {
    if (idItemCart < static_cast<int>(ItemCartType::Furnite)) return "House Building/";
    if (idItemCart < static_cast<int>(ItemCartType::Decor)) return "House Furniture/";
    return "Decor/";
  }
  static TypeInBox GetTypeInBox(int idItemCart) {
    if (idItemCart < static_cast<int>(ItemCartType::Furnite)) return TypeInBox::None;
    if (idItemCart < static_cast<int>(ItemCartType::Decor)) return TypeInBox::House_Building;
    return TypeInBox::Decor;
  }
  const char* GetCurrentKey() const { return GetCurrentKey(idItemCart); }
  TypeInBox GetTypeInBox() const { return GetTypeInBox(idItemCart); }
};

}  // namespace dunholt
