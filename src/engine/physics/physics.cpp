/*
 * Answers ray and overlap queries and keeps the layer rules. A query takes rough candidates from
 * PhysicsWorld, drops those on unwanted layers and tests the exact solids of the rest. The
 * single-hit ray is the first entry of the sorted full list, so both share one path.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace dunholt::Physics {
namespace {

// Stands in for an endless ray.
constexpr float kLongestRay = 10000;

bool IsIn(const ColliderProxy& proxy, LayerMask layers) { return layers & MaskOf(proxy.Layer()); }

std::vector<Ref<Collider>> Overlap(const Solid& shape, LayerMask layers, Triggers triggers) {
  std::vector<Ref<Collider>> found;
  for (const ColliderProxy* proxy : PhysicsWorld::Get().Near(shape.Extent(), triggers)) {
    if (IsIn(*proxy, layers) && shape.Overlaps(proxy->solid)) found.emplace_back(proxy->collider);
  }
  return found;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                              Triggers triggers) {
  const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                               Triggers triggers) {
  // Unit length makes distances true lengths: direction (0, 0, 2) with maxDistance 5 ends 5 away,
  // not 10.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  const float reach = std::min(maxDistance, kLongestRay);
  std::vector<RayHit> hits;
  for (const ColliderProxy* proxy :
       PhysicsWorld::Get().Along(unit.origin, unit.At(reach), triggers)) {
    if (!IsIn(*proxy, layers)) continue;
    if (const auto hit = proxy->solid.Raycast(unit, reach)) {
      hits.push_back({proxy->collider, proxy->collider.Object(), unit.At(hit->distance),
                      hit->normal, hit->distance});
    }
  }
  // Stable, so hits at equal distance stay in the order in which their colliders were shown.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                         Triggers triggers) {
  // A sphere is a box of no size, rounded by its radius.
  return Overlap({center, kNoRotation, kZero, radius}, layers, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers,
                                      Triggers triggers) {
  return Overlap({center, rotation, size / 2.f}, layers, triggers);
}

void SetLayersCollide(int a, int b, bool collide) {
  // Both masks change together, so LayersCollide need only read one. Switching off 2 and 5 puts 5
  // in the mask of 2 and 2 in that of 5; at() throws for a layer outside 0 to 31.
  for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& ignored = PhysicsWorld::Get().ignoredLayers.at(own);
    ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
  }
}

bool LayersCollide(int a, int b) { return !(PhysicsWorld::Get().ignoredLayers.at(a) & MaskOf(b)); }

void IgnoreCollision(RigidBody& a, RigidBody& b) { PhysicsWorld::Get().IgnoreCollision(a, b); }

}  // namespace dunholt::Physics
