// The material pickup: one unit of a random kind that lies about for a few minutes at a time, to be
// had for a ticket or an ad. Its clock is game time, so it stands still while the game is closed.
#pragma once

#include <vector>

#include "building/house/house_material_type.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class Collider;
class Text;

// On the model of one kind.
class MaterialObj : public Component {
 public:
  HouseMaterialType matType = HouseMaterialType::None;
};

// One of the places where the pickup lies. All show the same.
class HouseMaterialReward : public Component {
 public:
  Ref<Text> minTex;
  Ref<Text> secondTex;
  // What it costs: the first without a ticket, the second with one.
  Ref<SceneObject> rewardAds;
  Ref<SceneObject> rewardTicket;
  Ref<Collider> boxCollider;
  Ref<SceneObject> infor;
  Ref<SceneObject> vfx;
  // The models and their parent.
  std::vector<Ref<MaterialObj>> mats;
  Ref<SceneObject> listMat;

  void ActiveTrigger(bool active);
  void LoadMaterial(HouseMaterialType matType);
  void ConvertFormatTime(float timeSecond);

 private:
  void Shown() override;
  void CheckRewardStatus();
};

class HouseMaterialRewardManager : public Component {
 public:
  // Seconds that a new pickup stays.
  float timeToDespawnMat = 240;
  std::vector<Ref<HouseMaterialReward>> rewardMats;

  // Asks for the ticket or the ad. Nothing happens while no pickup is shown or an ad is awaited.
  void ClaimMaterial();

 private:
  void Started() override;
  // Takes up the stay or the wait where the save left it.
  void CheckBoxStatus();
  void SpawnMaterial();
  void DespawnMat();
  void Claim();
  static HouseMaterialType GetRandomMaterial();
  // The spots themselves, which stay hidden until the plot is bought.
  void SetActiveReward(bool active);
  void ActiveTrigger(bool active);
  Routine Stay();
  Routine WaitForNext();

  // An ad is on its way for this pickup, which waits for it.
  bool callReward = false;
};

class HouseMaterialRewardRaycast : public ItemRaycast {
 public:
  HouseMaterialRewardRaycast() : ItemRaycast(ObjectType::House_Material_Reward) {}

  Ref<HouseMaterialRewardManager> materialReward;

  void Selected(int) override { materialReward->ClaimMaterial(); }
};

}  // namespace dunholt
