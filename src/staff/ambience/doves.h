// Doves that peck on the ground, fly off when the player comes, and return once the coast is clear.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace dunholt {

class Animator;
class DoveList;

// Stands beside an animator with the clips "Idle", "Eat" and "Fly", below a DoveList.
class DoveController : public Component {
 public:
  // Fleeing.
  bool isTriggerPlayer = false;
  // Flying home.
  bool backToInternal = false;
  float flySpeed = 5;
  std::vector<Ref<SceneObject>> listModels;
  // Seed each dove differently.
  RandomSource chance;

  void Scare();

 private:
  static constexpr float kSecondsAway = 10;

  void Created() override;
  void Started() override;
  void Frame() override;
  void TriggerEntered(Collider& other) override;

  Routine Peck();
  void Flee();
  void WaitOutOfSight();
  void FlyHome();
  // Returns the distance that is left.
  float FlyTowards(Vec3 target);
  void ShowModels(bool shown);

  Ref<Animator> animator_;
  Ref<DoveList> flock_;
  std::optional<Vec3> targetPosition;
  Vec3 intinalPosition = kZero;
  Quat initialRotation = kNoRotation;
  float TimeCouter = kSecondsAway;
  bool startCounter = false;
  RoutineHandle pecking_;
};

// The flock, beside the trigger that scares it.
class DoveList : public Component {
 public:
  bool isPlayerExit = true;

  // The trigger is off while doves fly home.
  void SetWatching(bool watching);

 private:
  void Created() override;
  void TriggerEntered(Collider& other) override;
  void TriggerLeft(Collider& other) override;

  std::vector<Ref<DoveController>> list;
  Ref<Collider> trigger_;
};

}  // namespace dunholt
