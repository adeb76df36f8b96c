// Rented cashiers: the records of those on offer, the candidates who wait by the checkout to be
// hired, and the character who walks to a register and serves at it.
#pragma once

#include <string>
#include <vector>

#include "customers/npc/animation_clip_character.h"
#include "framework/singleton.h"
#include "staff/hiring/hiring.h"

namespace dunholt {

class AnimationCashier;
class Collider;
class Image;
class NavAgent;
class RigidBody;
class Text;
class VirtualCamera;

// Used as a number: a cashier scans one product in a third of it, in seconds.
DUNHOLT_ENUM(OrderSpeedType, Medium = 4, Fast = 3, Super_fast = 1);

// data/cashiers.json.
struct CashierStat {
  // Its index in the container.
  int id = 0;
  std::string cashierName;
  std::string rank;
  // Game minutes of service given at a hire; kForever for good.
  float timeWork = 0;
  OrderSpeedType orderSpeed = OrderSpeedType::Medium;
  RentCashierType cashierType = RentCashierType::Coint;
  // At the lowest salary.
  int mcoinRent = 0;
  int minCashRent = 0;
  int maxCashRent = 0;

  static constexpr float kForever = -99;

  void Fields(auto& field) {
    field("id", id);
    field("cashierName", cashierName);
    field("rank", rank);
    field("timeWork", timeWork);
    field("orderSpeed", orderSpeed);
    field("cashierType", cashierType);
    field("mcoinRent", mcoinRent);
    field("minCashRent", minCashRent);
    field("maxCashRent", maxCashRent);
  }
};

// Stat 0 is the permanent cashier, the last the free one; those between are offered for hire.
struct CashierContainer {
  static constexpr int kPermanent = 0;
  static constexpr int kFree = 3;

  std::vector<CashierStat> cashierContainer;

  void Fields(auto& field) { field("cashierContainer", cashierContainer); }
  // Throws, naming the file, unless it holds the four stats that the rules take for granted.
  static CashierContainer Load();
};

// Seconds per product: a third of the speed class, never below half a second.
float CashierPaymentSpeed(OrderSpeedType speed);

class Cashier : public Component {
 public:
  static constexpr char kPool[] = "Cashiers";
  static constexpr float kWalkLimitSeconds = 10;

  CashierStat stat;
  std::string cashierName;
  // Over the head while hired: the time left, or the word for good.
  Ref<SceneObject> infor;
  Ref<Text> timeRemain;
  Ref<SceneObject> foreverText;
  Ref<Text> nameText;
  // Beside the name.
  Ref<Image> avatar;
  Ref<SceneObject> arrow;
  Ref<NavAgent> navMeshAgent;
  Ref<RigidBody> rigid;
  Ref<Collider> capsuleCollider;
  // Bound when the display model is loaded.
  Ref<AnimationCashier> animationCashier;
  bool working = false;
  bool paying = false;
  float paymentSpeed = 1;
  // The candidate spot that it came from.
  int idCashier = 0;

  void LoadStat(const CashierStat& cashierStat, const std::string& name);
  // Walks there and becomes its child; a point that cannot be reached counts as reached after a
  // while. Waiting: it says so on arrival. Moving to payment: it takes the register over.
  void MoveToDesination(Ref<SceneObject> point, bool isWaiting, bool isMovingToPayment);
  void ActiveCashier();
  void SetActivePhysic(bool active);
  void Payment();
  void EndPayment();
  // The total of the counter that he sits at; 0 away from one.
  float GetTotalValue() const;

 private:
  void Created() override;
  void TriggerEntered(Collider& other) override;
  Routine Walk(Ref<SceneObject> point, bool isWaiting, bool isMovingToPayment);
  void Play(AnimationClipCharacter clip);
};

class CashierRaycast : public StaffRayCast {
 public:
  CashierRaycast() : StaffRayCast(ObjectType::Cashier) {}
  void OnEnter() override;
  void OnExit() override;
};

class CashierManager : public SceneSingleton<CashierManager> {
 public:
  static constexpr int kNoRegister = -1;

  CashierContainer cashierContainer;
  // The idInScene of the register that the next hire goes to; the registers' manager keeps it.
  int activeCashier = kNoRegister;
  // The candidates on offer.
  std::vector<Ref<Cashier>> cashiers;
  // One per stat.
  std::vector<Ref<SceneObject>> camsView;
  // Trigger spheres tagged "CashierWating", one per stat.
  std::vector<Ref<SceneObject>> cashierTransform;
  std::vector<Ref<SceneObject>> spawnCashierTrans;

  const CashierStat& Stat(int id) const { return cashierContainer.cashierContainer.at(id); }
  bool HasStat(int id) const {
    return id >= 0 && id < std::ssize(cashierContainer.cashierContainer);
  }
  void LoadAllCashier();
  void LoadCashierReward();
  void RentFree();
  // Places one permanent cashier, a second from now, if one is owed.
  void RentIAP();
  void DespawnCashier();
  // Also true when there is no register.
  static bool CheckCashierActiveInCashRegister();
  void ActiveTriggerCashierTrans(bool active);
  Ref<SceneObject> PointSpawn(int id) const;
  void ShowCamView(int index);
  void HideCamView();
  // Points the next hire at a free register, if the one it names has been staffed, sold or packed
  // away meanwhile. False when no register is free.
  static bool FindRegisterForHire();
  // For the register found so; false, with nothing raised, when there is none.
  static bool Hire(const CashierStat& stat, const std::string& name, int spot);

 private:
  void Shown() override;
  void Started() override;
  Ref<Cashier> SpawnCandidate(int statId, int spot, const std::string& name);

  CashierStat _cashierStatFree;
  std::string _cashierNameFree;
  std::string _cashierNameIAP;
};

}  // namespace dunholt
