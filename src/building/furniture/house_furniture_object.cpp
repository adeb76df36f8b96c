/*
 * Places furniture in the house, judges whether a spot is valid, and saves and restores the
 * pieces. A piece's object name, made of its furniture name and instance number, is also the key
 * of its save record, so naming, saving, deleting and restoring all hang on it. The manager makes
 * new pieces and, on start, brings back saved ones that the scene has not yet. While a piece is
 * moved, trigger contacts change three counters, and CheckStatus turns these into a verdict for
 * ShelfMovement.
 */
#include "building/furniture/house_furniture_object.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "framework/layers.h"
#include "framework/utils/collections.h"
#include "shell/save/data_manager.h"
#include "shell/save/world_prefs.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {

// Updates an existing record and never adds one. A piece whose record was erased is therefore not
// brought back by a late save, and a new piece needs its record added first.
void HouseFurniturePrefs::SaveFurnitureData(HouseFurnitureObject& furniture) {
  HouseFurnitureData* record = houseFurnitureDataContainer.Find(furniture.Object().name);
  if (!record) return;
  record->position = furniture.Position();
  record->rotation = furniture.Rotation();
  record->id = furniture.furnitureId;
}

void HouseFurniturePrefs::DeleteHouseFurniture(HouseFurnitureObject& furniture) {
  houseFurnitureDataContainer.Erase(furniture.Object().name);
}

void HouseFurnitureObject::UpdateTransformFromData(const HouseFurnitureData& data) {
  Object().SetPosition(data.position);
  Object().SetRotation(data.rotation);
  furnitureId = data.id;
}

void HouseFurnitureObject::SaveData() {
  DataManager::Instance()->HouseFurniturePrefs().SaveFurnitureData(*this);
}

void ObstacleCollisionHouseFurniture::Created() {
  using enum PutDownPositionType;
  // Touching these tags blocks the spot. A ceiling piece must also stay clear of the ground
  // trigger, and a wall piece of the ground trigger, the ceiling and the floor.
  _nameTags = {tags::kWall, tags::kShelf};
  if (posType == Ceiling) _nameTags.push_back(tags::kGroundTrigger);
  if (posType == Wall) {
    _nameTags.insert(_nameTags.end(), {tags::kGroundTrigger, tags::kCeiling, tags::kFloor});
  }
  if (arrow) arrow->SetActive(!HasFlag(posType, Ground));
  _colliders = GetAllInChildren<BoxCollider>(Inactive::Include);
  _shelfMovement = GetInParents<ShelfMovement>();
}

void ObstacleCollisionHouseFurniture::Shown() { inHouse = inValidArea = 0; }

// Also judged as the move starts: a piece that touches nothing would otherwise keep the verdict of
// its last move, and could be put down outside the house.
void ObstacleCollisionHouseFurniture::ResetCollision() {
  cntEnter = 0;
  ActiveCollided(true);
  CheckStatus();
}

void ObstacleCollisionHouseFurniture::ActiveCollided(bool x) {
  for (const Ref<BoxCollider>& collider : _colliders) collider->SetEnabled(x);
}

// Showing the canvas also marks the spot invalid, which holds until a later verdict says
// otherwise.
void ObstacleCollisionHouseFurniture::ActiveCollier(bool x) {
  if (_canvas) _canvas->SetActive(x);
  if (x && _shelfMovement) _shelfMovement->SetSpotInvalid();
}

AllowedArea ObstacleCollisionHouseFurniture::GetAreaByTag(std::string_view tag) {
  if (tag == tags::kBedroom) return AllowedArea::Bedroom;
  if (tag == tags::kLivingRoom) return AllowedArea::LivingRoom;
  if (tag == tags::kBathroom) return AllowedArea::Bathroom;
  if (tag == tags::kKitchen) return AllowedArea::Kitchen;
  return AllowedArea::None;
}

// The tag must be a room, and its bit must lie within allowArea. With Bedroom and Kitchen allowed,
// a bedroom leaves no bit over and passes, while a bathroom leaves its own and fails. With None no
// room passes, which CheckStatus allows for.
bool ObstacleCollisionHouseFurniture::IsAllowedRoom(std::string_view tag) const {
  const int room = static_cast<int>(GetAreaByTag(tag));
  return room != 0 && (room & ~static_cast<int>(allowArea)) == 0;
}

void ObstacleCollisionHouseFurniture::Count(const Collider& other, int step) {
  const std::string& tag = other.Object().tag;
  bool changed = false;
  if (tag == tags::kHouse) {
    // Held at 0, since a leave may come for a contact that was never counted. Without the limit, a
    // leave at 0 would give -1, and the next entry just 0 although the piece is inside.
    inHouse = std::max(inHouse + step, 0);
    changed = true;
  }
  if (IsAllowedRoom(tag)) {
    inValidArea = std::max(inValidArea + step, 0);
    changed = true;
  }
  if (std::ranges::find(_nameTags, tag) != _nameTags.end()) {
    cntEnter += step;
    changed = true;
  }
  if (changed) CheckStatus();
}

