// How goods and fixtures are shown on screens: their pictures, and a price in words.
#pragma once

#include <string>

#include "engine/core/strings.h"
#include "engine/ui/sprite.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

inline Sprite ProductIcon(const std::string& productName) {
  return Sprite("Products Icon/" + productName);
}

inline Sprite FixtureIcon(TypeContain type, ShelfSize size) {
  return Sprite("Shelves Icon/item_" + ShelfTemplateName(type, size));
}

inline Sprite ShelfKindIcon(TypeContain type) {
  return Sprite("Shelf Type Icon/icon_item_" + EnumName(type));
}

// "$2.40" or "-$0.15".
inline std::string CashText(float amount) {
  const std::string digits = FixedText(amount, 2);
  return digits.starts_with('-') ? "-$" + digits.substr(1) : "$" + digits;
}

}  // namespace dunholt
