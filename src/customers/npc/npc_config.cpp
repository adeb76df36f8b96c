/*
 * Moves one customer along its waypoints and turns its body. Shown resets the visit, SetWaypoints
 * supplies a path, and Frame then follows the nodes and steers. At the end of a path isBuy
 * decides: a customer on its way in joins the market and starts its shopping list, or turns away
 * if the store is closed, while one on its way out returns to the pool. While isFinished is set,
 * the end of the path is not handled again.
 */
#include "customers/npc/npc_config.h"

#include <algorithm>
#include <limits>

#include "customers/navigation/npc_movement.h"
#include "customers/npc/animation_character.h"
#include "customers/npc/noti_market_no_product.h"
#include "customers/store/market_manager.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/pool.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_play_event.h"
#include "framework/object_display_loader.h"
#include "framework/utils/transform_extension.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

// These three are squared: about 0.55, 0.5 and 0.45 on the ground.
constexpr float kAtPathEndSquared = 0.3f;
constexpr float kAtNodeSquared = 0.25f;
constexpr float kOnTargetSquared = 0.2f;
constexpr float kSteeringRate = 10;
constexpr float kSettlingRate = 5;
// Within about 0.8 degrees.
constexpr float kSettledCosine = 0.9999f;

}  // namespace

void NpcConfig::Created() {
  Get<ObjectDisplayLoader>()->OnDisplayLoaded.Subscribe(*this, &NpcConfig::TakeDisplay);
}

void NpcConfig::Shown() {
  Listen(GamePlayEvent::EnterPutDownCashier, &NpcConfig::EnterMoveCashier);
  // Customers are pooled, so the flags of the last visit have to be undone here. With isBuy still
  // false, a customer would be despawned on reaching the store.
  stateNpcInMarket = StateNpcInMarket::before_enter_market;
  isBuy = true;
  isFinished = false;
  isAddToPayment = isWaitingForPayment = isPayment = loadProductToConveyor = false;
  isBuyPaid = hasPaid = isReactionDue = false;
  uiNotiNoProduct->Off();
}

void NpcConfig::TakeDisplay(SceneObject& model) {
  obj = model;
  animationCharacter = model.GetInChildren<AnimationCharacterBase>();
  cartEmpty = model.GetInChildren<BagEmpty>(Inactive::Include)->Object();
  cartHaveProduct = model.GetInChildren<BagHaveProduct>(Inactive::Include)->Object();
  bagBuyDone = model.GetInChildren<BagBuyComplete>(Inactive::Include)->Object();
  for (const auto& prop : {cartEmpty, cartHaveProduct, bagBuyDone}) prop->Off();
}

void NpcConfig::SetAnimation(AnimationClipCharacter animationClipCharacter) {
  // A cash sale is booked by an event of the take-back clip: cut short, it would never be booked.
  if (hasPaid && !isReactionDue) return;
  // Empty until the display model has loaded; a clip asked for before that is dropped.
  if (animationCharacter) animationCharacter->SetTrigger(animationClipCharacter);
}

void NpcConfig::SetWaypoints(std::vector<Ref<SceneObject>> path) {
  waypoints = std::move(path);
  currentWayPoint = 0;
  SetTarget(*waypoints.at(0), true);
}

void NpcConfig::SetTarget(SceneObject& newTarget, bool isDestination) {
  target = newTarget;
  if (isDestination) npcMovement->SetTarget(newTarget);
}

float NpcConfig::SquaredDistanceToTarget() const {
  // Infinity fails every distance test, which leaves arrival to IsAtPathEnd alone.
  if (!target) return std::numeric_limits<float>::infinity();
  return CalculateDistanceXZ(Object(), target->Position());
}

bool NpcConfig::HasReachedTarget(float squaredDistance) const {
  return SquaredDistanceToTarget() < squaredDistance || npcMovement->IsAtPathEnd(squaredDistance);
}

void NpcConfig::Frame() {
  FollowWaypoints();
  // Looked at after FollowWaypoints, which may just have sent the customer back to the pool.
  if (target && IsShown()) Steer();
}

void NpcConfig::FollowWaypoints() {
  // Nothing advances before the display model is there. A fire holds only those on their way in;
  // the others walk on.
  if (waypoints.empty() || !obj || (isFire && isBuy)) return;
  if (currentWayPoint < waypoints.size()) {
    // SetWaypoints leaves the index at 0, so the first node is targeted twice: of three nodes the
    // targets are 0, 0, 1, 2. The index is then 3, and reaching node 2 counts as the end of the
    // path.
    if (HasReachedTarget(kAtNodeSquared)) SetTarget(*waypoints[currentWayPoint++], true);
  } else if (!isFinished && HasReachedTarget(kAtPathEndSquared)) {
    ArriveAtPathEnd();
  }
}

void NpcConfig::ArriveAtPathEnd() {
  // Reads and clears the flag in one step, so the first arrival goes on to the store and the next
  // one, with the flag still false, ends in the pool.
  if (!std::exchange(isBuy, false)) {
    isFinished = true;
    Pool& pool = Pool::Named(kPool);
    return pool.Despawn(Object(), pool.Holder());
  }
  if (!DataManager::Instance()->DayGameplayPrefs().open) return ActionExitMarket(false);
  isFinished = true;
  MarketManager::Instance()->AddCustomer(*this);
  StartRoutine(MakeShoppingList());
  AudioManager::Instance()->PlayOneShot("Customer_in");
}

void NpcConfig::Steer() {
  SceneObject& body = Object();
  const Quat rotation = body.Rotation();
  if (SquaredDistanceToTarget() <= kOnTargetSquared) {
    // On the spot, it takes on the target's own facing and stops turning once the two all but
    // agree.
    if (glm::dot(body.Forward(), target->Forward()) > kSettledCosine) return;
    return body.SetRotation(
        Slerp(rotation, target->Rotation(), std::clamp(Time::Delta() * kSettlingRate, 0.f, 1.f)));
  }
  Vec3 way = target->Position() - body.Position();
  // Only the ground direction counts. Its length can't be zero, as nearer targets were dealt with
  // above.
  way.y = 0;
  const Vec3 local = glm::inverse(rotation) * way;
  // The ratio is the sine of the angle to the target. At 30 degrees to the side it is 0.5, so with
  // a limit of 60 and a yaw of 90 the body heads for 120.
  const float currentSteeringAngle = local.x / glm::length(way) * maxSteeringAngle + body.Euler().y;
  // The cap keeps a long frame from overshooting: 0.2 seconds at a rate of 10 would give 2.
  body.SetRotation(
      Slerp(rotation, FromYaw(currentSteeringAngle), std::min(Time::Delta() * kSteeringRate, 1.f)));
}

}  // namespace dunholt
