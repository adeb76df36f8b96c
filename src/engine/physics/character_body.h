// The body of someone who walks by transform, in place of a RigidBody. Put it beside an upright
// CapsuleCollider and add to the object's position in PhysicsStep: the move slides along walls and
// round corners, climbs kerbs, shoves loose bodies and never passes through anything; gravity does
// the rest. A position set outside the physics step is a teleport. The rotation is left alone, and
// the position is blended between steps. Each new contact is told to the Collided hooks.
#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace dunholt {

class RigidBody;

class CharacterBody final : public Component {
 public:
  // Anything whose top is this little above the feet is stepped on.
  float stepHeight = 0.3f;
  // The speed given to a loose body that is walked into.
  float shoveSpeed = 1.2f;

 private:
  friend class PhysicsWorld;

  void Shown() override;
  void Hidden() override;

  // Called by the physics world: before a frame's steps, in each step, and after them.
  void AdoptTeleport();
  void Step();
  void Present(float blend);

  struct Neighbour {
    Ref<Collider> collider;
    Solid solid;
    float top;
    Ref<RigidBody> looseBody;
    bool touched = false;
  };

  Solid Capsule() const;
  float Feet() const;
  void GatherNeighbours(const Collider& own, Vec3 move);
  void Slide(Vec3 move);
  void Escape(const Collider& own);
  Vec3 WayOut(const Neighbour& neighbour) const;
  float DeepestOverlap() const;
  void Shove(RigidBody& body, Vec3 direction) const;
  void Fall();
  void ReportContacts(Collider& own);
  void Show(Vec3 position);

  Solid shape_;  // the capsule, relative to the position
  Vec3 position_ = kZero;
  Vec3 previous_ = kZero;
  Vec3 presented_ = kZero;  // what the transform was last given
  float fallSpeed_ = 0;
  bool placed_ = false;
  std::vector<Neighbour> neighbours_;
  std::vector<Ref<Collider>> touching_;
};

}  // namespace dunholt
