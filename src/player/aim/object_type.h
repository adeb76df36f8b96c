// The kinds of thing that the aim can rest on.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

// Tray is a row of a storage rack, Store the open sign, Garage a piece of litter, Lifting a
// shoplifter.
DUNHOLT_ENUM(ObjectType, Empty, Box, Shelf, Tray, Tag, Store, CashCounter, Trash, Cashier,
             CreditCard, Cash, Product, Computer, BoxFuniture, Box_Decor, Decor_Obj,
             FireExitinguisher, Box_Reward, Npc_Smooking, Staff, Speaker, Broom, Fishing_Rod,
             Fishing_Shop, Cleaner, Garage, House_Rent_Board, Worker, House_Material_Reward,
             Elevator, Building_Storehouse, Lifting, DollarLifting, McoinLifting,
             House_Furniture_Obj, Box_House_Furniture, Security_Staff, Currency_Reward);

}  // namespace dunholt
