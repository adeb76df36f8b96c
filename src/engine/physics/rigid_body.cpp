/*
 * Velocity is read and written in the body's proxy, while showing, hiding, moving and switching to
 * or from kinematic are passed on to the physics world.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace dunholt {

RigidBody::RigidBody(float kilograms) : mass(kilograms), proxy_(std::make_unique<BodyProxy>()) {}
RigidBody::~RigidBody() = default;

RigidBody& RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return *this;
  // Dropped in both directions, so a body made dynamic again starts from rest.
  proxy_->velocity = proxy_->angularVelocity = kZero;
  if (IsShown()) PhysicsWorld::Get().NoteKinematicChanged(*this);
  return *this;
}

void RigidBody::SetUseGravity(bool useGravity) {
  if (std::exchange(useGravity_, useGravity) != useGravity) WakeUp();
}

Vec3 RigidBody::Velocity() const { return proxy_->velocity; }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (kinematic_) return;
  proxy_->velocity = velocity;
  WakeUp();
}

void RigidBody::AddImpulse(Vec3 impulse) {
  // An impulse of 10 on a mass of 2 adds 5 to the velocity; without a positive mass nothing
  // happens.
  if (mass > 0) SetVelocity(Velocity() + impulse / mass);
}

bool RigidBody::IsSleeping() const { return proxy_->sleeping; }
void RigidBody::WakeUp() { PhysicsWorld::Get().Stir(*this); }

void RigidBody::Shown() {
  WatchObject();
  PhysicsWorld::Get().Add(*this);
}

void RigidBody::Hidden() { PhysicsWorld::Get().Remove(*this); }

void RigidBody::Moved() {
  if (IsShown() && !kinematic_) PhysicsWorld::Get().NoteMoved(*this);
}

}  // namespace dunholt
