// The shapes that rays hit, bodies rest on and triggers watch. A collider follows its object's pose
// and scale, takes the object's layer, and belongs to the nearest RigidBody at or above it.
//
// Triggers report to the TriggerEntered and TriggerLeft hooks on both sides, in the physics step,
// against every other collider but those of their own object or body. Shapes that merely touch do
// not overlap. Hiding or destroying a collider ends its overlaps inside that call: the components
// that are still shown hear TriggerLeft. Showing it again reports what it then overlaps afresh.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class RigidBody;
struct ColliderProxy;
struct Solid;

class Collider : public Component {
 public:
  // A trigger blocks nothing, but rays hit it. `root.Add<BoxCollider>(size).SetTrigger()`.
  Collider& SetTrigger(bool trigger = true);
  bool IsTrigger() const { return trigger_; }

  // In the object's own space.
  Vec3 Center() const { return center_; }

  // These answer for a disabled collider too.
  Bounds WorldBounds() const;
  Vec3 ClosestPoint(Vec3 point) const;
  Ref<RigidBody> Body() const;
  virtual Solid WorldSolid() const = 0;

 protected:
  explicit Collider(Vec3 center) : center_(center) {}

  void Reshaped();

 private:
  friend class PhysicsWorld;
  friend class ContactDispatcher;

  void Shown() final;
  void Hidden() final;
  void Moved() final;
  void Rearranged() final;

  Vec3 center_;
  bool trigger_ = false;
  ColliderProxy* proxy_ = nullptr;  // while shown
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size_(size) {}

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  Solid WorldSolid() const override;

 private:
  Vec3 size_;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero)
      : Collider(center), radius_(radius) {}

  float Radius() const { return radius_; }
  Solid WorldSolid() const override;

 private:
  float radius_;
};

// Stands along its object's y axis; the height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero)
      : Collider(center), radius_(radius), height_(height) {}

  float Radius() const { return radius_; }
  float Height() const { return height_; }
  Solid WorldSolid() const override;

 private:
  float radius_;
  float height_;
};

}  // namespace dunholt
