// The balances as the HUD shows them.
#pragma once

#include <functional>

#include "content/kit/element.h"
#include "stock/shop/shop_type.h"

namespace dunholt {

// Opens the shop at the section of a currency.
using OpenCurrencyShop = std::function<void(ShopType)>;

// The three counters in a row, about 560 by 56 units. Their "+" and "-" labels and the mcoin timer
// hang below it, so leave 60 units free there.
kit::Element CurrencyBar(const OpenCurrencyShop& openShop = {});
// The cash counter alone.
kit::Element CashCounter(const OpenCurrencyShop& openShop = {});

}  // namespace dunholt
