// Furniture placed in the player's house: the piece, its raycast, the check that keeps it inside
// the house and its rooms, and the scene's manager, which makes new pieces and restores the saved
// ones.
#pragma once

#include <string>
#include <vector>

#include "building/decor/decor_object.h"
#include "building/decor/put_down_position_type.h"
#include "building/house/building_house_container.h"
#include "framework/singleton.h"
#include "stock/placement/item_base.h"

namespace dunholt {

class BoxCollider;
class ShelfMovement;
struct HouseFurnitureData;

class HouseFurnitureObject : public ItemBase {
 public:
  static constexpr const char* kPool = "House Furniture";

  // Its instance number, never given twice in one save.
  int id = 0;
  std::string furnitureName;
  // Authored on the template.
  PutDownPositionType positionType = PutDownPositionType::Ground;
  int furnitureId = 0;

  Vec3 Position() const { return Object().Position(); }
  Quat Rotation() const { return Object().Rotation(); }

  void UpdateTransformFromData(const HouseFurnitureData& data);
  void SaveData() override;
};

class HouseFurnitureObjectRaycast : public DecorObjectRaycast {
 public:
  HouseFurnitureObjectRaycast() : DecorObjectRaycast(ObjectType::House_Furniture_Obj) {}
};

// On the check volume of a piece: it is valid inside the house, in one of its rooms when it names
// any, and clear of walls and whatever else is in the way.
class ObstacleCollisionHouseFurniture : public Component {
 public:
  PutDownPositionType posType = PutDownPositionType::Ground;
  AllowedArea allowArea = AllowedArea::None;
  // Shown for a piece that does not stand on the ground.
  Ref<SceneObject> arrow;
  Ref<SceneObject> _canvas;

  // Counting starts from nothing, and the spot is judged at once.
  void ResetCollision();
  void ActiveCollided(bool x);
  void ActiveCollier(bool x);
  static AllowedArea GetAreaByTag(std::string_view tag);
  void CheckStatus();

 private:
  void Created() override;
  void Shown() override;
  void Started() override { ResetCollision(); }
  void TriggerEntered(Collider& other) override { Count(other, 1); }
  void TriggerLeft(Collider& other) override { Count(other, -1); }
  void Count(const Collider& other, int step);
  bool IsAllowedRoom(std::string_view tag) const;

  Ref<ShelfMovement> _shelfMovement;
  std::vector<Ref<BoxCollider>> _colliders;
  std::vector<std::string> _nameTags;
  int cntEnter = 0;
  int inHouse = 0;
  int inValidArea = 0;
};

class HouseFurnitureManager : public SceneSingleton<HouseFurnitureManager> {
 public:
  std::vector<Ref<HouseFurnitureObject>> houseFurnitureObject;
  Ref<SceneObject> newFurnitureTransform;

  void CreatNewFurnitureObj(int furnitureId, const std::string& furnitureName, Vec3 position,
                            Quat rotation);
  Ref<SceneObject> NewFurnitureTransform() const { return newFurnitureTransform; }
  void RemoveFurniture(HouseFurnitureObject& furniture);
  Ref<HouseFurnitureObject> GetFurnitureObjectFromId(int id) const;
  Ref<HouseFurnitureObject> CheckFurnitureExistInScene(const std::string& name) const;
  void LoadAllFurnitureObject();
  // Names it after its name and instance number, and lists it.
  void UpdateFurnitureInfor(HouseFurnitureObject& furniture);

 private:
  void Started() override { LoadAllFurnitureObject(); }
  void Restore(const std::string& key, const HouseFurnitureData& record);
};

}  // namespace dunholt
