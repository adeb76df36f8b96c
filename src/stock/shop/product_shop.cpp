/*
 * Fills the product tab with rows that put boxes into the cart, and draws random products for
 * rewards. A row keeps a pointer to its catalogue record and works out licence, price and new
 * marker afresh in SetState. AddCart builds a line from that record, and the base class adds the
 * number and the price before sending it off.
 */
#include "stock/shop/product_shop.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/waiting.h"
#include "shell/config/item_utils.h"
#include "stock/shop/shop_rules.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr int kFirstOrderProduct = 3;
constexpr int kPickItemStep = 15;
// Long enough for the first rows to show that they are new.
constexpr float kBadgeStay = 0.1f;
constexpr float kRewardDeliveryTime = 0.01f;

// The pointers lead into the catalogue's own records, so they hold only while that container is
// not rebuilt.
std::vector<const ProductStat*> LicensedProducts() {
  std::vector<const ProductStat*> licensed;
  for (const ProductStat& product : shop::Catalogue().productContainer) {
    if (shop::HasLicense(product.licenseUnlock)) licensed.push_back(&product);
  }
  return licensed;
}

ItemProductPay RewardLine(const ProductStat& product) {
  return {.productID = product.id,
          .idItemCart = static_cast<int>(product.shelfType),
          .shelfType = product.shelfType,
          .spawnInStore = true};
}

}  // namespace

void ProductItemUI::LoadInfor(const ProductStat& stat) {
  // Has to be set first: Present calls SetState, which reads it.
  productStat = &stat;
  priceText->SetText(FixedText(stat.UnitCost(), 2));
  quantityPerBox->SetText(std::to_string(stat.quantityPerBox));
  shelfTypeImg->SetSprite(ShelfKindIcon(stat.shelfType));
  Present(ItemUtils::GetFormattedProductName(stat.productName), ProductIcon(stat.productName));
  handTut->SetActive(!shop::Tutorial().pickItemShop && stat.id == kFirstOrderProduct);
}

void ProductItemUI::SetState() {
  // The button counts whole boxes, unlike priceText: at 24 a box without a reduction, two boxes
  // show 48.00.
  SetPrice(productStat->purchasePricePerBox, PriceReduction());
  // Init builds a row for each product in the catalogue; those without a licence are hidden here.
  SetActive(shop::HasLicense(GetLicense()));
  newUnlock->SetActive(shop::IsNew(ShopType::Product, GetLicense()));
}

int ProductItemUI::GetLicense() const { return productStat->licenseUnlock; }

std::string ProductItemUI::ButtonPrice(float price) const { return FixedText(price, 2); }

void ProductItemUI::AddCart() {
  Offer({.productId = productStat->id,
         .itemCartID = static_cast<int>(productStat->shelfType),
         .productName = productStat->productName,
         .deliveryTime = productStat->deliveryTime,
         .deliveryAmount = static_cast<float>(productStat->deliveryEnegy),
         .shelfSize = ShelfSize::None,
         .shelfType = TypeContain::None,
         .typesInBox = TypeInBox::Product});
  // The line has already been offered; what follows runs only for the first product ever picked.
  if (!shop::PassLesson(&TutorialPrefs::pickItemShop, kPickItemStep)) return;
  GameEvent::CompleteTut.Raise();
  // The hand may be on another row than the one that the player took.
  for (const auto& row : Object().Parent()->GetAllInChildren<ProductItemUI>()) row->handTut->Off();
}

void ProductShop::Shown() {
  productStats = LicensedProducts();
  if (!shop::Badges().Contains(ShopType::Product)) return;
  // Rows read the badge for their new marker as they load, so removing it at once could leave new
  // products unmarked.
  StartRoutine(WaitForSeconds(kBadgeStay, [] { shop::MarkSeen(ShopType::Product); }));
}

void ProductShop::Init() {
  ShowRows(listProductItemUI, "ItemProduct", shop::Catalogue().productContainer);
}

// Each draw is independent, so a product may come up twice and then gives two lines, not one line
// of two.
std::vector<ItemProductPay> ProductShop::GetRandomProductItem(int productNumber) {
  const std::vector<const ProductStat*> candidates = LicensedProducts();
  std::vector<ItemProductPay> lines;
  for (int i = 0; i < productNumber; ++i) {
    const ProductStat& product = *Random::Pick(candidates);
    lines.push_back(RewardLine(product));
    lines.back().deliveryTime = kRewardDeliveryTime;
    lines.back().originName = product.productName;
  }
  return lines;
}

std::vector<ItemProductPay> ProductShop::GetRandomProductItemLock() {
  int highest = LicensePrefs::kLicenses - 1;
  while (highest > 0 && !shop::HasLicense(highest)) --highest;
  // Keeps highest + 2 at or below the last licence. With 20 licences and number 19 owned, highest
  // becomes 17 and the draw is from 18 and 19.
  highest = std::min(highest, static_cast<int>(shop::Catalogue().licenseContainer.size()) - 3);

  std::vector<const ProductStat*> candidates = shop::ProductsOfLicense(highest + 1);
  std::ranges::copy(shop::ProductsOfLicense(highest + 2), std::back_inserter(candidates));
  return {RewardLine(*Random::Pick(candidates))};
}

}  // namespace dunholt
