/*
 * Runs a single fire: a routine started at creation counts the seconds, feeds the flame and, once
 * the count has run out, burns down the shelf that the market's index points at. The same counter
 * sets the price in charges, so an older fire costs more to put out. Burnt out or sprayed out, it
 * ends in PutOut, which lets the market go on and destroys the object.
 */
#include "staff/fire/destroy_fire.h"

#include <algorithm>
#include <utility>

#include "customers/npc/npc_manager.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/core/time.h"
#include "framework/events/game_play_event.h"
#include "staff/fire/popup_condition_fire_exiting.h"
#include "staff/spawm_object_manager.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"

namespace dunholt {
namespace {

constexpr int kFewestCharges = 2;
constexpr int kSecondsPerExtraCharge = 15;

Ref<Shelf> ThreatenedShelf() {
  const MarketManager& market = *MarketManager::Instance();
  // A store with fewer shelves than that would else be read past its end.
  if (market.shelvesId >= std::ssize(market.shelves)) return {};
  return market.shelves[market.shelvesId]->shelf;
}

// Its placement panel would be left holding nothing.
bool IsBeingMoved(Ref<Shelf> shelf) { return shelf && shelf->Get<ShelfMovement>()->IsMoving(); }

void BurnDown(Shelf& shelf) {
  ShelfManager::Instance()->Unregister(shelf);
  shelf.Off();
  MarketManager::Instance()->UpdateItemInMarket();
  GamePlayEvent::BuildNavMesh.Raise();
}

}  // namespace

// Integer division makes steps of 15 seconds: seconds 1 to 15 take 2 charges, second 16 takes 3
// and second 60 takes 5.
int DestroyFire::TimeIngredient() const {
  return (timeIndex - 1) / kSecondsPerExtraCharge + kFewestCharges;
}

void DestroyFire::Created() {
  StartRoutine(Burn());
  if (SpawmObjectManager::FireExitingAmount() == 0) {
    PopupConditionFireExiting::Instance()->OfferExtinguisher();
  }
}

Routine DestroyFire::Burn() {
  while (++timeIndex <= timeMax) {
    targetScale += scaleIncrement;
    effectFire->SetLocalScale(Lerp(effectFire->LocalScale(), targetScale,
                                   std::clamp(Time::Delta() / smoothTime, 0.f, 1.f)));
    // A second in which the spray hit is waited for again without being counted; several hits
    // within it still buy one extra second.
    do {
      co_await Seconds(1);
    } while (std::exchange(isDampened, false));
  }
  // The shelf is looked up afresh at each check and once more afterwards, as the index may change
  // during the wait. With no shelf there, the fire just ends.
  co_await Until([] { return !IsBeingMoved(ThreatenedShelf()); });
  if (const Ref<Shelf> shelf = ThreatenedShelf()) BurnDown(*shelf);
  PutOut();
}

void DestroyFire::PutOut() {
  NpcManager::Instance()->ContinueMarket();
  Off();
  Object().Destroy();
}

}  // namespace dunholt
