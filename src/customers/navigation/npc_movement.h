// A customer's legs: the agent that walks it to where it is sent.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class NavAgent;

class NpcMovement : public Component {
 public:
  static constexpr float kWalkingSpeed = 1.5f;

  Ref<NavAgent> agent;

  void SetTarget(const SceneObject& target);
  // Whether it is within that squared distance of where its way ends, which is short of the target
  // when that is blocked.
  bool IsAtPathEnd(float squaredDistance) const;

  // These switch the agent off and on.
  void DetecNavmesh();
  void ActiveNavmesh();
  void BackSpeed();

 private:
  void Started() override;
};

}  // namespace dunholt
