// The packs that can be held for good.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

DUNHOLT_ENUM(PackType, NoAds1, NoAds2, NoAds3, FreeTax, FreeDelivery, StarterPack, VIP, None);

}  // namespace dunholt
