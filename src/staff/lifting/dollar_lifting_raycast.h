// The money that a caught shoplifter drops.
#pragma once

#include "player/aim/item_raycast.h"

namespace dunholt {

class ParticleEmitter;

class DollarLiftingRaycast : public ItemRaycast {
 public:
  static constexpr const char* kPool = "Cashs";
  static constexpr const char* kTemplate = "Dollar1_";

  DollarLiftingRaycast() : ItemRaycast(ObjectType::DollarLifting) {}

  Ref<ParticleEmitter> particle;
  // One model for each dollar, and for each coin.
  std::vector<Ref<SceneObject>> cash;
  std::vector<Ref<SceneObject>> mcoin;

  // One that tumbles away from there.
  static DollarLiftingRaycast& Drop(Vec3 position);
  // Makes it worth `k` in cash, or else in mcoin.
  void SpawnMesh(int k, bool inCash);
  // Makes it shine, ready to be collected.
  void SetHighlight();

  void OnEnter() override;
  void OnExit() override;
  // Collects it.
  void Selected(int k) override;

 private:
  void Created() override;
  void Vanish();

  int amount = 0;
  bool isCash = false;
  // It has been collected.
  bool selected = false;
};

}  // namespace dunholt
