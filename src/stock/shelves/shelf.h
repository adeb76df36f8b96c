// Placed shelves: what all of them have, and the sales shelves and storage racks.
#pragma once

#include <string>
#include <vector>

#include "building/decor/put_down_position_type.h"
#include "stock/placement/item_base.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class ParticleEmitter;
class ShelfCompartment;
class TagPriceRaycast;
struct ShelfDTO;
struct ShelfLevelInfor;
struct ShelfStat;

class BaseShelf : public ItemBase {
 public:
  static constexpr const char* kPool = "Shelves";

  // The last part of its save key, which is also its object's name.
  int id = 0;
  // These two are authored.
  PutDownPositionType decorPositionType = PutDownPositionType::Ground;
  ShelfSize shelfSize = ShelfSize::None;
  // These come from its ShelfStat.
  std::string shelfName;
  TypeContain shelfType = TypeContain::None;
  int quantityOfShelfCompartment = 0;
  float marketPrice = 0;
  float deliveryTime = 0;
  int deliveryEnegy = 0;

  void SaveData() override;
  // Builds its contents, after its record has been copied into it.
  virtual void UpdateInforFromDataSave() = 0;
  virtual void LoadStat(const ShelfStat& stat);
  // Whether it may be sold.
  virtual bool CheckCanShelf() = 0;

  // The members of the record that belong to its kind; the id and the pose are copied for it.
  virtual void WriteRecord(ShelfDTO& dto) const = 0;
  virtual void ReadRecord(const ShelfDTO& dto) = 0;
};

class Shelf : public BaseShelf {
 public:
  static constexpr int kTopLevel = 4;

  // Where the stocker stands; it faces the shelf.
  Ref<SceneObject> pointStaffFillObject;
  // A storage rack has no levels, and rows of boxes for compartments.
  bool isWarehouse = false;
  int currentLevel = 0;
  // Both in child order.
  std::vector<Ref<ShelfCompartment>> shelvesCompartment;
  std::vector<Ref<TagPriceRaycast>> tagRaycasts;
  // One model for each level.
  std::vector<Ref<SceneObject>> shelfLevel;
  Ref<ParticleEmitter> upgVfx;
  // The tutorial's pointers: one at the shelf, and a child for each compartment.
  Ref<SceneObject> arrowTut;
  Ref<SceneObject> listCompartmentTut;

  void SaveData() override;
  void UpdateInforFromDataSave() override;
  void LoadStat(const ShelfStat& stat) override;
  bool CheckCanShelf() override { return true; }
  void WriteRecord(ShelfDTO& dto) const override;
  void ReadRecord(const ShelfDTO& dto) override;

  // Throws for a level that it does not have.
  const ShelfLevelInfor& LevelInfor(int level) const;
  float GetProfitValue() const;
  // Shows the level's model and stamps its profit on the tags and the units.
  void LoadCurrentLevel();
  // Raises the level by one and saves.
  void UpdateLevel();

  // The index of the first compartment with stock, or 0.
  int GetShelfCompartmentHaveProduct() const;
  bool CheckEmptyProduct() const;

  // Shows the arrow of that compartment alone.
  void ShowArrowTut(int index);
  void CheckArrowTut();

 private:
  void Created() override;
  void Shown() override;
  void Started() override;

  void UpdateCurrentLevelInShelvesRayCast();
  void UpdateProfitValueInTag();
  void UpdateProfitValueInItem();
  Routine PlayUpgradeEffect();
  bool IsTutorialTarget(const SceneObject& carried) const;
  void PointAtPriceTag();

  const std::vector<ShelfLevelInfor>* levelInfor = nullptr;
};

}  // namespace dunholt
