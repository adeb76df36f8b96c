// The placeable, saved half of a checkout counter, with the cashier who works at it, and the list
// of a store's registers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "stock/placement/item_base.h"

namespace dunholt {

class CashCounterManager;
class Cashier;
class TipJar;
struct CashierStat;

class CashRegister : public ItemBase {
 public:
  // Of cashierID and cashierTimeRemain.
  static constexpr int kNoCashier = -1;
  // Of cashierTimeRemain.
  static constexpr float kPermanent = -99;

  int id = 0;
  std::string cashiName;
  int cashierID = kNoCashier;
  // Game minutes.
  float cashierTimeRemain = kNoCashier;
  // Its place in the manager's list, from 1. Hires are addressed by it.
  int idInScene = 0;
  float marketPrice = 0;
  Ref<Cashier> cashier;
  // A saved cashier whom no table describes: his record stays as it was, while the register plays
  // as free until somebody is hired to it.
  struct UnknownCashier {
    int id = kNoCashier;
    float timeRemain = kNoCashier;
    std::string name;
  };
  std::optional<UnknownCashier> unknownCashier;

  // The cashier's seat.
  Ref<SceneObject> cashierTrans;
  Ref<CashCounterManager> cashCounterManager;
  Ref<SceneObject> arrowTut;
  Ref<SceneObject> camViewTutTrans;
  Ref<TipJar> tipJar;

  bool IsStaffed() const { return cashierTimeRemain != kNoCashier; }
  // Neither staffed nor awaiting the cashier just hired, who appears at the end of the frame.
  bool IsFree() const { return cashierID == kNoCashier && !arriving.IsRunning(); }
  void SaveData() override;
  // After loading: shows the tip jar by level, and seats a saved cashier again.
  void CheckCashier();
  // The cashier takes the counter over.
  void ActiveCashier();
  // The cashier's seconds per product.
  float GetNPCPaymentSpeed() const;

 private:
  void Shown() override;
  void CheckArrowTut();
  void CheckShowTipJar(int missionId, int count);
  void CheckSpawnCashier(const CashierStat& cashierStat, const std::string& cashierName,
                         int idSpawn);
  Routine SpawnCashier(int statId, std::string cashierName, Ref<SceneObject> spawnTransform,
                       std::function<void()> callback);
  void SendHiredCashier();
  void SendCashierToSeat();
  void CheckCashierWaiting();
  void OpenOrCloseMarket(bool open);
  void StartCountdown();
  Routine CountDownCashierTime();
  void CountOneMinute();
  void ReleaseCashier();

  RoutineHandle countdownRoutine;
  RoutineHandle arriving;
  // The cashier's end of service has been announced.
  bool showNoti = false;
  // His service is over and the counter is the player's again; he goes at the end of the frame.
  bool leaving = false;
  bool cashierWatingInCheckout = false;
  // Who was hired here during this scene.
  int idCashierCurrent = kNoCashier;
};

class CashRegisterManager : public SceneSingleton<CashRegisterManager> {
 public:
  std::vector<Ref<CashRegister>> cashRegisters;

  // Places a register and files its record.
  CashRegister& CreatNewCashRegister(Vec3 position, Quat rotation);
  // Takes it off the list; its object and its record are the caller's business.
  void RemoveCashRegister(CashRegister& cashRegister);
  // Sends the next hire (CashierManager::activeCashier) to the first register without a cashier.
  // False when there is none.
  bool GetNewActiveCashier();

 private:
  void Started() override { LoadAllCashRegister(); }
  void LoadAllCashRegister();
  Routine MoveStraysOutOfTheWay(std::vector<Ref<CashRegister>> restored);
  // Moves a restored register where it fits, or packs it back into its box: then false.
  bool KeepOutOfTheWay(CashRegister& cashRegister);
  // The cashier of a register that is gone goes on at the first free register, with the time left.
  // False when there is none and the time is lost.
  bool HandOverCashier(CashRegister& from);
  CashRegister& Spawn(Vec3 position, Quat rotation);
  void UpdateCashRegisterInfor(CashRegister& cashRegister);
  void UpdateIDCashierInScene();
};

}  // namespace dunholt
