// The placement panels of single pieces: a store decoration (on the floor, on a wall, on the
// ceiling, outside, or in a slot of a decoration shelf) and a piece of furniture in the house. Both
// also put the piece back into a box, and sell it.
#pragma once

#include "building/decor/put_down_position_type.h"
#include "engine/physics/physics.h"
#include "player/placement/ui_rotate_obj.h"

namespace dunholt {

class BoxDecorRaycast;
class BoxHouseFurnitureRaycast;
class HouseFurnitureObject;
class Collider;
class DecorObject;
class PlaceDecor;
class ShelfDecor;

class UIPutDownDecorObject : public UIRotateObj {
 public:
  // How far ahead a decoration goes when the aim meets nothing.
  static constexpr float kReachWithoutHit = 4;
  static constexpr float kFollowRate = 30;

  Ref<Button> putInBoxBtn;

  // The box that the decoration is fresh from: it has no starting place to go back to.
  void SetBoxSpawn(Ref<BoxDecorRaycast> box) { _spawnBox = box; }
  void SetObjTransform(SceneObject& object) override;
  void PutInBox();

 protected:
  void Created() override;
  void Shown() override;
  void PutDown() override;
  void Cancel() override;
  void Sell() override;
  void CompleteSell() override;
  Vec3 TargetFor(const std::optional<RayHit>& hit) override;
  bool IsSpotMadeForIt() const override { return static_cast<bool>(shelfPlaceDecorTrans); }

 private:
  Vec3 CheckRayCast(const RayHit& hit);
  Vec3 GroundControl(const RayHit& hit);
  Vec3 AheadOfPlayer() const;
  void AttachToWall(DecorObject& decor) const;
  // Frees the slot that the decoration stands in, if it does.
  void LeaveSlot(DecorObject& decor) const;
  void ForgetSlot() { shelfPlaceDecorTrans = nullptr; }
  DecorObject& Decor() const;

  Ref<BoxDecorRaycast> _spawnBox;
  PutDownPositionType decorPositionType = PutDownPositionType::Ground;
  Ref<SceneObject> shelfPlaceDecorTrans;
  Ref<ShelfDecor> shelfDecor;
};

class UIPutDownHouseFurnitureObject : public UIRotateObj {
 public:
  static constexpr float kFollowRate = 20;

  Ref<Button> putInBoxBtn;

  void SetBoxSpawn(Ref<BoxHouseFurnitureRaycast> box) { _spawnBox = box; }
  void SetObjTransform(SceneObject& object) override;
  void PutInBox();

 protected:
  void Created() override;
  void Shown() override;
  void PutDown() override;
  void Cancel() override;
  void Sell() override;
  void CompleteSell() override;
  Vec3 TargetFor(const std::optional<RayHit>& hit) override;

 private:
  Vec3 GroundControl(const RayHit& hit) const;
  HouseFurnitureObject& Furniture() const;

  Ref<BoxHouseFurnitureRaycast> _spawnBox;
  PutDownPositionType decorPositionType = PutDownPositionType::Ground;
};

// A piece that hangs goes where the aim meets the wall or the ceiling.
inline Vec3 WallControl(const RayHit& hit) { return hit.point; }
inline Vec3 CellingControl(const RayHit& hit) { return hit.point; }

// The floor under `start`, or nothing: things on the way down are looked past.
std::optional<float> GetGroundY(Vec3 start, LayerMask groundLayer);

}  // namespace dunholt
