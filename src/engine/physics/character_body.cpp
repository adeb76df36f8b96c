#include "engine/physics/character_body.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace dunholt {
namespace {

// A longer move in one step is a teleport too.
constexpr float kLongestStride = 1.5f;
constexpr float kRounding = 0.0005f;
constexpr float kSkin = 0.01f;
constexpr int kPushRounds = 4;
// Deeper inside something than the pushes of a step can end, one is trapped in it.
constexpr float kTrappedDepth = 0.1f;
constexpr float kEscapeStep = 0.1f;
constexpr float kFurthestEscape = 3;
constexpr int kEscapeDirections = 16;
// A surface whose normal is more upright than this is a floor or a ceiling, not a wall.
constexpr float kFloorNormal = 0.7f;
// Loose things lower than this are walked over unnoticed.
constexpr float kLitterHeight = 0.15f;
constexpr float kFastestFall = 20;
constexpr float kClimbSpeed = 3;
// Where the ground is felt for, in radii: one point alone would drop into a crack.
constexpr Vec3 kFeelers[] = {kZero, {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};

}  // namespace

void CharacterBody::Shown() {
  placed_ = false;
  touching_.clear();
  PhysicsWorld::Get().Add(*this);
}

void CharacterBody::Hidden() { PhysicsWorld::Get().Remove(*this); }

void CharacterBody::AdoptTeleport() {
  const Vec3 now = Object().Position();
  if (placed_ && glm::distance(now, presented_) < kRounding) return;
  position_ = previous_ = presented_ = now;
  fallSpeed_ = 0;
  placed_ = true;
}

void CharacterBody::Step() {
  const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>();
  if (!capsule) Fail("{} has a CharacterBody but no CapsuleCollider", Object().Path());
  if (!placed_ || glm::distance(Object().Position(), presented_) > kLongestStride) AdoptTeleport();
  const Vec3 move = Object().Position() - presented_;
  shape_ = capsule->WorldSolid();
  shape_.center -= Object().Position();
  previous_ = position_;
  if (!shape_.IsRound()) return;

  GatherNeighbours(*capsule, move);
  const int slices = 1 + static_cast<int>(glm::length(move) / (shape_.radius / 2));
  for (int i = 0; i < slices; ++i) Slide(move / static_cast<float>(slices));
  if (DeepestOverlap() > kTrappedDepth) Escape(*capsule);
  Fall();
  ReportContacts(*capsule);
  Show(position_);
}

void CharacterBody::Present(float blend) {
  AdoptTeleport();
  Show(Lerp(previous_, position_, blend));
}

void CharacterBody::Show(Vec3 position) {
  if (position != Object().Position()) Object().SetPosition(position);
  presented_ = Object().Position();
}

Solid CharacterBody::Capsule() const {
  Solid capsule = shape_;
  capsule.center += position_;
  return capsule;
}

float CharacterBody::Feet() const {
  return position_.y + shape_.center.y - shape_.halfSize.y - shape_.radius;
}

void CharacterBody::GatherNeighbours(const Collider& own, Vec3 move) {
  const float margin =
      glm::length(move) + std::max(stepHeight, shape_.radius) + fallSpeed_ * Time::kPhysicsStep;
  const Bounds extent = Capsule().Extent();
  neighbours_.clear();
  for (const ColliderProxy* proxy :
       PhysicsWorld::Get().Near({extent.min - margin, extent.max + margin}, Triggers::Ignore)) {
    if (proxy->collider.Object().IsUnder(Object())) continue;
    if (!Physics::LayersCollide(own.Object().layer, proxy->Layer())) continue;
    const bool loose = proxy->body && !proxy->body->IsKinematic();
    neighbours_.push_back(
        {proxy->collider, proxy->solid, proxy->extent.max.y, loose ? proxy->body : nullptr});
  }
}

void CharacterBody::Slide(Vec3 move) {
  const Vec3 start = position_;
  const float depthBefore = DeepestOverlap();
  position_ += move;
  for (int round = 0; round < kPushRounds; ++round) {
    for (Neighbour& neighbour : neighbours_) {
      const Vec3 push = WayOut(neighbour);
      if (push == kZero) continue;
      position_ += MoveTowards(kZero, push, shape_.radius / 2);
      neighbour.touched = true;
      if (neighbour.looseBody && glm::dot(move, push) < 0) {
        Shove(*neighbour.looseBody, -Normalized(push));
      }
    }
  }

  // In a gap that is too narrow the pushes fight each other. Staying put is always safe.
  const Ray way{start + shape_.center, Normalized(position_ - start)};
  const float length = glm::distance(position_, start);
  const bool pierces = std::ranges::any_of(
      neighbours_, [&](const Neighbour& n) { return n.solid.Raycast(way, length).has_value(); });
  if (pierces || DeepestOverlap() > std::max(depthBefore, 2 * kSkin)) position_ = start;
}

// Someone inside something, as when a fixture is put back where he stands, would stay there for
// good: the pushes out of two things side by side cancel. He steps out onto the nearest free floor.
// He does not step through anything that he is not trapped in, such as a wall he is pressed
// against.
void CharacterBody::Escape(const Collider& own) {
  GatherNeighbours(own, Vec3(kFurthestEscape, 0, 0));
  std::vector<const Neighbour*> walls;
  for (const Neighbour& neighbour : neighbours_) {
    if (glm::length(WayOut(neighbour)) <= kTrappedDepth) walls.push_back(&neighbour);
  }
  const Vec3 start = position_;
  for (float reach = kEscapeStep; reach <= kFurthestEscape; reach += kEscapeStep) {
    for (int i = 0; i < kEscapeDirections; ++i) {
      const Vec3 way = FromYaw(360.f * i / kEscapeDirections) * kForward;
      const Ray ray{start + shape_.center, way};
      const bool blocked = std::ranges::any_of(walls, [&](const Neighbour* wall) {
        return wall->solid.Raycast(ray, reach).has_value();
      });
      if (blocked) continue;
      position_ = start + way * reach;
      if (DeepestOverlap() <= kSkin) return;
    }
  }
  position_ = start;
}

// The level move that ends the overlap with a wall; zero for anything else.
Vec3 CharacterBody::WayOut(const Neighbour& neighbour) const {
  if (neighbour.top <= Feet() + (neighbour.looseBody ? kLitterHeight : stepHeight)) return kZero;
  const SurfaceDistance gap = neighbour.solid.DistanceToRound(Capsule());
  if (gap.distance > -kRounding || std::abs(gap.normal.y) > kFloorNormal) return kZero;
  const Vec3 level(gap.normal.x, 0, gap.normal.z);
  return level * (-gap.distance / SquaredLength(level));
}

float CharacterBody::DeepestOverlap() const {
  float deepest = 0;
  for (const Neighbour& n : neighbours_) deepest = std::max(deepest, glm::length(WayOut(n)));
  return deepest;
}

void CharacterBody::Shove(RigidBody& body, Vec3 direction) const {
  const float missing = shoveSpeed - glm::dot(body.Velocity(), direction);
  if (missing > 0) body.SetVelocity(body.Velocity() + direction * missing);
}

void CharacterBody::Fall() {
  fallSpeed_ = std::min(fallSpeed_ - Physics::kGravity.y * Time::kPhysicsStep, kFastestFall);
  const float drop = fallSpeed_ * Time::kPhysicsStep;
  const Vec3 center = position_ + shape_.center;
  const float legs = center.y - Feet();

  Neighbour* ground = nullptr;
  float rise = -drop;
  for (Neighbour& neighbour : neighbours_) {
    if (neighbour.looseBody || neighbour.solid.IsRound()) continue;
    for (const Vec3& feeler : kFeelers) {
      const auto hit =
          neighbour.solid.Raycast({center + feeler * shape_.radius, -kUp}, legs + drop);
      if (!hit || legs - hit->distance < rise) continue;
      // Only what is right underneath lifts someone who was put down too low.
      if (legs - hit->distance > stepHeight && feeler != kZero) continue;
      rise = legs - hit->distance;
      ground = &neighbour;
    }
  }

  if (std::abs(rise) > kRounding) position_.y += std::min(rise, kClimbSpeed * Time::kPhysicsStep);
  if (!ground) return;
  ground->touched = true;
  fallSpeed_ = 0;
}

void CharacterBody::ReportContacts(Collider& own) {
  const std::vector<Ref<Collider>> before = std::exchange(touching_, {});
  for (const Neighbour& neighbour : neighbours_) {
    if (!neighbour.touched) continue;
    touching_.push_back(neighbour.collider);
    if (std::ranges::count(before, neighbour.collider) == 0) {
      PhysicsWorld::Get().NoteContact(own, *neighbour.collider);
    }
  }
}

}  // namespace dunholt
