// An order line, as the delivery queue saves it and as the computer shop's cart holds it.
#pragma once

#include <string>

#include "engine/data/unknown_members.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

enum class TypeInBox { None, Product, Shelf, Decor, House_Building };

// Where the ranges of ItemCart::itemCartID begin.
enum class ItemCartType { Product = 0, Furnite = 100, Decor = 200 };

struct ItemCart {
  int productId = 0;
  // An ItemCartType plus the shelf kind or the decoration's id: it tells what is delivered.
  int itemCartID = 0;
  std::string productName;
  float pricePerOneProduct = 0;
  float deliveryTime = 0;
  float deliveryAmount = 0;
  int number = 0;
  ShelfSize shelfSize = ShelfSize::Small;
  TypeContain shelfType = TypeContain::Shelf;
  bool spawnInStore = false;  // otherwise at the house
  TypeInBox typesInBox = TypeInBox::None;
  UnknownMembers unknownMembers;

  bool operator==(const ItemCart&) const = default;

  void Fields(auto& field) {
    field("productId", productId);
    field("itemCartID", itemCartID);
    field("productName", productName);
    field("pricePerOneProduct", pricePerOneProduct);
    field("deliveryTime", deliveryTime);
    field("deliveryAmount", deliveryAmount);
    field("number", number);
    field("shelfSize", shelfSize);
    field("shelfType", shelfType);
    field("spawnInStore", spawnInStore);
    field("typesInBox", typesInBox);
  }
};

// A row of the cart. Rewards make these too, so it is plain data that the row's widget holds.
struct ItemProductPay {
  int productID = 0;
  int number = 1;
  float pricePerOneProduct = 0;
  int idItemCart = 0;
  float deliveryTime = 0;
  float deliveryAmount = 0;
  std::string originName;
  ShelfSize shelfSize = ShelfSize::Small;
  TypeContain shelfType = TypeContain::Shelf;
  bool spawnInStore = false;
  TypeInBox typeInBox = TypeInBox::None;
};

}  // namespace dunholt
