// The addresses of the computer shop's tabs.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

DUNHOLT_ENUM(ShopType, Product = 0, Funiture, Exterior, Pack = 10, Ticket, Mcoin, Cash, Premium,
             License = 20, Extend, Warehouse, Service = 30, ShopName = 40, Interior = 42);

constexpr int GroupOf(ShopType type) { return static_cast<int>(type) / 10; }
constexpr int TabOf(ShopType type) { return static_cast<int>(type) % 10; }

}  // namespace dunholt
