// Decoration shelves: shelves of the store whose slots hold small decorations, and the part that
// slides one back to its wall when the store grows.
#pragma once

#include <vector>

#include "stock/shelves/shelf.h"

namespace dunholt {

class BoxCollider;
class Outline;

// One slot of a decoration shelf. Its collider is what the placement ray aims at.
class PlaceDecor : public Component {
 public:
  // Its index in its shelf.
  int id = 0;
  Ref<BoxCollider> placeCollider;
  Ref<Outline> he;

  int Id() const { return id; }
  void SetEnableCollider(bool enable);
  void ActiveHE(bool active);
};

class ShelfDecor : public BaseShelf {
 public:
  // For each slot the instance id of the decoration in it, or -1.
  std::vector<int> decorIndex;
  // Slot i is places[i], anchored at placeTrans's child i.
  std::vector<Ref<PlaceDecor>> places;
  Ref<SceneObject> placeTrans;

  const std::vector<int>& DecorIndex() const { return decorIndex; }
  void SetDecorIndex(std::vector<int> index);

  void SaveData() override;
  // Its decorations save themselves.
  void SaveChildDecorData();
  // At the end of the frame, once the decorations of a restore exist.
  void UpdateInforFromDataSave() override;
  // Takes back the decorations of its slots, and closes every slot.
  void LoadPlaceData();
  void LoadStat(const ShelfStat& stat) override;
  // Only an empty one may be sold; otherwise it says why.
  bool CheckCanShelf() override;
  void WriteRecord(ShelfDTO& dto) const override;
  void ReadRecord(const ShelfDTO& dto) override;

  // Opens the free slots for a decoration that is being placed, or closes them all.
  void SetEnableAllDecorPlace(bool enable);
  void SetEnableColliderPlace(int index, bool enable);
  void UpdateDecorIndex(int index, int decorId);
  void ActivePlaceHE(bool active);
  // Moves it back by `distance` along its own depth, and saves.
  void UpdatePosition(float distance);
  // Moves it by `distance` along `direction`, and saves.
  void UpdatePosition(Vec3 direction, float distance);

 private:
  void Shown() override;
};

// On a decoration shelf against a wall: after the store has grown it follows the wall.
class ShelfRaycastExtend : public Component {
 public:
  // A gap this small is left alone; a larger one is closed to kGapLeft.
  static constexpr float kLeastGap = 0.15f;
  static constexpr float kGapLeft = 0.1f;
  static constexpr float kRayLength = 100;

  Ref<ShelfDecor> shelfDecor;
  // Each casts a ray along its forward axis.
  std::vector<Ref<SceneObject>> pointRaycasts;
  LayerMask _layerMask = 0;

  void ShelfRaycast();

 private:
  void Shown() override;
  Routine Slide();
};

}  // namespace dunholt
