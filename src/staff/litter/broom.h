// Brooms: one that stands or lies in the store, picking it up, and the making and restoring of all.
#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "framework/singleton.h"
#include "player/aim/item_raycast.h"
#include "stock/placement/item_base.h"

namespace dunholt {

class Animator;
class RigidBody;
struct BroomDTO;

class BroomRaycast : public ItemRaycast {
 public:
  // Bristles forward.
  static constexpr Vec3 kEulerInHand{-13.967f, 78.981f, -100.924f};

  BroomRaycast() : ItemRaycast(ObjectType::Broom) {}

  bool IsPutDown() const { return isPutDown; }
  // One that is put down this way is fixed in place.
  void SetIsPutDown(bool putDown);

  void OnEnter() override;
  void OnExit() override;
  // Picks it up.
  void Selected(int k) override;
  void ThrowBox();
  // Once the placement panel has set its pose.
  void PutDown();

 private:
  void Created() override;
  void Shown() override { isSelected = false; }
  void LetGo(Ref<SceneObject> parent);
  void SoundPickUp();
  void SoundThrow();

  bool pickUp = false;
  bool isPutDown = false;
  Ref<Collider> boxCollider_;
  Ref<RigidBody> rigidbody_;
};

class Broom : public ItemBase {
 public:
  static constexpr const char* kSweepClip = "Sweep";

  int id = 0;
  Ref<BroomRaycast> broomRaycast;
  Ref<Animator> animator;

  // Sweeps for a second, and then calls.
  void PlayAnim(std::function<void()> onComplete);
  void StopAnim();
  void UpdateTransformFromData(const BroomDTO& record);
  void SaveData() override;
  void DeleteData();

 private:
  void Created() override { StopAnim(); }
  void Collided(Collider&) override { SaveData(); }
};

// Brooms that are not carried or thrown are its children.
class BroomManager : public SceneSingleton<BroomManager> {
 public:
  // Discarded ones too.
  std::vector<Ref<Broom>> brooms;
  Ref<SceneObject> newBroomTransform;

  Broom& CreatNewBroom(Vec3 position, Quat rotation);
  void LoadAllBroom();
  bool CheckBroomExistInScene(std::string_view name) const;

 private:
  void Started() override { LoadAllBroom(); }
  Broom& Spawn(Vec3 position, Quat rotation);
  // The number at the end of its save key.
  static std::optional<int> GetIDBroom(std::string_view name);
  // Names it after its save key and lists it.
  void UpdateBroomInfor(Broom& broom);
  int GetNewID();

  std::set<int> idShelves;
};

}  // namespace dunholt
