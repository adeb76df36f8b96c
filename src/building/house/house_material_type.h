// What the house is built of. The numbers are part of the save format.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

DUNHOLT_ENUM(HouseMaterialType, None = -1, Stone, Iron, Cement, Sand, Brick, Tile, Wood, Glasses,
             Screws, Water_Pipe, Electric_Lights, Paint, Waterproof, Stair_Tiles, Switches_Sockets);

}  // namespace dunholt
