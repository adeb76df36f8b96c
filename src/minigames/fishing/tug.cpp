/*
 * Plays out the fight one time step at a time. Begin turns the rarity of the fish into rates and
 * draws the first goal of the zone. Step then moves the fish, moves the zone and only after that
 * compares the two, so progress reflects the places just reached.
 */
#include "minigames/fishing/tug.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "minigames/fishing/fishing_container.h"

namespace dunholt {
namespace {

constexpr float kStartProgress = 0.5f;
constexpr float kBaseDrift = 0.4f;
constexpr float kBasePull = 0.8f;
// With kZoneReach of 0.2 added, the edge of the zone gets no farther than 1, so the whole zone
// stays on the line.
constexpr float kZoneRange = 0.8f;

float DrawZonePlace() { return Random::Range(-kZoneRange, kZoneRange); }

}  // namespace

void Tug::Begin(const FishRarityInfor& rarity) {
  fishSpeed = pullStrength = fishPosition = currentTarget = timeSinceLastMove = 0;
  progress = kStartProgress;
  isPulling = false;
  isMoving = true;
  targetPosition = DrawZonePlace();
  // A fish held in the zone gains 1 in rarity.time seconds. From the start at 0.5, a time of 10
  // means landing after 5 seconds. The time must not be zero.
  progressIncreaseRate = 1 / rarity.time;
  fishAcceleration = kBaseDrift + rarity.stability / 10;
  pullAcceleration = kBasePull + rarity.stability / 10;
}

void Tug::Step(float seconds) {
  MoveFish(seconds);
  MoveZone(seconds);
  progress =
      Clamp01(progress + (IsInZone() ? progressIncreaseRate : -progressDecreaseRate) * seconds);
}

// Each change of mind starts from rest.
void Tug::MoveFish(float seconds) {
  pullStrength =
      isPulling ? std::min(pullStrength + pullAcceleration * seconds, maxPullStrength) : 0;
  fishSpeed = isPulling ? 0 : std::max(fishSpeed - fishAcceleration * seconds, -maxVelocity);
  fishPosition = std::clamp(fishPosition + (pullStrength + fishSpeed) * seconds, -1.f, 1.f);
}

void Tug::MoveZone(float seconds) {
  timeSinceLastMove += seconds;
  if (isMoving) {
    currentTarget = MoveTowards(currentTarget, targetPosition, targetMoveSpeed * seconds);
    if (currentTarget != targetPosition) return;
    // The next goal is drawn on arrival rather than on departure, because ComingMove has to know
    // it during the stay.
    targetPosition = DrawZonePlace();
  } else if (timeSinceLastMove < targetStayDuration) {
    return;
  }
  isMoving = !isMoving;
  timeSinceLastMove = 0;
}

float Tug::DistanceToZone() const { return std::abs(fishPosition - currentTarget); }

int Tug::ComingMove() const {
  if (isMoving || timeSinceLastMove < targetStayDuration - timeShowArrowTutBeforeMove) return 0;
  return targetPosition <= currentTarget ? -1 : 1;
}

}  // namespace dunholt
