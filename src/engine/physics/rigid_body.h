// An object that falls, tumbles and sleeps, shaped by the solid colliders at and below it. Setting
// its transform teleports and wakes it; between physics steps the transform is blended, so it looks
// smooth at any frame rate. The layer of its own object decides what it collides with. Each new
// contact is told to the Collided hooks of both sides.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

struct BodyProxy;

// A choice of world axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

class RigidBody final : public Component {
 public:
  explicit RigidBody(float kilograms = 1);
  ~RigidBody() override;

  // Authored: read whenever the body starts to be simulated.
  float mass;
  float drag = 0;  // the share of its speed that it loses per second
  float angularDrag = 0.3f;
  float friction = 0.7f;
  float bounce = 0;
  Axes frozenPosition;
  Axes frozenRotation;

  // A kinematic body stays where its transform puts it, blocks others and ignores pushes.
  RigidBody& SetKinematic(bool kinematic = true);
  bool IsKinematic() const { return kinematic_; }
  void SetUseGravity(bool useGravity);
  bool UsesGravity() const { return useGravity_; }

  // Motion is in world space, and is lost when the body is hidden or made kinematic.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  void AddImpulse(Vec3 impulse);

  bool IsSleeping() const;
  void WakeUp();

 private:
  friend class PhysicsWorld;

  void Shown() override;
  void Hidden() override;
  void Moved() override;

  bool kinematic_ = false;
  bool useGravity_ = true;
  std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace dunholt
