/*
 * Runs the computer shop's cart: it takes in goods, fixtures and decorations up to a unit limit,
 * and turns a paid cart into an order. AddProduct merges an order into the row with the same pair
 * of ids or spawns a new one. Buy pays, credits missions, lessons and quotas, and raises the
 * order, all from the rows, which therefore have to stay until the end. The remaining methods
 * count units by cart id, or give a row its name and picture.
 */
#include "stock/shop/pay_controller_ui.h"

#include <algorithm>

#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/gifts/ad_reward_invoker.h"
#include "player/hud/noti_script.h"
#include "shell/config/item_utils.h"
#include "shell/save/world_prefs.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/shop_rules.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr int kFirstOrderStep = 16;
constexpr int kFirstFixtureStep = 22;

struct OrderMission {
  int mission;
  int idItemCart;
};

// Goods are counted under the bare shelf kind, since their range of cart ids begins at 0, and
// fixtures under FixtureCartId. So fruit and the shelf that holds it feed different missions.
constexpr OrderMission kOrderMissions[] = {
    {MissionId::kOrderFruit, static_cast<int>(TypeContain::Fruit_Shelf)},
    {MissionId::kOrderShelfGoods, static_cast<int>(TypeContain::Shelf)},
    {MissionId::kOrderChilled, static_cast<int>(TypeContain::Fridge)},
    {MissionId::kOrderFrozen, static_cast<int>(TypeContain::Freezer)},
    {MissionId::kBuyFruitShelf, FixtureCartId(TypeContain::Fruit_Shelf)},
    {MissionId::kBuyShelf, FixtureCartId(TypeContain::Shelf)},
    {MissionId::kBuyFreezer, FixtureCartId(TypeContain::Freezer)},
    {MissionId::kBuyFridge, FixtureCartId(TypeContain::Fridge)},
    {MissionId::kBuyRegister, FixtureCartId(TypeContain::Cash_register)},
};

}  // namespace

// The base keeps a reference to the flag, so the invoker must exist before the cart and outlive
// it.
PayControllerUI::PayControllerUI()
    : PayControllerBase(AdRewardInvoker::Instance()->applyVoucherShop) {}

void PayControllerUI::AddProduct(const ItemCart& order) {
  const Ref<CartRow> row = CheckProductExistInCart(order.productId, order.itemCartID);
  const bool onlyOne = shop::IsSaleFridge(order.shelfType, order.shelfSize);
  // A second sale fridge is dropped without a notice, and the row stays at one.
  if (row && onlyOne) return;

  ItemCart taken = order;
  // Cut down to the room that is left: with space for 3 more units, an order of 5 puts in 3. This
  // relies on cntUnit being up to date, which is why every change of the rows has to be followed
  // by an update.
  taken.number = std::min(onlyOne ? 1 : order.number, maxUnit - cntUnit);
  // The notice comes only when not a single unit fits; an order that was merely cut down goes in
  // silently.
  if (taken.number <= 0) {
    shop::Refuse(NotiScript::maxUnitPayController);
  } else if (row) {
    row->AddItem(taken.number);
  } else {
    SpawnItemProductPay(taken);
  }
  ShowButtonsAndUpdate();
}

bool PayControllerUI::AllowsOneMore(const ItemProductPay& line) const {
  // A register row at 2 cannot grow when 2 are left to buy, even if the cart has room for more
  // units.
  if (line.shelfType == TypeContain::Cash_register && line.number >= shop::RegistersLeft()) {
    shop::Refuse(NotiScript::limitBuyCashRegister);
    return false;
  }
  if (shop::IsSaleFridge(line.shelfType, line.shelfSize)) return false;
  if (!CheckMaxUnit()) shop::Refuse(NotiScript::maxUnitPayController);
  return CheckMaxUnit();
}

// The order of steps matters: payment can still fail without a trace, CreditOrder and the event
// read the rows, and only then is the cart emptied. Emptying it earlier would credit and deliver
// nothing.
void PayControllerUI::Buy() {
  if (!Pay(PointType::product)) return;
  CreditOrder();
  PopupShop::Dismiss();
  *PopupShop::opening = false;
  GameEvent::BuyItem.Raise(ItemUtils::ConvertListItemProductPayToListItemCart(Lines()));
  if (shop::PassLesson(&TutorialPrefs::order, kFirstOrderStep)) {
    GamePlayEvent::RotateTarget.Raise(nullptr, false);
    GameEvent::CompleteTut.Raise();
  }
  EmptyAfterOrder();
}

void PayControllerUI::CreditOrder() {
  DataManager& data = *DataManager::Instance();
  bool hasSalesShelf = false;
  for (const ItemProductPay& line : Lines()) {
    if (shop::IsSaleFridge(line.shelfType, line.shelfSize)) data.UserPrefs().buySaleFridge = true;
    hasSalesShelf |= IsSalesShelf(line.shelfType);
  }
  for (const auto& [mission, idItemCart] : kOrderMissions) {
    // Raised for every entry of the table, with 0 units when the order has nothing of that kind.
    GamePlayEvent::UpdateMissionProcess.Raise(mission, CountUnits(idItemCart));
  }
  // The lesson is tried only if the order holds a sales shelf; an order of other things leaves it
  // open.
  if (hasSalesShelf && shop::PassLesson(&TutorialPrefs::buyShelfOrFreezer, kFirstFixtureStep)) {
    GameEvent::CompleteTut.Raise();
  }
  // Adds the registers of this order to the saved count of those bought, so it may run only once
  // for each paid order.
  data.ShelfContainerPrefs().currentCashRegisterBuy += CountFixtures(TypeContain::Cash_register);
}

int PayControllerUI::CountFixtures(TypeContain type) const {
  return CountUnits(FixtureCartId(type));
}

// Several rows can share a cart id, as two products for the same kind of shelf do: rows of 4 and 6
// units count as 10.
int PayControllerUI::CountUnits(int idItemCart) const {
  int units = 0;
  for (const Ref<CartRow>& row : listProductPay) {
    if (row->line.idItemCart == idItemCart) units += row->line.number;
  }
  return units;
}

std::string PayControllerUI::NameOf(const ItemProductPay& line) const {
  return ItemUtils::InPlayersLanguage(ItemUtils::GetFormattedProductName(line.originName));
}

// Fixtures are pictured by kind and size, and decorations by the icon in their catalogue record.
// Anything else goes by its original name. A decoration that the catalogue does not know gets an
// empty sprite.
Sprite PayControllerUI::PictureOf(const ItemProductPay& line) const {
  if (line.typeInBox == TypeInBox::Shelf) return FixtureIcon(line.shelfType, line.shelfSize);
  if (line.typeInBox != TypeInBox::Decor) return ProductIcon(line.originName);
  const DecorStat* decor = shop::Catalogue().FindDecor(line.productID);
  return decor ? Sprite(decor->icon) : Sprite();
}

}  // namespace dunholt
