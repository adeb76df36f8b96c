/*
 * Fills the rows of the decoration tab and turns a decoration into an order line, which goes
 * either to the cart or straight to delivery. A row keeps a pointer to its catalogue record, so
 * LoadInfor has to run before the row's other methods. AddCart and Buy both build their line with
 * LineOf, and differ in the base that is added to the decoration's id.
 */
#include "stock/shop/decor_shop.h"

#include <optional>

#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "shell/config/item_utils.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"

namespace dunholt {
namespace {

// Where the cart ids of decorations that were bought at once begin.
constexpr int kBoughtAtOnce = 800;

// The type is a set of bits, tested in a fixed order: one that has both Ground and Wall gives 0,
// not 90. Without any of the three there is no angle, and the marker is not turned.
std::optional<float> MarkerAngle(PutDownPositionType type) {
  const auto has = [type](PutDownPositionType bit) {
    return (static_cast<int>(type) & static_cast<int>(bit)) != 0;
  };
  if (has(PutDownPositionType::Ground)) return 0;
  if (has(PutDownPositionType::Wall)) return 90;
  if (has(PutDownPositionType::Ceiling)) return 180;
  return std::nullopt;
}

// The base keeps the two ways of buying apart: decoration 5 gets cart id 205 from AddCart and 805
// from InitCart.
ItemCart LineOf(const DecorStat& decor, int firstCartId) {
  return {.productId = decor.id,
          .itemCartID = firstCartId + decor.id,
          .productName = decor.nameDecor,
          .pricePerOneProduct = decor.cash,
          .deliveryTime = static_cast<float>(decor.timeDelivery),
          .number = 1,
          .shelfSize = ShelfSize::None,
          .shelfType = TypeContain::None};
}

}  // namespace

void DecorItemUI::LoadInfor(const DecorStat& stat) {
  decorStat = &stat;
  priceText->SetText(PlainPrice(stat.cash));
  if (const auto angle = MarkerAngle(stat.positionType)) {
    posType->SetLocalRotation(AngleAxis(*angle, kForward));
  }
  Present(ItemUtils::GetFormattedProductName(stat.nameDecor), Sprite(stat.icon),
          "Decor/" + stat.nameDecor);
}

void DecorItemUI::SetState() { SetPrice(decorStat->cash, PriceReduction()); }

void DecorItemUI::AddCart() {
  ItemCart line = LineOf(*decorStat, static_cast<int>(ItemCartType::Decor));
  line.typesInBox = TypeInBox::Decor;
  Offer(std::move(line));
}

ItemCart DecorItemUI::InitCart() const { return LineOf(*decorStat, kBoughtAtOnce); }

void DecorItemUI::Buy() {
  // Payment comes first, so a failed one leaves the shop open and raises no order.
  if (!CurrencyManager::Instance()->SpendCash(decorStat->cash, true, PointType::decor)) return;
  PopupShop::Dismiss();
  GameEvent::BuyItem.Raise({InitCart()});
}

void DecorShop::Shown() {
  // Emptied first, because the tab can be shown again and would list the decorations twice.
  productStats.clear();
  for (const DecorStat& decor : shop::Catalogue().decorContainer) productStats.push_back(&decor);
}

void DecorShop::Init() { ShowRows(listDecorItemUI, "ItemDecor", shop::Catalogue().decorContainer); }

}  // namespace dunholt
