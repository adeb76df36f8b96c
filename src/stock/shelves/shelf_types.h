// The kinds and sizes of fixtures, and the arrangements of product places. Their numbers and names
// are part of the save format.
#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace dunholt {

// The kind of a fixture; the first four are also the categories of products.
DUNHOLT_ENUM(TypeContain, Shelf, Fruit_Shelf, Freezer, Fridge, Fire_extinguisher, Cash_register,
             Warehouse_shelves, Decor_Shelf_Square, Decor_Shelf_Vertical, Decor_Shelf_Horizontal,
             None, Broom);

// None marks what has no size: registers, brooms, decoration shelves.
DUNHOLT_ENUM(ShelfSize, Small, Big, None, Corner, Middle, Super_Large_2_Layer);

// Places across x deep x high in a box or compartment. The last two digits are the capacity.
DUNHOLT_ENUM(TypeSizeContain, None = 0, _5x3x1 = 115, _4x3x1 = 212, _4x2x1 = 308, _2x2x1 = 404,
             _3x3x1 = 509, _2x2x6 = 624, _2x2x2 = 708, _1x9x1 = 809, _1x1x2 = 902, _2x5x1 = 1010,
             _3x2x1 = 1106, _3x3x2 = 1218, _5x2x2 = 1320, _13x2x1 = 1426, _2x4x6 = 1548,
             _3x3x1_m = 1609, _3x5x1_A = 1715, _3x5x1_B = 1815, _3x1x3 = 1909, _2x3x3 = 2018,
             _9x1x1 = 2109, _2x2x3 = 2212, _2x2x3B = 2312, _2x3x2 = 2412, _2x3x4 = 2524,
             _3x4x1 = 2612, _4x4x1 = 2716, _2x2x4 = 2816, _5x4x1 = 2920, _6x3x1 = 3018,
             _8x1x1 = 3108, _pizza_slice = 3208, _pizza_slice_2 = 3316, _2x1x4 = 3408,
             _get_product = 3504);

constexpr int CapacityOf(TypeSizeContain arrangement) {
  return static_cast<int>(arrangement) % 100;
}

// Whether customers buy from this kind of fixture.
constexpr bool IsSalesShelf(TypeContain type) {
  return type >= TypeContain::Shelf && type <= TypeContain::Fridge;
}

// "Big_Shelf", or the kind alone for a fixture without a size. Save keys begin with it.
inline std::string ShelfTemplateName(TypeContain type, ShelfSize size) {
  return size == ShelfSize::None ? EnumName(type) : EnumName(size) + "_" + EnumName(type);
}

}  // namespace dunholt
