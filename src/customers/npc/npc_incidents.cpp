// What can interrupt a customer's visit, and the ways of picking it up again.
#include "customers/checkout/cash_counter_manager.h"
#include "customers/npc/npc_config.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/core/random.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

using enum AnimationClipCharacter;

// A squared distance, so the customer counts as arrived about 0.59 units from the spot.
constexpr float kAtOutsideSpotSquared = 0.35f;
constexpr float kResumeDelay = 0.1f;
constexpr int kSoonestLitter = 3;
constexpr int kLatestLitter = 6;

}  // namespace

void NpcConfig::ContinueMarket() {
  if (movingShelf || isBuying) {
    isBuy = true;
    isFinished = false;
  }
  SetAnimation(Walk_Hold_Bag);
}

void NpcConfig::GotoWaitingOutside() {
  StopAllAction();
  const auto spot = MarketManager::Instance()->waitingOutside->AddNpcToWaitingOutsides(*this);
  if (spot) SetTarget(*spot, true);
}

void NpcConfig::GoToPointOutSide() { outsideWait = StartRoutine(WaitOutside()); }

Routine NpcConfig::WaitOutside() {
  // Only a customer that has not been inside yet changes state on arrival; any other keeps the
  // state it came with and just stands idle.
  co_await Until([this] { return HasReachedTarget(kAtOutsideSpotSquared); });
  SetAnimation(Idle_1);
  if (stateNpcInMarket == StateNpcInMarket::before_enter_market) {
    stateNpcInMarket = StateNpcInMarket::waiting_in_out_side;
  }
}

void NpcConfig::ContinueActionForNpcBeforeMarket() {
  SetAnimation(Walk_1);
  isFinished = false;
  // The size is unsigned, so size() - 1 on an empty path would wrap to a huge index. An empty path
  // therefore gets 0 and no new target.
  currentWayPoint = waypoints.empty() ? 0 : waypoints.size() - 1;
  if (!waypoints.empty()) SetTarget(*waypoints.back(), true);
}

void NpcConfig::ContinuePayment() {
  AfterReal(kResumeDelay, [this] { OnPayment(); });
}

void NpcConfig::ContinuePaymentWithPaid() {
  // The lambda reads cashCounterManager when the timer fires, not now, so the counter must still
  // be set by then.
  AfterReal(kResumeDelay, [this] { cashCounterManager->AddFirst(*this); });
}

int NpcConfig::RamdomTimeLittering() {
  // The upper bound is exclusive, so the draw is 3, 4, 5 or 6.
  return randomTimeLittering = Random::Range(kSoonestLitter, kLatestLitter + 1);
}

void NpcConfig::StartCounterLittering() {
  RamdomTimeLittering();
  StartRoutine(CountToLittering());
}

// The count goes up before it is compared: from 0 with a draw of 3, it waits two seconds and drops
// on the third count.
Routine NpcConfig::CountToLittering() {
  while (++timeLittering < randomTimeLittering) co_await Seconds(1);
  DropGarbage();
}

void NpcConfig::DropGarbage() {
  const Vec2 offset = Random::InsideCircle() * spawnRadius;
  if (const Ref<SpawmObjectManager> spawner = SpawmObjectManager::Instance()) {
    spawner->SpawnGarbageAtPosition(Object().Position() + Vec3{offset.x, 0, offset.y});
  }
}

}  // namespace dunholt
