/*
 * Shows the fixtures for sale, limits how many can be chosen, and offers them to the cart as order
 * lines. Each row draws on one catalogue record, which LoadInfor must set before anything else is
 * called. The plus button asks AllowsOneMore, which looks at this row's chosen number, while
 * AddCart asks Refusal, which also counts the registers in the cart. The tab scrolls to its end by
 * itself while the sale fridge is still to be had.
 */
#include "stock/shop/furniture_shop.h"

#include "engine/ui/text.h"
#include "player/hud/noti_script.h"
#include "shell/config/item_utils.h"
#include "stock/shop/pay_controller_ui.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

// A fixture's id in an order is this plus its row's position.
constexpr int kFirstFixtureId = 10000;
// The part of the market price that is left to pay: a fridge at 1000 costs 100.
constexpr float kSaleFridgeShare = 0.1f;
constexpr float kSlideSeconds = 1;

}  // namespace

void FurnitureItemUI::LoadInfor(const ShelfStat& stat) {
  shelfStat = &stat;
  priceText->SetText(PlainPrice(stat.marketPrice));
  compartments->SetActive(stat.quantityOfShelfCompartment > 0);
  compartments->SetParameter("NUMBER", std::to_string(stat.quantityOfShelfCompartment));
  shelfTypeImg->SetSprite(ShelfKindIcon(stat.shelfType));
  // A kind without an icon hides the image instead of leaving an empty one.
  shelfTypeImg->SetActive(shelfTypeImg->GetSprite().Exists());
  Present(ItemUtils::GetFormattedShelfName(stat.shelfName),
          FixtureIcon(stat.shelfType, stat.shelfSize));
}

void FurnitureItemUI::SetState() {
  const bool onSale = shop::IsSaleFridge(shelfStat->shelfType, shelfStat->shelfSize);
  saleFridge->SetActive(onSale);
  handTut->SetActive(onSale);
  // The sale price is passed with a reduction of 0, so the usual price reduction does not come on
  // top of it.
  if (onSale) return SetPrice(shelfStat->marketPrice * kSaleFridgeShare, 0);
  SetPrice(shelfStat->marketPrice, PriceReduction());
}

// With 3 registers left and 2 chosen this gives 1. It falls below zero when more are chosen than
// are left.
int FurnitureItemUI::GetCashRegisterCanBuy() const {
  return shop::RegistersLeft() - curentNumberChoose;
}

// For registers the plus works until the chosen number reaches the quota: with 3 left it goes from
// 2 to 3 and is then refused. Other fixtures have no such limit here.
bool FurnitureItemUI::AllowsOneMore() const {
  if (shelfStat->shelfType != TypeContain::Cash_register || GetCashRegisterCanBuy() > 0) {
    return true;
  }
  shop::Refuse(NotiScript::limitBuyCashRegister);
  return false;
}

// Only picks the notice, and AddCart shows it. The service is checked before the quota, so a
// player without the register service is told of that and not of the limit.
const char* FurnitureItemUI::Refusal() const {
  const auto needs = [](int service, const char* notice) {
    return shop::HasService(service) ? nullptr : notice;
  };
  switch (shelfStat->shelfType) {
    case TypeContain::Cash_register: {
      if (!shop::HasService(ServiceId::kRegisters)) {
        return NotiScript::unlockCashRegisterServiceToBuyMoreCashRegister;
      }
      // Counting this row alone, adding it again took the cart past the registers allowed.
      const int inCart = GetInParents<PopupShop>()->cart->CountFixtures(shelfStat->shelfType);
      // The same as asking whether chosen and carted registers together exceed the quota. With 3
      // left and 1 in the cart, choosing 2 passes (1 is not below 1), and choosing 3 is refused (0
      // is below 1).
      return GetCashRegisterCanBuy() < inCart ? NotiScript::limitBuyCashRegister : nullptr;
    }
    case TypeContain::Warehouse_shelves:
      return needs(ServiceId::kWarehouse, NotiScript::unlockGaraToBuyWarehouseShelf);
    case TypeContain::Decor_Shelf_Square:
    case TypeContain::Decor_Shelf_Vertical:
    case TypeContain::Decor_Shelf_Horizontal:
      return needs(ServiceId::kDecoration, NotiScript::unlockDecorServiceToBuyShelfDecor);
    default:
      return nullptr;
  }
}

void FurnitureItemUI::AddCart() {
  handTut->Off();
  if (const char* notice = Refusal()) return shop::Refuse(notice);
  // The id follows the row's place among its siblings: the row at index 4 orders product 10004.
  // The cart finds a row by this id together with the cart id, so rows must not change places
  // while the cart holds fixtures.
  Offer({.productId = kFirstFixtureId + Object().SiblingIndex(),
         .itemCartID = FixtureCartId(shelfStat->shelfType),
         .productName = Object().name,
         .deliveryTime = shelfStat->deliveryTime,
         .deliveryAmount = static_cast<float>(shelfStat->deliveryEnegy),
         .shelfSize = shelfStat->shelfSize,
         .shelfType = shelfStat->shelfType,
         .typesInBox = TypeInBox::Shelf});
}

void FurnitureShop::Shown() {
  ShowRows(furnituresItemUI, "ItemFurniture", shop::Catalogue().shelfContainer);
  // No slide once the sale fridge is bought, nor before the licence lesson is passed.
  if (DataManager::Instance()->UserPrefs().buySaleFridge || !shop::Tutorial().unlockNewLicense) {
    return;
  }
  // The fridge that is on sale comes last, however long the list and wide the screen.
  sliding_ = tween::Value(*this, 0, 1, kSlideSeconds,
                          [this](float x) { scrollRect->SetHorizontalNormalizedPosition(x); });
}

}  // namespace dunholt
