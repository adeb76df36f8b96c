// Somebody in the street, who walks a footpath, sits, stands or dances.
#pragma once

#include "engine/core/enum_names.h"
#include "framework/vessa_state_machine.h"

namespace dunholt {

class Animator;
class PathController;
class SplineController;

DUNHOLT_ENUM(BotState, None, Idle, Move, Sit, Stand, Dance, PrePare);

// Stands beside the animator, above its states.
class Bot : public VessaStateMachine<BotState, Bot> {
 public:
  std::string idleClip;
  std::string moveClip;
  std::string standsClip;
  std::string sitsClip;
  std::vector<std::string> dancesClip;
  // The pose that it starts in; the last that is set wins.
  bool isTalkingSit = false;
  bool isTalkingStand = false;
  bool isdance = false;

  Ref<Animator> animator;
  // A walker's footpath, and who takes the walker away at its end.
  Ref<PathController> path;
  Ref<SplineController> splineController;

  void SetSplineComputer(PathController& footpath, SplineController& controller);
  // Dances once, and then idles and gives the music back.
  void PlayAnimation(std::string_view clip);

 private:
  void Created() override;
  void Started() override;
  void Frame() override { OnStateUpdate(); }
};

template <BotState key>
class BotBehaviour : public VessaStateBehaviour<BotState, Bot> {
 public:
  BotState KEY() const final { return key; }
};

class BotIdle : public BotBehaviour<BotState::Idle> {
  void OnEnterState() override;
};

class BotSit : public BotBehaviour<BotState::Sit> {
  void OnEnterState() override;
};

class BotStand : public BotBehaviour<BotState::Stand> {
  void OnEnterState() override;
};

// Stands for the length of one clip, and then dances.
class BotPrepare : public BotBehaviour<BotState::PrePare> {
  void OnEnterState() override;
};

// Each entry plays the next of the bot's own dances.
class BotDance : public BotBehaviour<BotState::Dance> {
  void OnEnterState() override;

  int currentIndex = -1;
};

class BotMove : public BotBehaviour<BotState::Move> {
 public:
  // Walks the path for ever.
  bool loop = false;
  float rotationSpeed = 5;

 private:
  void Shown() override { isReset = true; }
  void OnEnterState() override;
  void OnUpdate() override;
  void StepTowards(Vec3 node);
  void Leave();

  // The pooled object, which the bot is the model of.
  Ref<SceneObject> walker;
  Ref<PathController> pathController;
  float moveSpeed = 0;
  std::size_t currentNodeIndex = 0;
  bool isReset = false;
};

}  // namespace dunholt
