// The box of goods from the next licences that comes and goes on its spot in the store, and is
// claimed with a ticket or an ad. Its timers run on game time and are saved every second.
#pragma once

#include "framework/singleton.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class Box;
class BoxRaycast;
class Text;

// The spot, which is what the player aims at.
class BoxRewardRaycast : public ItemRaycast {
 public:
  BoxRewardRaycast() : ItemRaycast(ObjectType::Box_Reward) {}

  // Empty while no box is out.
  Ref<BoxRaycast> BoxReward;

  void OnEnter() override;
  void OnExit() override;
};

class BoxAdsRewardManager : public SceneSingleton<BoxAdsRewardManager> {
 public:
  static constexpr int kFirstLevel = 3;

  Ref<Text> minTex;
  Ref<Text> secondTex;
  float timeToDespawnBox = 240;
  Ref<Collider> boxCollider;
  // The board over the box, which shows by itself whether a ticket or an ad is asked for.
  Ref<SceneObject> infor;
  Ref<SceneObject> vfx;
  Ref<BoxRewardRaycast> boxRewardRaycast;
  // An ad for the box is on the screen, and its time stands still.
  bool callReward = false;

  // Does nothing while one is out.
  void SpawnBox();
  // Takes the ticket or shows the ad, and puts the box into the player's hands.
  void ClaimProduct();
  // For a claim that is already paid: the box becomes an ordinary one where it stands.
  void ClaimByAdPopup();
  void SetColliderStatus(bool enabled);

 private:
  void Started() override;

  void CheckBoxStatus();
  // Puts out a box of that product for that long, also the one that a save had out.
  void ActionSpawnBox(int productId, float seconds);
  void ShowSpot(bool shown);
  Routine CountDownDisapearBox();
  Routine CountDownSpawnBox();
  void DespawnBox();
  void Claim();
  BoxRaycast& HandOver();

  Ref<Box> boxRewardAds;
  RoutineHandle timer;
};

// A button that orders such a box instead. No screen has one at present.
class BoxRewardAds : public Component {
 public:
  Ref<SceneObject> rewardAds;
  Ref<SceneObject> rewardTicket;

  void ClaimProduct();
  void CheckRewardStatus();

 private:
  void Shown() override { CheckRewardStatus(); }
};

}  // namespace dunholt
