#include "shell/config/item_utils.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/text.h"

namespace dunholt::ItemUtils {
namespace {

template <class To, class From>
std::vector<To> ConvertEach(const std::vector<From>& list, To (*convert)(const From&)) {
  std::vector<To> converted;
  for (const From& item : list) converted.push_back(convert(item));
  return converted;
}

}  // namespace

std::string GetFormattedProductName(std::string_view productName) {
  constexpr std::string_view kPrefix = "item_";
  if (productName.starts_with(kPrefix)) productName.remove_prefix(kPrefix.size());
  std::size_t end = 0;
  const auto isVariantNumber = [&](std::size_t at) {
    return productName[at] == '_' && productName.find_first_of("0123456789", at) == at + 1;
  };
  while (end < productName.size() && !isVariantNumber(end)) ++end;
  return ReplaceAll(productName.substr(0, end), "_", " ");
}

std::string GetFormattedShelfName(std::string_view shelfName) {
  const std::string words = ReplaceAll(shelfName, "_", " ");
  const std::string capitals = ToUpper(words);
  std::string name = ToLower(words);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i == 0 || name[i - 1] == ' ') name[i] = capitals[i];
  }
  return name;
}

std::string InPlayersLanguage(const std::string& englishName) {
  const std::string* translation = Localisation::Find(kGoodsTerms + englishName);
  return translation ? *translation : englishName;
}

void ShowName(Text& text, const std::string& englishName) {
  text.SetTerm(kGoodsTerms + englishName, englishName);
}

std::string GetShelfSizeStringFromString(std::string_view key) {
  return std::string(key.substr(0, key.find('_')));
}

ShelfSize CheckShelfSizeExist(std::string_view shelfSizeString) {
  if (const std::optional<ShelfSize> size = ParseEnum<ShelfSize>(shelfSizeString)) return *size;
  return ParseEnum<ShelfSize>(GetShelfSizeStringFromString(shelfSizeString))
      .value_or(ShelfSize::None);
}

TypeContain CheckShelfTypeExist(std::string_view shelfTypeString) {
  return ParseEnum<TypeContain>(shelfTypeString).value_or(TypeContain::None);
}

ItemCart ConvertItemProductPayToItemCart(const ItemProductPay& productPay) {
  return {.productId = productPay.productID,
          .itemCartID = productPay.idItemCart,
          .productName = productPay.originName,
          .pricePerOneProduct = productPay.pricePerOneProduct,
          .deliveryTime = productPay.deliveryTime,
          .deliveryAmount = productPay.deliveryAmount,
          .number = productPay.number,
          .shelfSize = productPay.shelfSize,
          .shelfType = productPay.shelfType,
          .spawnInStore = productPay.spawnInStore,
          .typesInBox = productPay.typeInBox};
}

ItemProductPay ConvertItemCartToItemProductPay(const ItemCart& cart) {
  return {.productID = cart.productId,
          .number = cart.number,
          .pricePerOneProduct = cart.pricePerOneProduct,
          .idItemCart = cart.itemCartID,
          .deliveryTime = cart.deliveryTime,
          .deliveryAmount = cart.deliveryAmount,
          .originName = cart.productName,
          .shelfSize = cart.shelfSize,
          .shelfType = cart.shelfType,
          .spawnInStore = cart.spawnInStore,
          .typeInBox = cart.typesInBox};
}

ItemProductPay ConvertBuildingPayToShopPay(const BuildingItemProductPay& buildingPay) {
  Log::Info("Delivery time {}", buildingPay.deliveryTime);
  return {.productID = buildingPay.productID,
          .number = buildingPay.number,
          .pricePerOneProduct = buildingPay.pricePerOneProduct,
          .idItemCart = buildingPay.idItemCart,
          .deliveryTime = buildingPay.deliveryTime,
          .originName = buildingPay.originName,
          .spawnInStore = buildingPay.spawnInStore,
          .typeInBox = buildingPay.typeInBox};
}

std::vector<ItemCart> ConvertListItemProductPayToListItemCart(
    const std::vector<ItemProductPay>& rows) {
  return ConvertEach(rows, ConvertItemProductPayToItemCart);
}

std::vector<ItemProductPay> ConvertListItemCartToListItemProductPay(
    const std::vector<ItemCart>& lines) {
  return ConvertEach(lines, ConvertItemCartToItemProductPay);
}

std::vector<ItemProductPay> ConvertBuildingPaysToShopPays(
    const std::vector<BuildingItemProductPay>& rows) {
  return ConvertEach(rows, ConvertBuildingPayToShopPay);
}

}  // namespace dunholt::ItemUtils
