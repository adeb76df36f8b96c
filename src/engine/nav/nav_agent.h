// Walks its object, whose origin is at the feet, over the mesh and round other agents. Whoever is
// held up for long squeezes past, so a crowd never jams. A position set from outside is adopted
// and the walk goes on from there. A disabled agent leaves its object alone and is in nobody's way;
// disabling or hiding it forgets the destination.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace dunholt {

class NavAgent final : public Component {
 public:
  // All of these may be changed at any time.
  float speed = 1.5f;
  float acceleration = 8;
  float radius = 0.25f;
  float stoppingDistance = 0;
  // 0 to 99. Of two who block each other, the lower number goes first.
  int avoidancePriority = 50;
  bool avoidsOthers = true;
  // Stands still, keeping its destination.
  bool isStopped = false;
  // Faces the way it walks, turning at angularSpeed degrees per second.
  bool updateRotation = true;
  float angularSpeed = 360;

  // Cheap to repeat. A point that cannot be reached is approached as closely as possible.
  void SetDestination(Vec3 destination);
  // The end of the path once that is known, the point asked for until then, and the agent's own
  // position when it has none.
  Vec3 Destination() const;
  bool HasDestination() const { return goal_.has_value(); }
  void ResetPath();
  // True from SetDestination until the path is found: the next frame, or when there is a mesh.
  bool IsPathPending() const { return goal_ && !pathEnd_; }
  // Along the path. Infinite while it is pending; zero on arrival and without a destination.
  float RemainingDistance() const;

  Vec3 Velocity() const { return velocity_; }
  // Puts the agent there, standing, without a destination.
  void Warp(Vec3 position);

 private:
  friend class NavCrowd;

  void Shown() override;
  void Hidden() override;

  std::optional<Vec3> goal_;
  std::optional<Vec3> pathEnd_;
  Vec3 velocity_ = kZero;
  bool arrived_ = false;
};

}  // namespace dunholt
