// Ties the RigidBody beside it to another one, axis by axis, with springs that turn it toward a
// target. The axes are the object's own, and the pose at the first physics step is the rest pose.
// Every field may be changed at any time. Joined bodies do not collide with each other.
#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace dunholt {

class RigidBody;

enum class JointMotion { Locked, Limited, Free };

struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = std::numeric_limits<float>::infinity();

  bool operator==(const JointDrive&) const = default;
};

struct JointSettings {
  // In the object's own space.
  Vec3 anchor = kZero;
  // In the connected body's space; when automatic, wherever the anchor is in the rest pose.
  Vec3 connectedAnchor = kZero;
  bool autoConfigureConnectedAnchor = true;

  JointMotion xMotion = JointMotion::Locked;
  JointMotion yMotion = JointMotion::Locked;
  JointMotion zMotion = JointMotion::Locked;
  float linearLimit = 0;

  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  // Degrees; y and z reach equally far both ways.
  float lowAngularXLimit = 0;
  float highAngularXLimit = 0;
  float angularYLimit = 0;
  float angularZLimit = 0;

  JointDrive angularXDrive;
  JointDrive angularYZDrive;
  // Limits and target give the connected body's turn as seen from this one: a positive x swings a
  // hanging limb forward. It need not be of unit length.
  Quat targetRotation = kNoRotation;

  bool operator==(const JointSettings&) const = default;
};

class Joint final : public Component, public JointSettings {
 public:
  // Empty ties the body to the world.
  Ref<RigidBody> connectedBody;

 private:
  void Shown() override;
  void Hidden() override;
};

}  // namespace dunholt
