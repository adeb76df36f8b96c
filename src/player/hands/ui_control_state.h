// What the player's hands are busy with.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

// Names the states by which the manager finds its controls; asking for a value that no control
// serves leaves the current state running.
DUNHOLT_ENUM(UIControlState, free_hand, selected_box, selected_decor_box, put_down_shelf,
             put_down_cashcouter, set_price, payment, selected_fireExiting, put_down_computer,
             put_down_storage, put_down_decor_obj, view_shelf, selected_broom, fishing,
             select_garbage, view_house, put_down_house_furniture_obj,
             selected_house_furniture_box);

}  // namespace dunholt
