/*
 * Drives a customer's nav agent: gives it a random avoidance priority at the start, sends it to
 * targets, and tells when it is near the end of its way.
 */
#include "customers/navigation/npc_movement.h"

#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "framework/utils/transform_extension.h"

namespace dunholt {
namespace {

// They differ, so that of two who meet one gives way.
constexpr int kFirstPriority = 30;
// Included in the draw: Range leaves out its upper bound, hence the + 1 in Started.
constexpr int kLastPriority = 59;

}  // namespace

void NpcMovement::Started() {
  agent->avoidancePriority = Random::Range(kFirstPriority, kLastPriority + 1);
}

void NpcMovement::SetTarget(const SceneObject& target) { agent->SetDestination(target.Position()); }

bool NpcMovement::IsAtPathEnd(float squaredDistance) const {
  // An agent without a destination has not arrived anywhere.
  return agent->HasDestination() &&
         CalculateDistanceXZ(Object(), agent->Destination()) < squaredDistance;
}

void NpcMovement::DetecNavmesh() { agent->SetEnabled(false); }

void NpcMovement::ActiveNavmesh() { agent->SetEnabled(true); }

void NpcMovement::BackSpeed() { agent->speed = kWalkingSpeed; }

}  // namespace dunholt
