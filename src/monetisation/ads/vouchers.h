// The shops' vouchers. One that was granted lasts until an order is paid or the run ends.
#pragma once

#include "engine/core/launch_state.h"

namespace dunholt::Vouchers {

inline LaunchState<bool> applyVoucherShop;
inline LaunchState<bool> applyVoucherBuildingShop;

}  // namespace dunholt::Vouchers
