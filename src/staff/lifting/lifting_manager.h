// A shoplifter, the marker that gives him away, and catching him by hand.
#pragma once

#include <vector>

#include "customers/npc/animation_clip_character.h"
#include "customers/store/shopper.h"
#include "player/aim/item_raycast.h"
#include "staff/actor.h"

namespace dunholt {

class CanvasGroup;

DUNHOLT_ENUM(LiftingState, None, GoToMarket, Lifting, Run, Arrested, ExitMarket);

class LiftingManager : public Actor<LiftingManager, LiftingState, AnimationClipCharacter>,
                       public IShopper {
 public:
  static constexpr const char* kPool = "NPC";

  // The tap target; on only from his first theft until he is caught or out of the door.
  Ref<Collider> capsuleCollider;
  // The display model's baskets.
  Ref<SceneObject> cartHaveProduct;
  Ref<SceneObject> cartEmptyProduct;

  // Once his model has loaded he walks in from the waypoint of that number.
  void ScheduleOnInit(int pathId) { startNode = pathId; }
  // Sends him along these waypoints into the store.
  void SetPathGotoMarket(std::vector<Ref<SceneObject>> path);

  // Once each time he comes: caught again on his way out, he would drop a second pickup.
  bool CanBeArrested() const { return IsShown() && !wasArrested; }
  void Arrest();
  void HideCarts();
  // Back to the pool, which makes room for the next thief.
  void Despawn();

  Ref<SceneObject> GetTarget() const override { return Target(); }
  void GoToShelf(SceneObject& point) override;

 private:
  void Created() override;
  void DisplayLoaded(SceneObject& model) override;

  int startNode = 0;
  bool wasArrested = false;
};

class LiftingRaycast : public ItemRaycast {
 public:
  LiftingRaycast() : ItemRaycast(ObjectType::Lifting) {}

  Ref<LiftingManager> liftingManager;

  void OnEnter() override;
  void OnExit() override;
  void Selected(int k) override;
};

// Over his head. It blinks, or with the camera service shines steadily.
class UiLifting : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  // Of one fade.
  float duration = 0.35f;

  void TweenAlpha();

 private:
  void Hidden() override { blinking.Kill(); }

  Tween blinking;
};

}  // namespace dunholt
