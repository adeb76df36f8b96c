/*
 * Pays bundles out at once or stores them in the save, and turns randomly picked products into
 * deliveries or orders by raising events.
 */
#include "monetisation/rewards/grants.h"

#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "shell/config/item_utils.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "stock/shop/product_shop.h"

namespace dunholt::Grants {

using ItemUtils::ConvertListItemProductPayToListItemCart;

void Credit(const Bundle& bundle, const BundleOrigins& from, CashInPoint cashPoint,
            std::optional<PointType> mcoinPoint) {
  CurrencyManager& currencies = *CurrencyManager::Instance();
  if (bundle.cash > 0) currencies.AddCash(bundle.cash, from.cash, cashPoint);
  if (bundle.mcoin > 0) currencies.AddMcoin(bundle.mcoin, from.mcoin);
  if (bundle.ticket > 0) currencies.AddTicket(bundle.ticket, from.ticket);
  if (bundle.mcoin > 0 && mcoinPoint) currencies.SendEventMcoinIn(bundle.mcoin, *mcoinPoint);
}

// Adds to what is already waiting: bundles of 100 and 50 cash leave 150 to claim.
void AddPending(const Bundle& bundle) {
  PackPrefs& packs = DataManager::Instance()->PackPrefs();
  packs.cash += bundle.cash;
  packs.mcoin += bundle.mcoin;
  packs.ticket += bundle.ticket;
}

void DeliverRandomProducts(int boxes) {
  const auto lines =
      ConvertListItemProductPayToListItemCart(ProductShop::GetRandomProductItem(boxes));
  // One event for each line, whereas OrderMysteryBox passes its whole list in a single event.
  for (const ItemCart& line : lines) GamePlayEvent::DeliveryComplete.Raise(line);
}

void OrderMysteryBox() {
  // The picked products go through BuyItem like a purchase, and no currency is touched here.
  GameEvent::BuyItem.Raise(
      ConvertListItemProductPayToListItemCart(ProductShop::GetRandomProductItemLock()));
}

}  // namespace dunholt::Grants
