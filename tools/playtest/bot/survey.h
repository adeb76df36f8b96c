// What a shopkeeper knows about the store. For source files: it includes a lot.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "player/hands/ui_control_state.h"
#include "shell/config/product_container.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "stock/boxes/box.h"
#include "stock/shelves/area_storage.h"

namespace dunholt::playtest {

const UserPrefs& User();
const DayGameplayPrefs& Today();
const TutorialPrefs& Lessons();
UIControlState Hands();
bool IsDeliveryDue();

// Those of the sales shelves.
std::vector<Ref<AreaStorage>> Compartments();
int UnitsOnShelves();
// One that holds the product and has room, or else an empty one of its kind; none of those left
// out.
Ref<AreaStorage> RoomFor(const ProductStat& product, const std::set<std::string>& leftOut = {});
std::vector<const ProductStat*> LicensedProducts();

// Those that lie about, the highest first.
std::vector<Ref<Box>> LooseBoxes();
// Null for a box that holds no units.
const ProductStat* ContentsOf(const Box& box);

}  // namespace dunholt::playtest
