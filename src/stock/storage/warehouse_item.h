// Marks what closes off one expansion of the warehouse. The store hides them in child order.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class WarehouseItem : public Component {};

}  // namespace dunholt
