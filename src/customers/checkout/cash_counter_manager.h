// One checkout counter: it lines its customers up, lets the first unload, adds up what is scanned
// and books the sale. The player serves at it, or a hired cashier does.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class BoxCollider;
class CashPaymentDisplay;
class CashRegister;
class CustomerPointBuy;
class NpcConfig;
class ProductItem;
class RowConveyor;
class TipJar;

// Breaks up long runs of one way of paying.
class PaymentMethodDraw {
 public:
  // Whether the customer pays cash, given whether chance said so.
  bool Next(bool drawnCash);

 private:
  bool pre = false;
  int cntDuplicate = 0;
};

class CashCounterManager : public Component {
 public:
  // Receives whether the customer got more change than was due.
  using Reaction = std::function<void(bool)>;

  // Where scanned products fly, where a card goes, and where the change piles up.
  Ref<SceneObject> bagTarget;
  Ref<SceneObject> creditMachine;
  Ref<SceneObject> posSpawnCash;
  // Where the player stands.
  Ref<SceneObject> PosPayment;
  Ref<TipJar> tipJar;
  // The player is in the payment state here.
  bool playerPaying = false;

  // The queue.
  void AddNPCPayment(NpcConfig& npc);
  // With a reaction it also books the customer's payment.
  void RemoveNPCPayment(NpcConfig& npc, const Reaction& callback = {});
  int CountNpcIsPayment() const { return static_cast<int>(npcConfigs.size()); }
  // For the customer to start, once it has been sent to a standing spot.
  Routine CheckDisWithTarget(Ref<NpcConfig> npc, std::function<void()> callback = {});
  bool IsHaveSlot() const;
  void AddFirst(NpcConfig& npc);
  void FireMarket(bool on);
  void RemoveNpcOnFireMarket(NpcConfig& npc);

  // The conveyor.
  void LoadProductsToCashier();
  void SetProductsToConveyor(ProductItem& productItem);
  void ScanProducts(ProductItem& productItem);
  // The product that is next in the first row that has any.
  Ref<SceneObject> CheckHaveItemInConverroy() const;
  // Outlines the products, or stops doing so.
  void OnPayment(bool on);
  // A customer has been told to unload and is not yet booked.
  bool IsPayment() const { return isPayment; }

  // Paying.
  void ShowInDisplay(bool isCash);
  bool IsPaymentOK();
  bool IsCreditOK();
  void ClaimTip();
  float GetTotal() const;
  // The change that is due.
  float GetGiving() const;

  // Who serves.
  bool IsPlayerPayment() const { return isPlayerPayment; }
  void SetIsPlayerPayment(bool taken);
  bool IsNpcPayment() const { return isNpcPayment; }
  void SetNpcPayment(bool on);
  // Has the cashier serve the first customer, if that one has unloaded.
  void CheckNPCPayment();

 private:
  void Created() override;
  void Shown() override;
  void EnterMoveCashier() { SetCollidersEnabled(false); }
  void ExitMoveCashier() { SetCollidersEnabled(true); }
  void SetCollidersEnabled(bool enabled);
  void OutCheckout() { isPlayerPayment = false; }
  void PlayerPayDone();

  bool DrawPaysCash();
  void Check();
  Routine CheckPositionNPC();
  void Place(NpcConfig& npc, std::size_t position);
  Routine Unload();
  void AddToTotal(const ProductItem& productItem);
  Routine ScanFinish();
  void Book(const Reaction& callback);

  Routine NPCPayment();
  Routine AutoPayment(float speed, Ref<NpcConfig> npc);
  Routine PayChange(float speed);

  Ref<CashRegister> cashRegister;
  Ref<CashPaymentDisplay> cashPaymentDisplay;
  std::vector<Ref<CustomerPointBuy>> pointBuys;
  std::vector<Ref<RowConveyor>> rowConveyors;
  std::vector<Ref<BoxCollider>> boxColliders;

  // In order of joining; the first is being served.
  std::vector<Ref<NpcConfig>> npcConfigs;
  std::deque<Ref<NpcConfig>> npcConfigsPayment;
  RoutineHandle cur;
  Tween nextPass;
  PaymentMethodDraw methodDraw;
  int cntTut = 0;
  bool isFireMarket = false;

  std::size_t idRowConveyor = 0;
  int cntProduct = 0;
  float totalCash = 0;
  bool isPayment = false;
  bool isScan = false;

  bool isPlayerPayment = false;
  bool isNpcPayment = false;
  // Only the player's payments are checked. A cashier may come or go between the check and the
  // booking, and the sale would be credited as the other one's.
  bool isCheckPassed = false;
  Ref<NpcConfig> servedByCashier;
};

}  // namespace dunholt
