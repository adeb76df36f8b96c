#include "stock/placement/restored_spot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "framework/layers.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

// Bodies may touch, as the placing panels let them.
constexpr float kSlack = 0.015f;
// How far from the floor a standing piece's foot may be.
constexpr float kFloorTolerance = 0.1f;
constexpr float kProbe = 0.5f;
// The search looks down from here for the floor, and outward in rings this far apart.
constexpr float kProbeTop = 2;
constexpr float kProbeDepth = 4;
constexpr float kStep = 0.25f;
constexpr float kReach = 12;
// Farther out than this nothing of the world stands, so there is nothing to look around.
constexpr float kFarthest = 1e4f;

// A trigger tagged as a fixture is the room that one keeps around itself, not the fixture.
bool IsFootprint(const Collider& collider) {
  return collider.IsTrigger() && collider.Object().tag == tags::kShelf;
}

bool OnTheFloor(const ShelfMovement& item) {
  const Vec3 foot = item.Object().Position() - kUp * item.height;
  const auto floor = Physics::Raycast({foot + kUp * kProbe, -kUp}, 2 * kProbe, layers::kGroundMask,
                                      Triggers::Ignore);
  return floor && std::abs(floor->point.y - foot.y) <= kFloorTolerance;
}

// Whether nothing that the object may not stand in overlaps that volume, but the object itself and
// the room that others keep around them.
bool IsClear(const ShelfMovement& item, const ObstacleCollision& obstacle, const Solid& volume) {
  const std::vector<std::string> blocking = obstacle.BlockingTags();
  for (const Ref<Collider>& other :
       Physics::OverlapBox(volume.center, 2.f * (volume.halfSize - kSlack), volume.rotation)) {
    const SceneObject& owner = other->Object();
    if (owner.IsUnder(item.Object()) || IsFootprint(*other)) continue;
    if (std::ranges::find(blocking, owner.tag) != blocking.end()) return false;
  }
  return true;
}

Ref<ObstacleCollision> StandingObstacle(const ShelfMovement& item) {
  const Ref<ObstacleCollision> obstacle = item.GetInChildren<ObstacleCollision>(Inactive::Include);
  if (!obstacle || !item.collider || !HasFlag(obstacle->posType, PutDownPositionType::Ground))
    return nullptr;
  return obstacle;
}

// A new spot must be one that the placing panel would take, with the room that the object keeps
// around itself.
bool TakesNewSpot(const ShelfMovement& item, const ObstacleCollision& obstacle) {
  if (!OnTheFloor(item)) return false;
  return std::ranges::all_of(
      obstacle.GetAllInChildren<Collider>(Inactive::Include),
      [&](const Ref<Collider>& own) { return IsClear(item, obstacle, own->WorldSolid()); });
}

bool TryAt(ShelfMovement& item, const ObstacleCollision& obstacle, float x, float z) {
  const auto floor = Physics::Raycast({{x, kProbeTop, z}, -kUp}, kProbeDepth, layers::kGroundMask,
                                      Triggers::Ignore);
  if (!floor) return false;
  item.Object().SetPosition(floor->point + kUp * item.height);
  return TakesNewSpot(item, obstacle);
}

bool SearchAround(ShelfMovement& item, const ObstacleCollision& obstacle, Vec3 centre) {
  if (!(std::abs(centre.x) < kFarthest && std::abs(centre.z) < kFarthest)) return false;
  if (TryAt(item, obstacle, centre.x, centre.z)) return true;
  for (float radius = kStep; radius <= kReach; radius += kStep) {
    const int points = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / kStep));
    for (int i = 0; i < points; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / points;
      if (TryAt(item, obstacle, centre.x + radius * std::cos(angle),
                centre.z + radius * std::sin(angle)))
        return true;
    }
  }
  return false;
}

// A turn that the record has lost, or never had, is none.
void KeepTurnSound(SceneObject& object) {
  const Quat turn = object.Rotation();
  const float length = glm::length(turn);
  object.SetRotation(std::isfinite(length) && length > 0.5f ? turn / length : kNoRotation);
}

}  // namespace

// Where it stood, only its body counts: the room that it keeps was not asked of those placed after
// it.
bool StandsWhereItFits(const ShelfMovement& item) {
  const Ref<ObstacleCollision> obstacle = StandingObstacle(item);
  if (!obstacle) return true;
  return OnTheFloor(item) && IsClear(item, *obstacle, item.collider->WorldSolid());
}

bool IsStoreLaidOut() {
  const Ref<MarketManager> market = MarketManager::Instance();
  return !market || market->IsSurveyed();
}

bool PutWhereItFits(ShelfMovement& item, Vec3 fallback) {
  SceneObject& object = item.Object();
  KeepTurnSound(object);
  const Ref<ObstacleCollision> obstacle = StandingObstacle(item);
  if (!obstacle || StandsWhereItFits(item)) return true;
  const Vec3 stood = object.Position();
  return SearchAround(item, *obstacle, stood) || SearchAround(item, *obstacle, fallback);
}

bool MoveWhereItFits(ShelfMovement& item, std::string_view what) {
  SceneObject& object = item.Object();
  const Ref<DeliveryController> delivery = DeliveryController::Instance();
  const Vec3 fallback = delivery ? delivery->FurniturePoint() : object.Position();
  if (!PutWhereItFits(item, fallback)) {
    Log::Warning("The saved {} {} fits nowhere, and goes back into its box", what, object.name);
    return false;
  }
  Log::Warning("The saved {} {} stood in the way, and stands at {:.2f} {:.2f} now", what,
               object.name, object.Position().x, object.Position().z);
  return true;
}

}  // namespace dunholt
