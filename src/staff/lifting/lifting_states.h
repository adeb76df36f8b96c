// A shoplifter's visit: walking in, stealing, being caught and leaving.
#pragma once

#include <deque>

#include "staff/lifting/lifting_manager.h"

namespace dunholt {

class ProductItem;

using LiftingStateBase = ActorState<LiftingManager>;

class LiftingNoneState : public LiftingStateBase {};

class LiftingGoToMarketState : public LiftingStateBase {
 public:
  // He sets off once he has it.
  void SetPath(std::vector<Ref<SceneObject>> path);

 private:
  void OnEnter() override { owner->HideCarts(); }
  Routine WalkIn();

  std::vector<Ref<SceneObject>> _path;
};

// From shelf to shelf, and then through the check at the door.
class LiftingLiftingState : public LiftingStateBase {
 public:
  Ref<UiLifting> uiLifting;
  // How many times a second he covers the rest of his turn to a shelf.
  float smoothTime = 10;

 private:
  void Shown() override;
  void Hidden() override { SoundAlarm(false); }
  void Frame() override;
  void OnEnter() override;
  void OnExit() override;

  void ChooseProducts();
  Routine StartBuy();
  void OnGoToShelf(LiftingManager& thief, Ref<SceneObject> point);
  Routine Pick();
  void Steal(ProductItem& unit, AnimationClipCharacter reach);
  void BuyComplete();
  Routine MakeForTheDoor();
  Routine CheckAtTheDoor();
  void IsArrested(LiftingManager& thief);
  Routine ReturnProducts();
  // False when it was showing already.
  bool ShowMarker();
  void SoundAlarm(bool on);

  // What he has yet to steal, the next one last.
  std::vector<int> idProducts;
  std::deque<Ref<ProductItem>> productItems;
  // How many he carried to the door.
  std::size_t productCount = 0;
  // He stands at pointBuy.
  bool onBuy = false;
  Ref<SceneObject> pointBuy;
  bool isAlarmOn = false;
  Subscription arrivals;
};

class LiftingArrestedState : public LiftingStateBase {
  void OnEnter() override;
  Routine DropLoot();

  // Or else mcoin.
  bool isCash = false;
};

class LiftingExitMarketState : public LiftingStateBase {
 protected:
  void OnEnter() override { StartRoutine(WalkAway()); }

 private:
  Routine WalkAway();
};

// A way out that nothing leads to.
class LiftingRunState : public LiftingExitMarketState {
  void OnEnter() override;
};

}  // namespace dunholt
