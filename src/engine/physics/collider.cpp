/*
 * Computes a world-space Solid from a shape's stored size, its centre and its object's pose on
 * each request, and keeps no copy of it. The bounds and closest-point queries go through that same
 * solid, while setters and scene hooks meet in Reshaped, which passes the change on to the physics
 * world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace dunholt {

Collider& Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Reshaped();
  return *this;
}

Bounds Collider::WorldBounds() const { return WorldSolid().Extent(); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const SurfaceDistance gap = WorldSolid().DistanceTo(point);
  // Inside the shape the distance is negative and is clamped to zero, so the point itself comes
  // back.
  return point - gap.normal * std::max(gap.distance, 0.f);
}

Ref<RigidBody> Collider::Body() const { return PhysicsWorld::Get().BodyAbove(Object()); }

void Collider::Reshaped() {
  if (proxy_) PhysicsWorld::Get().NoteChanged(*this);
}

void Collider::Shown() {
  WatchObject();
  PhysicsWorld::Get().Add(*this);
}

void Collider::Hidden() { PhysicsWorld::Get().Remove(*this); }
void Collider::Moved() { Reshaped(); }
void Collider::Rearranged() { Reshaped(); }

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Reshaped();
}

Solid BoxCollider::WorldSolid() const {
  return {Object().ToWorld(Center()), Object().Rotation(),
          glm::abs(size_ * Object().WorldScale()) / 2.f};
}

Solid SphereCollider::WorldSolid() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return {Object().ToWorld(Center()), Object().Rotation(), kZero,
          radius_ * std::max({scale.x, scale.y, scale.z})};
}

Solid CapsuleCollider::WorldSolid() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  const float radius = radius_ * std::max(scale.x, scale.z);
  // Height 2 and radius 0.5 leave 2 / 2 - 0.5 = 0.5 above the centre before the cap; a capsule
  // shorter than its caps becomes a sphere.
  return {Object().ToWorld(Center()), Object().Rotation(),
          kUp * std::max(height_ * scale.y / 2 - radius, 0.f), radius};
}

}  // namespace dunholt
