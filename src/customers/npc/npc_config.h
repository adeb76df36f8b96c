// One customer, from the far end of the street to the shelves, the counter and back. Customers come
// from the pool "Character". npc_config.cpp holds the walking, npc_shopping.cpp the picking,
// npc_payment.cpp the queueing and paying, and npc_incidents.cpp what interrupts a visit.
#pragma once

#include <functional>
#include <vector>

#include "customers/npc/animation_clip_character.h"
#include "customers/store/shopper.h"
#include "engine/scene/component.h"

namespace dunholt {

class AnimationCharacterBase;
class CashCounterManager;
class CashRaycast;
class NotiMarketNoProduct;
class NpcMovement;
class ProductItem;

enum class StateNpcInMarket {
  before_enter_market,
  buy,
  waiting_payment,
  after_exit_market,
  waiting_in_out_side,
  waiting_payment_in_checkout_and_paid,
};

// Orders a shopping list, which is bought from its end. A `draw` of 0 or 1 puts the ids with that
// remainder last; within each group, and for any other draw, ids ascend.
void CustomSort(std::vector<int>& idProducts, int draw);

class NpcConfig : public Component, public IShopper {
 public:
  static constexpr const char* kPool = "Character";

  Ref<NpcMovement> npcMovement;
  Ref<NotiMarketNoProduct> uiNotiNoProduct;
  float maxSteeringAngle = 45;
  bool isMale = false;
  // The size of its basket during the first lesson at the counter.
  int sizeTut = 2;

  // The counter sets these.

  StateNpcInMarket stateNpcInMarket = StateNpcInMarket::before_enter_market;
  // Told to unload, or leaving with nothing.
  bool isPayment = false;
  // Otherwise it pays by card.
  bool isGivingCash = false;
  // Its counter has a hired cashier.
  bool isNpcPayment = false;
  bool isWaitingForPayment = false;
  Ref<SceneObject> posWaitingForPayment;

  // Walking.

  // From where it stands to the store.
  void SetWaypoints(std::vector<Ref<SceneObject>> path);
  // It turns towards the target, and walks there if that is its destination.
  void SetTarget(SceneObject& newTarget, bool isDestination);
  Ref<SceneObject> GetTarget() const override { return target; }
  void GoToShelf(SceneObject& point) override { SetTarget(point, true); }
  // Whether it is within that squared distance of its target, or, where furniture has cut the
  // target off, as near as it can get.
  bool HasReachedTarget(float squaredDistance) const;
  // True while it is in the store.
  bool IsFinished() const { return isFinished; }
  void SetAnimation(AnimationClipCharacter animationClipCharacter);

  // At the counter, in the order of a visit.

  void SetCashCounterManager(CashCounterManager& counter);
  Ref<CashCounterManager> GetCashCounterManager() const { return cashCounterManager; }
  // Sent to a waiting point, which is its target by now.
  void HoldWaiting();
  // Sent to posWaitingForPayment.
  void SetToPayment();
  // Arrived there.
  void WaitingPayment();
  void LoadProductsToConveyor(std::function<void()> callback);
  // Whether it has unloaded.
  bool LoadProductToConveyor() const { return loadProductToConveyor; }
  // Holds out its cash or its card.
  void OnActionPayment();
  // Hands that to a hired cashier.
  void AutoPay();
  // The cash and the card call these three.
  void SetMethodPayment(bool isCash, CashRaycast& cashRaycast);
  void CashBack();
  void ActionCash(bool isCash);
  // The payment is confirmed: the customer refuses it and stays, or pays and leaves. One with
  // nothing to pay just leaves.
  void OnExitMarket();

  // After a fire.
  void ContinueMarket();

 private:
  Ref<SceneObject> target;
  Ref<CashCounterManager> cashCounterManager;
  bool isFinished = false;
  bool loadProductToConveyor = false;
};

}  // namespace dunholt
