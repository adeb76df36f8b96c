// The placement panels of the shop's fixtures: shelves, racks, registers and the computer.
#pragma once

#include <string>

#include "building/decor/put_down_position_type.h"
#include "player/placement/ui_rotate_obj.h"

namespace dunholt {

class BoxFunitureRaycast;
struct CashRegisterContainerPrefs;
struct GameData;
struct ShelfContainerPrefs;

// A fixture that can be sold, and that may be fresh from a furniture box. A cancel then puts it
// back into the box.
class UIPutDownFixture : public UIRotateObj {
 public:
  void SetBoxSpawn(Ref<BoxFunitureRaycast> box) { spawnBox_ = box; }
  void SetObjTransform(SceneObject& object) override;

 protected:
  void Shown() override;
  void Hidden() override;
  void PutDown() override;
  void Cancel() override;
  void CompleteSell() override;

 private:
  // A new one joins the store.
  virtual void Register() = 0;
  // Deletes its record and takes it off the lists.
  virtual void Unregister() = 0;
  // After any ending.
  virtual void Ended() {}

  void StoreWhereItStood(GameData& stored) const;
  void PutBackWhereItStood(ShelfContainerPrefs& shelves,
                           CashRegisterContainerPrefs& registers) const;
  void DeleteSpawnBox();
  void End();

  Ref<BoxFunitureRaycast> spawnBox_;
  // The record of the fixture in mid-move.
  std::string movingKey_;
};

// For a rack that already stands; one fresh from its box goes through the shelf panel.
class UIPutDownStorage : public UIPutDownFixture {
 protected:
  void Created() override;
  void Sell() override;

 private:
  void Register() override;
  void Unregister() override;
};

class UIPutdownShelf : public UIPutDownStorage {
 public:
  void SetObjTransform(SceneObject& object) override;

 private:
  void Created() override;
  void Hidden() override;
  Vec3 TargetFor(const std::optional<RayHit>& hit) override;
  void CheckShelfDecor();

  PutDownPositionType decorPositionType_ = PutDownPositionType::Ground;
  bool isChange_ = false;  // it hid the upgrade button
};

class UIPutDownCashier : public UIPutDownFixture {
 public:
  void SetObjTransform(SceneObject& object) override;

 private:
  void Created() override;
  void Sell() override;
  void CompleteSell() override;
  void Register() override;
  void Unregister() override;
  void Ended() override;
};

class UIPutDownComputer : public UIRotateObj {
 public:
  void SetObjTransform(SceneObject& object) override;

 private:
  void Created() override;
  void PutDown() override;
  void Cancel() override;
  void End(Vec3 position, Vec3 euler);
};

}  // namespace dunholt
