// The models and kinds of boxes. Their numbers and names are part of the save format.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

// A model's name is its template's name and begins the box's save key. None also marks an empty
// rack row.
DUNHOLT_ENUM(BoxType, Box_Fruit, Box_1, B1_4x3x1_SH, Box_2, Box_3, Box_4, Box_5, Box_6, B1_2x2x6_IC,
             Box_7, Box_8, Box_9, B3_3x3x1_FG, Box_10, Box_11, Box_12, Box_13, B2_3x3x2_IC,
             B3_5x2x2_SH, Box_14, Box_15, B5_4x3x1_SH, None, Box_16, Box_17, Tray_1, Tray_2,
             Machine_1);

DUNHOLT_ENUM(BoxItemType, Product, Funiture, Decor, House_Furniture);

}  // namespace dunholt
