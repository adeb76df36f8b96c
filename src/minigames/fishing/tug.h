// The fight with a hooked fish, on a line from -1 to 1. Pulling moves the fish up the line and
// letting go lets it drift down; progress grows while it is in a catch zone that wanders about.
#pragma once

namespace dunholt {

struct FishRarityInfor;

class Tug {
 public:
  // From the zone's middle to its edge.
  static constexpr float kZoneReach = 0.2f;

  float maxVelocity = 0.5f;
  float maxPullStrength = 0.5f;
  float progressDecreaseRate = 0.05f;
  float targetStayDuration = 2;
  float targetMoveSpeed = 0.3f;
  float timeShowArrowTutBeforeMove = 1;

  bool isPulling = false;
  float fishPosition = 0;
  // The middle of the zone.
  float currentTarget = 0;
  // The fish is landed at 1 and lost at 0.
  float progress = 0;

  void Begin(const FishRarityInfor& rarity);
  void Step(float seconds);

  float DistanceToZone() const;
  bool IsInZone() const { return DistanceToZone() < kZoneReach; }
  // -1 or 1 shortly before the zone sets off that way, else 0.
  int ComingMove() const;

 private:
  void MoveFish(float seconds);
  void MoveZone(float seconds);

  float fishSpeed = 0;
  float pullStrength = 0;
  float fishAcceleration = 0;
  float pullAcceleration = 0;
  float progressIncreaseRate = 0;
  float targetPosition = 0;
  float timeSinceLastMove = 0;
  bool isMoving = true;
};

}  // namespace dunholt
