// Just enough collision for a flat game in the xy plane: round bodies that are moved by hand among
// still, axis-aligned boxes. Solid boxes push bodies out; bodies only report each other.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class Collider2D : public Component {
 public:
  // Raised on both sides, in the physics step, when a contact begins.
  Event<Collider2D&> triggerEntered;
  Event<Collider2D&> collided;

  Vec2 Center() const { return Vec2(Object().Position()); }
};

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 boxSize, bool trigger = false) : size(boxSize), isTrigger(trigger) {}

  Vec2 size;
  bool isTrigger;

  Rect Area() const { return {Center() - size / 2.f, Center() + size / 2.f}; }

 private:
  void Shown() override;
  void Hidden() override;
};

// A circle that moves. Bodies of one layer pass through each other unreported.
class Body2D final : public Collider2D {
 public:
  explicit Body2D(float circleRadius) : radius(circleRadius) {}

  float radius;
  // A kinematic body passes through solid boxes.
  bool isKinematic = false;
  // Optional: a child that is kept between the last two steps, to look smooth at any frame rate.
  Ref<SceneObject> look;

  // For physics steps. Setting the transform instead is a jump.
  void MovePosition(Vec2 position);

 private:
  friend class Physics2DWorld;

  void Shown() override;
  void Hidden() override;
  void LateFrame() override;
  void Place(Vec2 position);

  std::vector<Ref<Collider2D>> touching_;
  Vec2 stepFrom_{0, 0};
  Vec2 stepTo_{0, 0};
  bool moved_ = false;
};

namespace Physics2D {

// Whether a box that slides along an axis meets a box collider of those layers.
bool BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers);

}  // namespace Physics2D
}  // namespace dunholt