void ObstacleCollisionHouseFurniture::CheckStatus() {
  if (!_shelfMovement) return;
  const bool free = cntEnter <= 0 && inHouse >= 1;
  // With no obstacle and inHouse at 1, a piece that names no room is valid; one that names Kitchen
  // also needs inValidArea above 0.
  _shelfMovement->ChangeStatusShelf(free && (allowArea == AllowedArea::None || inValidArea > 0));
}

// The order matters: the instance number makes the name, the name keys the record, and SaveData
// fills a record that is already there. An unknown catalogue id fails before anything is spawned
// or counted.
void HouseFurnitureManager::CreatNewFurnitureObj(int furnitureId, const std::string& furnitureName,
                                                 Vec3 position, Quat rotation) {
  const HouseFurnitureStat* stat =
      BuildingHouseContainer::Shipped().GetFurnitureStatById(furnitureId);
  if (!stat) Fail("There is no house furniture {}", furnitureId);
  SceneObject& object = Pool::Named(HouseFurnitureObject::kPool)
                            .Spawn(stat->nameFurniture, position, rotation, Object());
  HouseFurniturePrefs& saved = DataManager::Instance()->HouseFurniturePrefs();
  HouseFurnitureObject& furniture = *object.Get<HouseFurnitureObject>();
  // Takes the count and then raises it: a saved 7 gives this piece 7 and leaves 8 for the next.
  // The count is not lowered when a piece goes, so numbers are not reused.
  furniture.id = saved.furnitureCount++;
  furniture.furnitureName = furnitureName;
  // Needs id and furnitureName set: "Chair" with 7 becomes "Chair_7". Restore compares the type in
  // that key with the catalogue's nameFurniture, so the two names must agree.
  UpdateFurnitureInfor(furniture);
  furniture.furnitureId = furnitureId;
  object.SetPosition(position);
  object.SetRotation(rotation);
  saved.houseFurnitureDataContainer.Add(object.name, {.id = furnitureId});
  furniture.SaveData();
  newFurnitureTransform = object;
}

void HouseFurnitureManager::UpdateFurnitureInfor(HouseFurnitureObject& furniture) {
  furniture.Object().name = furniture.furnitureName + "_" + std::to_string(furniture.id);
  houseFurnitureObject.push_back(furniture);
}

// Takes the piece off the list and leaves its save record, which DeleteHouseFurniture erases.
void HouseFurnitureManager::RemoveFurniture(HouseFurnitureObject& furniture) {
  RemoveFirst(houseFurnitureObject, Ref(furniture));
}

Ref<HouseFurnitureObject> HouseFurnitureManager::GetFurnitureObjectFromId(int id) const {
  for (const Ref<HouseFurnitureObject>& furniture : houseFurnitureObject) {
    if (furniture && furniture->id == id) return furniture;
  }
  return nullptr;
}

// Looks through the manager's children, where pieces are spawned, and not through the list.
Ref<HouseFurnitureObject> HouseFurnitureManager::CheckFurnitureExistInScene(
    const std::string& name) const {
  for (const Ref<HouseFurnitureObject>& furniture : GetAllInChildren<HouseFurnitureObject>()) {
    if (furniture->Object().name == name) return furniture;
  }
  return nullptr;
}

void HouseFurnitureManager::LoadAllFurnitureObject() {
  if (!DataManager::Instance()) {
    return Log::Error(
        "DataManager or HouseFurniturePrefs.houseFurnitureDataContainer is not initialized.");
  }
  // A copy, since pieces write their records as they come up. One bad record stops no other.
  const auto records = DataManager::Instance()->HouseFurniturePrefs().houseFurnitureDataContainer;
  for (const auto& [key, record] : records) {
    // Makes a repeated load harmless: a piece already standing under this key is not spawned
    // again.
    if (CheckFurnitureExistInScene(key)) continue;
    Guarded([&] { Restore(key, record); });
  }
}

// Two numbers are in play: the one in the key is the instance number, and record.id is the
// catalogue id. A key without a number is skipped silently.
void HouseFurnitureManager::Restore(const std::string& key, const HouseFurnitureData& record) {
  const std::optional<int> id = DataManager::ExtractNumberFromKey(key);
  if (!id) return;
  const std::string name = DataManager::GetShelfTypeFromKey(key);
  const HouseFurnitureStat* stat =
      BuildingHouseContainer::Shipped().GetFurnitureStatById(record.id);
  if (!stat || stat->nameFurniture != name) {
    // A damaged record is a warning, as the others are, and fails no run.
    return Log::Warning("The saved house furniture {} is of no known kind", key);
  }
  SceneObject& object = Pool::Named(HouseFurnitureObject::kPool)
                            .Spawn(name, record.position, record.rotation, Object());
  HouseFurnitureObject& furniture = *object.Get<HouseFurnitureObject>();
  furniture.furnitureName = name;
  furniture.id = *id;
  furniture.UpdateTransformFromData(record);
  // The saved key is taken as the name unchanged, so later saves find the same record. No new
  // number is drawn from furnitureCount.
  object.name = key;
  houseFurnitureObject.push_back(furniture);
}

}  // namespace dunholt
