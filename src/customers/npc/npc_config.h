// One customer, from the far end of the street to the shelves, the counter and back. Customers come
// from the pool "Character". npc_config.cpp holds the walking, npc_shopping.cpp the picking,
// npc_payment.cpp the queueing and paying, and npc_incidents.cpp what interrupts a visit.
#pragma once

#include <functional>
#include <vector>

#include "customers/npc/animation_clip_character.h"
#include "customers/store/shopper.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace dunholt {

class AnimationCharacterBase;
class CashCounterManager;
class CashRaycast;
class NotiMarketNoProduct;
class NpcMovement;
class ProductItem;

DUNHOLT_ENUM(StateNpcInMarket, before_enter_market, buy, waiting_payment, after_exit_market,
             waiting_in_out_side, waiting_payment_in_checkout_and_paid);

// Orders a shopping list, which is bought from its end. A `draw` of 0 or 1 puts the ids with that
// remainder last; within each group, and for any other draw, ids ascend.
void CustomSort(std::vector<int>& idProducts, int draw);

class NpcConfig : public Component, public IShopper {
 public:
  static constexpr const char* kPool = "Character";

  Ref<NpcMovement> npcMovement;
  Ref<NotiMarketNoProduct> uiNotiNoProduct;
  float maxSteeringAngle = 60;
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
  // Whether it is within that squared distance of its target, or as near as it can get: a node or
  // spot that furniture cuts off would otherwise hold it there for good.
  bool HasReachedTarget(float squaredDistance) const;
  // True while it is in the store.
  bool IsFinished() const { return isFinished; }
  void SetAnimation(AnimationClipCharacter animationClipCharacter);

  // At the counter, in the order of a visit.

  void SetCashCounterManager(Ref<CashCounterManager> counter);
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
  void SetMethodPayment(bool isCash, Ref<CashRaycast> cashRaycast);
  void CashBack();
  void ActionCash(bool isCash);
  // The payment is confirmed: the customer refuses it and stays, or pays and leaves. One with
  // nothing to pay just leaves.
  void OnExitMarket();

  // Incidents.

  // After a fire.
  void ContinueMarket();
  // While set, a customer on its way in stays at the node that it is heading for.
  bool isFire = false;
  // With either of these, ContinueMarket makes it arrive anew.
  bool movingShelf = false;
  bool isBuying = false;
  // How far from it DropGarbage may land a piece.
  float spawnRadius = 1;

  void StopAllAction() { StopRoutines(); }
  void GotoWaitingOutside();
  // Stands still once it is at its target.
  void GoToPointOutSide();
  void StopToPointOutside() { outsideWait.Stop(); }
  // These pick an interrupted visit up again: on the way in, at the shelves, on the way to a
  // counter, and in its queue.
  void ContinueActionForNpcBeforeMarket();
  void AddLastProduct() { idProducts.push_back(lastID); }
  void ContinuePayment();
  void ContinuePaymentWithPaid();
  int RamdomTimeLittering();
  // Drops litter within a few seconds.
  void StartCounterLittering();
  void DropGarbage();

 private:
  void Created() override;
  void Shown() override;
  void Frame() override;

  void TakeDisplay(SceneObject& model);
  void FollowWaypoints();
  void ArriveAtPathEnd();
  void Steer();
  float SquaredDistanceToTarget() const;

  Routine MakeShoppingList();
  void StartBuy();
  Routine Approach();
  Routine FaceShelf();
  void OnBuy();
  Routine Stow(Ref<ProductItem> unit);
  void BuyComplete();
  void EndPick();
  Routine Watchdog();

  void OnPayment();
  void LeaveEmptyHanded();
  // Without one it logs an error and leaves unpaid.
  bool EnsureCounter();
  Routine WalkToWaitingPoint();
  Routine Unload(std::function<void()> callback);
  Ref<CashRaycast> HeldPayment() const { return isGivingCash ? cash_All : creditCard; }
  bool AcceptsPayment();
  void Complain();
  void Pay();
  Routine ReactAndLeave();
  void ReturnProducts();
  void PutPaymentAway();
  void ActionExitMarket(bool paid);
  void ReturnToPath();
  void EnterMoveCashier() { Object().SetParent(nullptr); }

  Routine WaitOutside();
  Routine CountToLittering();

  // The display model and its parts, all new on every visit.
  Ref<SceneObject> obj;
  Ref<AnimationCharacterBase> animationCharacter;
  Ref<SceneObject> cartEmpty;
  Ref<SceneObject> cartHaveProduct;
  Ref<SceneObject> bagBuyDone;
  Ref<CashRaycast> cash_All;
  Ref<CashRaycast> creditCard;

  std::vector<Ref<SceneObject>> waypoints;
  // The next one to head for.
  std::size_t currentWayPoint = 0;
  Ref<SceneObject> target;
  // On its way in.
  bool isBuy = false;
  // At the end of its path.
  bool isFinished = false;

  // Bought from the end.
  std::vector<int> idProducts;
  int lastID = 0;
  // In the order taken.
  std::vector<Ref<ProductItem>> productItems;
  // These run only while a pick is under way.
  RoutineHandle pick;
  RoutineHandle watchdog;
  Tween pickFallback;

  Ref<CashCounterManager> cashCounterManager;
  bool isAddToPayment = false;
  bool loadProductToConveyor = false;
  // Its products are on the conveyor, and not yet paid for.
  bool isBuyPaid = false;
  bool hasPaid = false;
  bool isReactionDue = false;
  RoutineHandle walkToWaitingPoint;

  RoutineHandle outsideWait;
  float timeLittering = 0;
  int randomTimeLittering = 2;
};

}  // namespace dunholt
