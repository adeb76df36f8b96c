// Display names of configured items, and the copies between the shapes of an order line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "building/house/building_item_product_pay.h"
#include "stock/shop/item_cart.h"

namespace dunholt {
class Text;
}

namespace dunholt::ItemUtils {

// "item_milk_box_2" gives "milk box".
std::string GetFormattedProductName(std::string_view productName);
// "FRUIT_SHELF" gives "Fruit Shelf".
std::string GetFormattedShelfName(std::string_view shelfName);
// The names above are in English. The player reads the translation of kGoodsTerms + the name, or
// else the name itself.
inline constexpr char kGoodsTerms[] = "Goods/";
std::string InPlayersLanguage(const std::string& englishName);
void ShowName(Text& text, const std::string& englishName);
// The text before the first "_".
std::string GetShelfSizeStringFromString(std::string_view key);
// The size that the text names or begins with; otherwise None.
ShelfSize CheckShelfSizeExist(std::string_view shelfSizeString);
// The kind that the whole text names; otherwise None.
TypeContain CheckShelfTypeExist(std::string_view shelfTypeString);

ItemCart ConvertItemProductPayToItemCart(const ItemProductPay& productPay);
ItemProductPay ConvertItemCartToItemProductPay(const ItemCart& cart);
ItemProductPay ConvertBuildingPayToShopPay(const BuildingItemProductPay& buildingPay);
std::vector<ItemCart> ConvertListItemProductPayToListItemCart(
    const std::vector<ItemProductPay>& rows);
std::vector<ItemProductPay> ConvertListItemCartToListItemProductPay(
    const std::vector<ItemCart>& lines);
std::vector<ItemProductPay> ConvertBuildingPaysToShopPays(
    const std::vector<BuildingItemProductPay>& rows);

}  // namespace dunholt::ItemUtils
