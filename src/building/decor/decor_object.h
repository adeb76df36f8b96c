// Placed decorations of the store: the object, its raycast and the scene's manager, which makes new
// ones and restores the saved ones.
#pragma once

#include <string>
#include <vector>

#include "building/decor/put_down_position_type.h"
#include "framework/singleton.h"
#include "player/aim/item_raycast.h"
#include "stock/placement/item_base.h"

namespace dunholt {

class ShelfDecor;
struct DecorData;

class DecorObject : public ItemBase {
 public:
  static constexpr const char* kPool = "Decors";

  // Its instance number, never given twice in one save.
  int id = 0;
  // Of its row in the catalogue: the first part of its save key and of its name.
  std::string decorName;
  // Authored on the template.
  PutDownPositionType decorPositionType = PutDownPositionType::Ground;
  // Its row in the catalogue.
  int decorId = 0;
  // The closed section on whose wall it hangs, or -1.
  int seactionAttackId = -1;

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);

  void UpdateTransformFromData(const DecorData& data);
  // Joins the list of the section that it hangs on.
  void LoadSeactionAttach();
  void SaveData() override;

 private:
  void Started() override;
};

// Lights it while it is aimed at; a hold moves it.
class DecorObjectRaycast : public ItemRaycast {
 public:
  DecorObjectRaycast() : ItemRaycast(ObjectType::Decor_Obj) {}
  explicit DecorObjectRaycast(ObjectType type) : ItemRaycast(type) {}

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;
};

// The same for a decoration shelf, which moves as a shelf.
class ShelfDecorRayCast : public DecorObjectRaycast {
 public:
  ShelfDecorRayCast() : DecorObjectRaycast(ObjectType::Shelf) {}
};

class DecorObjectManager : public SceneSingleton<DecorObjectManager> {
 public:
  std::vector<Ref<DecorObject>> decorsObject;
  // The slot sets that decorations carry.
  std::vector<Ref<ShelfDecor>> shelvesDecor;
  Ref<SceneObject> newDecorTransform;

  // Makes, names, lists and saves a new decoration of the catalogue's row `decorId`.
  void CreatNewDecorObj(int decorId, const std::string& decorName, Vec3 position, Quat rotation);
  Ref<SceneObject> NewDecorTransform() const { return newDecorTransform; }
  void RemoveDecor(DecorObject& decor);
  Ref<DecorObject> GetDecorObjectFromId(int id) const;
  Ref<DecorObject> CheckDecorExistInScene(const std::string& name) const;
  void LoadAllDecorObject();
  void LoadShelvesDecor();
  void SetEnablePDecorPaceInShelfDecor(bool enable);
  // Deletes its record and puts a box of it at the delivery point, with boxes of the pieces that
  // stand on it.
  void PutBackInBox(DecorObject& decor);

 private:
  void Started() override { LoadAllDecorObject(); }
  void Restore(const std::string& key, const DecorData& record);
  SceneObject& Spawn(const std::string& templateName, Vec3 position, Quat rotation);
  Routine MoveStraysOutOfTheWay(std::vector<Ref<DecorObject>> restored);
  // Where it fits, or boxed at the delivery point when nothing fits.
  void KeepOutOfTheWay(DecorObject& decor);
};

}  // namespace dunholt
