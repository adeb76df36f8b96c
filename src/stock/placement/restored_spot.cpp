#include "stock/placement/restored_spot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "customers/store/market_manager.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "framework/layers.h"
#include "player/hud/notices.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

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

Ref<ObstacleCollision> StandingObstacle(const ShelfMovement& item) {
  const Ref<ObstacleCollision> obstacle = item.GetInChildren<ObstacleCollision>(Inactive::Include);
  if (!obstacle || !item.collider || !HasFlag(obstacle->posType, PutDownPositionType::Ground))
    return nullptr;
  return obstacle;
}

// What the player moves stands nowhere until it is put down.
bool IsInHand(const Component& part) {
  const Ref<ShelfMovement> movement = part.GetInParents<ShelfMovement>();
  return movement && movement->IsMoving();
}

// What a standing object is judged against. The room that it keeps around itself must be clear of
// all that it may not stand in, and its body clear of the room that each other fixture keeps, which
// is switched off at rest. Rooms may overlap: two shelves that face each other share their aisle.
class Surroundings {
 public:
  Surroundings(const ShelfMovement& item, const ObstacleCollision& obstacle)
      : item_(item),
        room_(obstacle.GetAllInChildren<Collider>(Inactive::Include)),
        blocking_(obstacle.BlockingTags()) {
    const Ref<MarketManager> market = MarketManager::Instance();
    if (!market) return;
    for (const Ref<ObstacleCollision>& other : market->ObstacleCollisions()) {
      const Ref<SceneObject> owner = other ? other->Object().Parent() : nullptr;
      if (!owner || !owner->IsActive() || IsInHand(*other) || !Blocks(other->Object())) continue;
      for (const Ref<Collider>& room : other->Room()) roomOfOthers_.push_back(room);
    }
  }

  // One rule where it stood and at every new spot: a restore that asked more of a new spot than of
  // the old moved the same fixtures at every launch, and left some standing in each other.
  bool Fit() const {
    return OnTheFloor(item_) &&
           std::ranges::all_of(
               room_, [this](const Ref<Collider>& own) { return IsClear(own->WorldSolid()); }) &&
           KeepsOut();
  }

  // Its body out of the room that each other fixture keeps.
  bool KeepsOut() const {
    const Solid body = item_.collider->WorldSolid();
    const Bounds extent = body.Extent();
    return std::ranges::none_of(roomOfOthers_, [&](const Ref<Collider>& room) {
      if (!room) return false;
      const Solid other = room->WorldSolid();
      return other.Extent().Overlaps(extent) && body.Overlaps(other);
    });
  }

 private:
  bool Blocks(const SceneObject& other) const {
    return !other.IsUnder(item_.Object()) &&
           std::ranges::find(blocking_, other.tag) != blocking_.end();
  }

  bool IsClear(const Solid& volume) const {
    return std::ranges::none_of(
        Physics::OverlapBox(volume.center, 2.f * volume.halfSize, volume.rotation),
        [this](const Ref<Collider>& other) {
          return !IsFootprint(*other) && Blocks(other->Object());
        });
  }

  const ShelfMovement& item_;
  std::vector<Ref<Collider>> room_;
  std::vector<std::string> blocking_;
  std::vector<Ref<Collider>> roomOfOthers_;
};

bool TryAt(ShelfMovement& item, const Surroundings& around, float x, float z) {
  const auto floor = Physics::Raycast({{x, kProbeTop, z}, -kUp}, kProbeDepth, layers::kGroundMask,
                                      Triggers::Ignore);
  if (!floor) return false;
  item.Object().SetPosition(floor->point + kUp * item.height);
  return around.Fit();
}

bool SearchAround(ShelfMovement& item, const Surroundings& around, Vec3 centre) {
  if (!(std::abs(centre.x) < kFarthest && std::abs(centre.z) < kFarthest)) return false;
  if (TryAt(item, around, centre.x, centre.z)) return true;
  for (float radius = kStep; radius <= kReach; radius += kStep) {
    const int points = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / kStep));
    for (int i = 0; i < points; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / points;
      if (TryAt(item, around, centre.x + radius * std::cos(angle),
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

bool StandsWhereItFits(const ShelfMovement& item) {
  const Ref<ObstacleCollision> obstacle = StandingObstacle(item);
  return !obstacle || Surroundings(item, *obstacle).Fit();
}

bool KeepsOutOfOthersRooms(const ShelfMovement& item) {
  const Ref<ObstacleCollision> obstacle = StandingObstacle(item);
  return !obstacle || Surroundings(item, *obstacle).KeepsOut();
}

bool IsFixturesRoom(const Collider& collider) { return IsFootprint(collider); }

bool IsStoreLaidOut() {
  const Ref<MarketManager> market = MarketManager::Instance();
  return !market || market->IsSurveyed();
}

bool PutWhereItFits(ShelfMovement& item, Vec3 fallback) {
  SceneObject& object = item.Object();
  KeepTurnSound(object);
  const Ref<ObstacleCollision> obstacle = StandingObstacle(item);
  if (!obstacle) return true;
  const Surroundings around(item, *obstacle);
  if (around.Fit()) return true;
  const Vec3 stood = object.Position();
  return SearchAround(item, around, stood) || SearchAround(item, around, fallback);
}

void TellPackedAway(const char* key) {
  const Ref<PopupNotification> shown = PopupNotification::Instance();
  // Several fixtures go into boxes in the same moment, and each toast replaced the one before.
  const bool tellsMore = shown && shown->IsShown() &&
                         shown->content != NotiScript::itemReturnedBox &&
                         shown->content.starts_with(NotiScript::itemReturnedBox);
  if (key == std::string_view(NotiScript::itemReturnedBox) && tellsMore) return;
  PopupNotification::Show(key);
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
