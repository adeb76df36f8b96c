// Questions about the shown colliders, triggers included, and the rules of what meets what. Every
// query sees the colliders where they are now, also those moved earlier in the frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace dunholt {

struct RayHit {
  Ref<Collider> collider;
  Ref<SceneObject> object;  // the collider's own, not its body's
  Vec3 point = kZero;
  Vec3 normal = kUp;
  float distance = 0;
};

enum class Triggers { Hit, Ignore };

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

// The direction need not be of unit length. A ray skips the colliders that it starts in.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Hit);
// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                               Triggers triggers = Triggers::Hit);

// In the order in which the colliders were shown.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                         Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = kNoRotation,
                                      LayerMask layers = kAllLayers,
                                      Triggers triggers = Triggers::Hit);

// Whether two layers block each other and set off each other's triggers; at launch all do. For an
// object that changes its layer this holds from its next move, while queries see it at once.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);
// Lets two rigid bodies pass through each other for as long as they live.
void IgnoreCollision(RigidBody& a, RigidBody& b);

}  // namespace Physics

}  // namespace dunholt
