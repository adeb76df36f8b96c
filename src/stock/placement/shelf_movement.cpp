#include "stock/placement/shelf_movement.h"

#include <algorithm>
#include <limits>

#include "customers/store/market_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "shell/config/config_gameplay.h"
#include "stock/placement/game_item_status.h"
#include "stock/placement/restored_spot.h"

namespace dunholt {

// Not ended once at the start: an object made while another is moved (a delivered box) would
// switch every obstacle off, the moved one's too, which could then be put down inside another.
void ShelfMovement::Created() { itemStatus = Get<GameItemStatus>(); }

void ShelfMovement::OnStartMovement(bool canOutMarketPlace) {
  if (const auto market = MarketManager::Instance()) market->CheckObstacle(true, canOutMarketPlace);
  SetMoving(true);
  if (itemStatus) itemStatus->PositionValid(true);
}

void ShelfMovement::OnEndMovement() {
  SetMoving(false);
  if (const auto market = MarketManager::Instance()) market->CheckObstacle(false, false);
}

void ShelfMovement::ResetBox() { SetMoving(false); }

void ShelfMovement::SetMoving(bool moving) {
  isMovement = moving;
  if (collider) collider->SetEnabled(!moving);
  if (isFire && rb) rb->SetKinematic(moving);
  if (itemStatus) itemStatus->MovingValid(moving);
}

void ShelfMovement::SetSpotInvalid() {
  if (itemStatus) itemStatus->PositionValid(false);
}

void ShelfMovement::ChangeStatusShelf(bool status) {
  if (!isMovement) return;
  isValid = status;
  GamePlayEvent::ValidPosition.Raise(status);
  if (itemStatus) itemStatus->PositionValid(status);
}

void ObstacleCollision::Created() {
  shelfMovement = GetInParents<ShelfMovement>();
  colliders = GetAllInChildren<Collider>(Inactive::Include);
  nameTags = BlockingTags();
  if (arrow) arrow->SetActive(!HasFlag(posType, PutDownPositionType::Ground));
  ActiveCollided(!isBox);
}

void ObstacleCollision::Shown() {
  if (std::exchange(isRegistered, true)) return;
  if (const auto market = MarketManager::Instance()) market->AddObstacleCollision(*this);
}

void ObstacleCollision::Destroyed() {
  if (const auto market = MarketManager::Instance()) market->RemoveObstacleCollision(*this);
}

std::vector<std::string> ObstacleCollision::BlockingTags() const {
  using enum PutDownPositionType;
  std::vector<std::string> blocking;
  if (isStorage) {
    blocking = ConfigExtension::GetConfigGameplay().nameTags;
  } else {
    blocking = {tags::kWall, tags::kShelf, isBox ? tags::kWarehouse : tags::kGroundStorage};
    if (posType == Ceiling || posType == Wall) blocking.push_back(tags::kGroundTrigger);
    if (posType == Wall) blocking.insert(blocking.end(), {tags::kCeiling, tags::kFloor});
    // Put down on the floor, a piece that hangs from its top would hang inside it, out of sight
    // and out of reach.
    if (posType == Ceiling) blocking.push_back(tags::kFloor);
  }
  if (!HasFlag(posType, OutMarket)) blocking.push_back(tags::kPlaceArea);
  // What stands on the ground, outdoors pieces too, must never close a doorway.
  if (HasFlag(posType, Ground) && !isBox) blocking.push_back(tags::kDoorway);
  return blocking;
}

void ObstacleCollision::ActiveCollier(bool x) {
  if (footprint) footprint->SetActive(x);
  if (x && shelfMovement) shelfMovement->SetSpotInvalid();
}

void ObstacleCollision::ActiveCollided(bool x) {
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(x);
}

void ObstacleCollision::Hidden() {
  ResetCnt();
  keepsOut = true;
  judgedAt = Vec3(std::numeric_limits<float>::quiet_NaN());
}

// Only the store's fixtures are restored where they were left.
bool ObstacleCollision::IsStandingFixture() const {
  return HasFlag(posType, PutDownPositionType::Ground) && !isBox && shelfMovement &&
         shelfMovement->collider && MarketManager::Instance();
}

// The hand refused a fixture whose room met another's, where a restore keeps it, and took one whose
// body stood in another's room, which the next launch moved: both now ask one rule.
void ObstacleCollision::PhysicsStep() {
  if (!IsStandingFixture() || !shelfMovement->IsMoving()) return;
  // What it is judged against stands still while it is moved.
  const SceneObject& moved = shelfMovement->Object();
  if (moved.Position() == judgedAt && moved.Rotation() == judgedTurn) return;
  judgedAt = moved.Position();
  judgedTurn = moved.Rotation();
  const bool out = KeepsOutOfOthersRooms(*shelfMovement);
  if (std::exchange(keepsOut, out) != out) CheckStatus();
}

void ObstacleCollision::Count(const Collider& other, int step) {
  if (std::ranges::find(nameTags, other.Object().tag) == nameTags.end()) return;
  if (IsFixturesRoom(other) && IsStandingFixture()) return;
  cntEnter += step;
  CheckStatus();
}

void ObstacleCollision::CheckStatus() {
  if (shelfMovement) shelfMovement->ChangeStatusShelf(cntEnter <= 0 && keepsOut);
}

}  // namespace dunholt
