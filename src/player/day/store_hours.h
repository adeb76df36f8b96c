// Opening and closing the store by hand, from its sign or from the side menu.
#pragma once

namespace dunholt {

bool IsStoreEmptyOfCustomers();
// Opens a closed store and closes an open one. It does nothing until the first price has been set,
// and after closing time it only says why not.
void ToggleStore();

}  // namespace dunholt
