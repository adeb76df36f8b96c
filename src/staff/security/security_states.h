// The guard's round: waiting to be hired, patrolling, running a thief down and resting at his post.
#pragma once

#include <vector>

#include "staff/security/security_manager.h"

namespace dunholt {

class PointWaiting;

using SecurityStateBase = ActorState<SecurityManager>;

class SecurityNoneState : public SecurityStateBase {
 public:
  Ref<SceneObject> arrow;

 private:
  void OnEnter() override;
  void OnExit() override;
};

class SecurityIdleState : public SecurityStateBase {
  void OnEnter() override;
};

// From one waiting point to another, watching for a theft nearby.
class SecurityWalkState : public SecurityStateBase {
 public:
  // Those of the store, as they stood a second after he was made.
  std::vector<Ref<PointWaiting>> waitingPoints;

 private:
  void Created() override;
  void Shown() override;
  void OnEnter() override;
  void OnExit() override { liftingManager = nullptr; }

  Routine Patrol();
  void WalkToNextPoint();
  bool SeesTheft() const;

  // Who is stealing just now.
  Ref<LiftingManager> liftingManager;
  int countPoint = 0;
};

// Nothing leads to it.
class SecurityKickState : public SecurityStateBase {
  void OnEnter() override;
};

class SecuritySlashState : public SecurityStateBase {
  void OnEnter() override;

  bool IsAtLarge() const;
  Routine GiveUpOnceGone();
  Routine Strike();

  RoutineHandle watch;
};

class SecurityReturnIdleState : public SecurityStateBase {
 public:
  // His post.
  Ref<SceneObject> pointSpawn;

 private:
  void OnEnter() override;
  void Rest();
};

}  // namespace dunholt
