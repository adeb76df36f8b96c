#include "staff/security/security_states.h"

#include "customers/navigation/nav_mesh_control.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/events/staff_events.h"
#include "framework/utils/transform_extension.h"
#include "framework/utils/waiting.h"
#include "staff/lifting/lifting_manager.h"

namespace dunholt {
namespace {

using Clip = SecurityAnimationClip;

constexpr float kAtPointSquared = 0.25f;
constexpr float kWithinReachSquared = 0.5f;
constexpr float kIdleSeconds = 1;
constexpr float kRestSeconds = 5;
// Before the blow lands, and after.
constexpr float kStrikeSeconds = 1;
constexpr float kPointsCopiedAfter = 1;

}  // namespace

void SecurityNoneState::OnEnter() {
  arrow->On();
  owner->SetTrigger(Clip::Idle);
  owner->capsuleCollider->SetEnabled(true);
}

void SecurityNoneState::OnExit() {
  arrow->Off();
  owner->capsuleCollider->SetEnabled(false);
}

void SecurityIdleState::OnEnter() {
  // Hired again in the middle of a walk, he would else slide on under the idle clip, and the end of
  // that walk would run a step of the state he has left (a strike, a rest) in this one.
  owner->CancelWalk();
  owner->SetTrigger(Clip::Idle);
  owner->SetWeapon(false);
  StartRoutine(WaitForSeconds(kIdleSeconds, [this] { owner->ChangeState(SecurityState::Walk); }));
}

void SecurityWalkState::Created() {
  After(kPointsCopiedAfter, [this] { waitingPoints = MarketManager::Instance()->posWaitingBuy; });
}

void SecurityWalkState::Shown() {
  Listen(LiftingEvent::StartLifting, [this](Ref<LiftingManager> thief) { liftingManager = thief; });
}

void SecurityWalkState::OnEnter() {
  owner->SetTrigger(Clip::Walk);
  owner->SetSpeed(owner->configSecurity.speedNormal);
  countPoint = 0;
  StartRoutine(Patrol());
}

Routine SecurityWalkState::Patrol() {
  co_await NextFrame();
  WalkToNextPoint();
  co_await Until([this] { return SeesTheft(); });
  LiftingEvent::IsSecurityArrested.Raise(*liftingManager);
}

void SecurityWalkState::WalkToNextPoint() {
  std::vector<Ref<SceneObject>> choice;
  for (const Ref<PointWaiting>& waiting : waitingPoints) {
    if (!waiting) continue;
    const Ref<SceneObject> point = waiting->Object();
    if (point != owner->Target() && NavMeshControl::Instance()->IsOnNavMesh(*point)) {
      choice.push_back(point);
    }
  }
  if (choice.empty() || ++countPoint > owner->configSecurity.countPointMax) {
    return owner->ChangeState(SecurityState::ReturnIdle);
  }
  const auto next = [this] {
    if (owner->CurrentState() == SecurityState::Walk) WalkToNextPoint();
  };
  owner->SetTarget(Random::Pick(choice), next, kAtPointSquared);
}

// A thief who has been caught already, or has gone back to the pool, would else be run down again.
bool SecurityWalkState::SeesTheft() const {
  return liftingManager && liftingManager->CanBeArrested() &&
         CalculateDistanceXZ(owner->Object(), liftingManager->Object().Position()) <=
             owner->configSecurity.radius;
}

void SecurityKickState::OnEnter() {
  owner->SetSpeed(owner->configSecurity.speedFast);
  owner->SetWeapon(true);
}

void SecuritySlashState::OnEnter() {
  if (!IsAtLarge()) return owner->ChangeState(SecurityState::ReturnIdle);
  owner->quarry->capsuleCollider->SetEnabled(false);
  owner->SetSpeed(owner->configSecurity.speedFast);
  owner->SetTrigger(Clip::Run);
  owner->SetWeapon(true);
  const auto strike = [this] { StartRoutine(Strike()); };
  owner->SetTarget(owner->quarry->Object(), strike, kWithinReachSquared, Walker::Blocked::Wait);
  watch = StartRoutine(GiveUpOnceGone());
}

bool SecuritySlashState::IsAtLarge() const {
  return owner->quarry && owner->quarry->CanBeArrested();
}

// A thief caught by the player, or gone, during the chase would else be struck and arrested again.
Routine SecuritySlashState::GiveUpOnceGone() {
  co_await Until([this] { return !IsAtLarge(); });
  owner->ChangeState(SecurityState::ReturnIdle);
}

Routine SecuritySlashState::Strike() {
  co_await NextFrame();
  owner->SetTrigger(Clip::Slash);
  co_await Seconds(kStrikeSeconds);
  watch.Stop();
  owner->quarry->Arrest();
  co_await Seconds(kStrikeSeconds);
  owner->ChangeState(SecurityState::ReturnIdle);
}

void SecurityReturnIdleState::OnEnter() {
  owner->SetWeapon(false);
  owner->SetTrigger(Clip::Walk);
  owner->SetSpeed(owner->configSecurity.speedNormal);
  const auto rest = [this] { Rest(); };
  owner->SetTarget(pointSpawn, rest, kAtPointSquared);
}

void SecurityReturnIdleState::Rest() {
  owner->SetTrigger(Clip::Idle);
  owner->Face(pointSpawn->Forward());
  if (!SecurityManager::IsOnDuty()) return owner->ChangeState(SecurityState::None);
  StartRoutine(WaitForSeconds(kRestSeconds, [this] { owner->ChangeState(SecurityState::Idle); }));
}

}  // namespace dunholt
