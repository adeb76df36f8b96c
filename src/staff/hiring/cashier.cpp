/*
 * Runs the cashiers from candidate to work at a register. The manager spawns candidates from a
 * pool and sends them to waiting points, where they can be tapped; a hire raises an event with the
 * stat, name and spot, and the candidates left over go back to the pool. A cashier's walk ends in
 * a waiting pose or at a register, where ActiveCashier seats him and, if another register needs
 * staff, has new candidates loaded. The tuning is checked on loading, because the code picks the
 * permanent and the free cashier by their place in the table.
 */
#include "staff/hiring/cashier.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "customers/npc/animation_character.h"
#include "engine/core/time.h"
#include "engine/data/record.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "framework/object_display_loader.h"
#include "framework/utils/utils_of_pellin.h"
#include "framework/utils/waiting.h"
#include "player/hud/notices.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "staff/hiring/popup_hire_cashier.h"

namespace dunholt {
namespace {

constexpr char kFile[] = "cashiers.json";
constexpr char kWaitingTag[] = "CashierWating";
constexpr char kSeatTag[] = "CashierWorking";
// Compared with a squared distance, so he has arrived at about 0.55 units.
constexpr float kArrivedSquared = 0.3f;
constexpr float kWaitingNoticeSeconds = 3;
constexpr float kRentIAPDelay = 1;
constexpr float kLeastPaymentSpeed = 0.5f;
constexpr int kFreeCashierLevel = 3;

std::string TemplateOf(int statId) { return fmt::format("Char_Cashier_{}", statId); }

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(fmt::format("{}: {}", kFile, what));
}

}  // namespace

// Throws at the first broken rule, so a table that is returned can be indexed by id.
CashierContainer CashierContainer::Load() {
  auto container = LoadTuning<CashierContainer>(kFile);
  const auto& stats = container.cashierContainer;
  Require(stats.size() == kFree + 1, "needs exactly 4 cashiers");
  for (int id = 0; id < static_cast<int>(stats.size()); ++id) {
    const CashierStat& stat = stats[id];
    // Index and id must agree, since stats are fetched, and templates and avatars named, by the
    // same number.
    Require(stat.id == id, fmt::format("cashier {} must have id {}", id, id));
    Require(stat.minCashRent < stat.maxCashRent,
            fmt::format("cashier {}: minCashRent must be below maxCashRent", id));
  }
  Require(stats[kPermanent].cashierType == RentCashierType::IAP &&
              stats[kPermanent].timeWork == CashierStat::kForever,
          "cashier 0 must be the permanent one, with timeWork -99");
  Require(stats[kFree].cashierType == RentCashierType::Reward && stats[kFree].timeWork > 0,
          "cashier 3 must be the free one, with a time");
  return container;
}

float CashierPaymentSpeed(OrderSpeedType speed) {
  // A speed value of 3 gives 1; a value of 1 would give 0.33 and is raised to 0.5.
  return std::max(static_cast<float>(speed) / 3.f, kLeastPaymentSpeed);
}

// Cashier.

void Cashier::Created() {
  // The model arrives later than the cashier. Until then animationCashier is empty, Play does
  // nothing and Walk waits.
  Get<ObjectDisplayLoader>()->OnDisplayLoaded.Subscribe(*this, [this](SceneObject& model) {
    animationCashier = model.GetInChildren<AnimationCashier>();
  });
}

void Cashier::LoadStat(const CashierStat& cashierStat, const std::string& name) {
  stat = cashierStat;
  cashierName = name;
  nameText->SetText(name);
  avatar->SetSprite(Sprite(fmt::format("Cashier Avatar/Avata_{}", cashierStat.id)));
}

void Cashier::Play(AnimationClipCharacter clip) {
  if (animationCashier) animationCashier->SetTrigger(clip);
}

void Cashier::MoveToDesination(Ref<SceneObject> point, bool isWaiting, bool isMovingToPayment) {
  UtilsOfPellin::SetLayerRecursively(Object(), layers::kCharacter);
  // He becomes a child of his goal before he walks: zeroing his local position later sets him
  // exactly on it, and ActiveCashier can find the register among his parents.
  Object().SetParent(point);
  // Ends an earlier walk, which would else keep steering the same agent towards its old goal.
  StopRoutines();
  StartRoutine(Walk(point, isWaiting, isMovingToPayment));
}

Routine Cashier::Walk(Ref<SceneObject> point, bool isWaiting, bool isMovingToPayment) {
  navMeshAgent->SetEnabled(true);
  co_await Until([this] { return static_cast<bool>(animationCashier); });
  Play(AnimationClipCharacter::Cashier_Walk);
  float walkingFor = 0;
  // Ends on arrival, at the time limit or when the point is gone. All three continue below, so a
  // cashier who is stuck still gets to his register: ActiveCashier puts him in place.
  while (point && SquaredDistance(Object().Position(), point->Position()) > kArrivedSquared &&
         walkingFor < kWalkLimitSeconds) {
    navMeshAgent->SetDestination(point->Position());
    co_await NextFrame();
    walkingFor += Time::Delta();
  }
  navMeshAgent->ResetPath();
  if (isWaiting) PopupNotification::Show(NotiScript::cashierWaitingCheckOut, kWaitingNoticeSeconds);
  co_await EndOfFrame();
  if (point) Object().SetRotation(point->Rotation());
  if (isMovingToPayment) ActiveCashier();
  Play(AnimationClipCharacter::Idle_1);
}

void Cashier::TriggerEntered(Collider& other) {
  SceneObject& zone = other.Object();
  // In the waiting zone he is moved to the tappable layer, which MoveToDesination had taken from
  // him for the walk, and set exactly on his point.
  if (zone.tag == kWaitingTag) {
    Play(AnimationClipCharacter::Idle_1);
    if (stat.cashierType == RentCashierType::Reward) PopupCashierReward::Show();
    arrow->On();
    UtilsOfPellin::SetLayerRecursively(Object(), layers::kTappable);
    Object().SetLocalPosition(kZero);
    Object().SetLocalRotation(kNoRotation);
    return;
  }
  if (zone.tag != kSeatTag || working) return;
  const Ref<CashRegister> cashRegister = zone.GetInParents<CashRegister>();
  // Only the cashier hired for this register sits down at it: walking past another's seat, he
  // took that register over.
  if (!cashRegister || cashRegister->cashier != Ref(*this)) return;
  // The seat counts only while its register is the one being staffed; otherwise the end of the
  // walk can still activate him.
  if (cashRegister->idInScene == CashierManager::Instance()->activeCashier) ActiveCashier();
}

void Cashier::ActiveCashier() {
  // Reached from the seat's trigger, his walk may still be running and would pull him away from
  // the place set below.
  StopRoutines();
  paymentSpeed = CashierPaymentSpeed(stat.orderSpeed);
  Object().SetLocalPosition(kZero);
  Object().SetLocalRotation(kNoRotation);
  Play(AnimationClipCharacter::Idle_1);
  if (const Ref<CashRegister> cashRegister = GetInParents<CashRegister>()) {
    cashRegister->ActiveCashier();
  }
  // With another register to staff, candidates are called in at once. LoadAllCashier does nothing
  // if some are still standing there.
  if (CashRegisterManager::Instance()->GetNewActiveCashier()) {
    CashierManager::Instance()->LoadAllCashier();
  }
}

void Cashier::SetActivePhysic(bool active) {
  navMeshAgent->SetEnabled(active);
  capsuleCollider->SetEnabled(active);
  rigid->SetUseGravity(active);
  // Kinematic while active, so that the nav agent moves him and not the forces of physics.
  rigid->SetKinematic(active);
}

void Cashier::Payment() {
  Play(AnimationClipCharacter::Cashier_Working);
  paying = true;
}

void Cashier::EndPayment() {
  Play(AnimationClipCharacter::Idle_1);
  paying = false;
}

float Cashier::GetTotalValue() const {
  const Ref<CashCounterManager> counter = GetInParents<CashCounterManager>();
  // Without a counter above him, the total is 0.
  return counter ? counter->GetTotal() : 0;
}

void CashierRaycast::OnEnter() {
  StaffRayCast::OnEnter();
  GamePlayEvent::ShowHandTutBtn.Raise(true, false);
}

void CashierRaycast::OnExit() {
  StaffRayCast::OnExit();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
}

// CashierManager.

void CashierManager::Shown() { Listen(GamePlayEvent::SellCashier, &CashierManager::RentIAP); }

void CashierManager::Started() {
  DataManager& data = *DataManager::Instance();
  // After the free cashier has been hired, the ordinary candidates come. Before that, the free one
  // comes at level 3 exactly, and at other levels nobody does.
  if (data.TutorialPrefs().isTrailCashier) {
    LoadAllCashier();
  } else if (data.UserPrefs().level == kFreeCashierLevel) {
    LoadCashierReward();
  }
}

Ref<Cashier> CashierManager::SpawnCandidate(int statId, int spot, const std::string& name) {
  // Spots wrap around: with 2 points, spot 2 uses point 0. The list must not be empty, since its
  // size is the divisor.
  SceneObject& point = *spawnCashierTrans.at(spot % spawnCashierTrans.size());
  const Ref<Cashier> cashier =
      Pool::Named(Cashier::kPool).Spawn(TemplateOf(statId), point).Get<Cashier>();
  // A template without a Cashier yields null and is not added to the list.
  if (!cashier) return nullptr;
  cashiers.push_back(cashier);
  cashier->SetActivePhysic(false);
  cashier->SetActivePhysic(true);
  cashier->idCashier = statId;
  cashier->Object().SetLocalPosition(kZero);
  cashier->Object().SetLocalRotation(kNoRotation);
  cashier->LoadStat(Stat(statId), name);
  // Pooled objects come back with the state of their last use, so the flag, the info panel and the
  // arrow are reset.
  cashier->working = false;
  cashier->infor->Off();
  cashier->arrow->Off();
  cashier->MoveToDesination(PointSpawn(statId), false, false);
  return cashier;
}

void CashierManager::LoadAllCashier() {
  // Skipped while candidates are present, which would double them, and when each recorded register
  // has a known cashier.
  if (!cashiers.empty() || CheckCashierActiveInCashRegister()) return;
  ActiveTriggerCashierTrans(true);
  const int count = static_cast<int>(cashierContainer.cashierContainer.size());
  const std::vector<std::string> names = UtilsOfPellin::GetRandomNames(count);
  // The permanent cashier keeps the name under which he stands there as candidate 0.
  _cashierNameIAP = names.at(0);
  // Of the 4 entries, 0 to 2 are spawned; the last is the free cashier, whom LoadCashierReward
  // brings.
  for (int i = 0; i <= count - 2; ++i) SpawnCandidate(i, i, names.at(i));
  // If the permanent cashier has already been bought, this hires him and sends the candidates away
  // again.
  StartRoutine(WaitForEndOfFrame([this] { RentIAP(); }));
}

void CashierManager::LoadCashierReward() {
  if (!cashiers.empty()) return;
  ActiveTriggerCashierTrans(true);
  const int count = static_cast<int>(cashierContainer.cashierContainer.size());
  const std::vector<std::string> names = UtilsOfPellin::GetRandomNames(count);
  const int free = CashierContainer::kFree;
  if (!SpawnCandidate(free, 0, names.at(free))) return;
  // Kept for RentFree, which hires from these two fields and not from the spawned candidate.
  _cashierStatFree = Stat(free);
  _cashierNameFree = names.at(free);
}

void CashierManager::RentFree() {
  // From now on Started loads the ordinary candidates instead of the free one.
  DataManager::Instance()->TutorialPrefs().isTrailCashier = true;
  Hire(_cashierStatFree, _cashierNameFree, CashierContainer::kFree);
  DespawnCashier();
}

void CashierManager::RentIAP() {
  AfterReal(kRentIAPDelay, [this] {
    // The purchase is looked up after the delay, not when the event comes in.
    if (!DataManager::Instance()->CashRegisterContainerPrefs().GetCashierIAP()) return;
    // If no register can take him, the candidates stay where they are.
    if (!Hire(Stat(CashierContainer::kPermanent), _cashierNameIAP, 0)) return;
    DespawnCashier();
  });
}

void CashierManager::DespawnCashier() {
  if (cashiers.empty()) return;
  for (const Ref<Cashier>& cashier : cashiers) {
    if (cashier) Pool::Named(Cashier::kPool).Despawn(cashier->Object());
  }
  // An empty list is what allows LoadAllCashier and LoadCashierReward to spawn again.
  cashiers.clear();
  ActiveTriggerCashierTrans(false);
}

bool CashierManager::CheckCashierActiveInCashRegister() {
  const auto& records =
      DataManager::Instance()->CashRegisterContainerPrefs().cashRegisterDataContainer;
  const Ref<CashierManager> manager = Instance();
  // True only if each record has a cashier, and also when there are no records at all;
  // LoadAllCashier then brings nobody.
  return std::ranges::all_of(records, [&manager](const auto& entry) {
    const int cashier = entry.second.cashierID;
    // A record keeps a cashier whom no table knows while his register plays as free: counted as
    // staffed, that register was never offered anybody again.
    return manager ? manager->HasStat(cashier) : cashier != CashRegister::kNoCashier;
  });
}

void CashierManager::ActiveTriggerCashierTrans(bool active) {
  for (const Ref<SceneObject>& sphere : cashierTransform) {
    if (const Ref<Collider> collider = sphere->Get<Collider>()) collider->SetEnabled(active);
  }
}

Ref<SceneObject> CashierManager::PointSpawn(int id) const {
  if (cashierTransform.empty()) return nullptr;
  // Ids wrap around the points: with 3 of them, id 3 shares point 0.
  return cashierTransform[id % cashierTransform.size()];
}

void CashierManager::ShowCamView(int index) {
  // An index out of range, such as -1, falls back to the first camera, and the loop leaves exactly
  // one switched on.
  if (index < 0 || index >= static_cast<int>(camsView.size())) index = 0;
  for (int i = 0; i < static_cast<int>(camsView.size()); ++i) camsView[i]->SetActive(i == index);
}

void CashierManager::HideCamView() {
  for (const Ref<SceneObject>& camera : camsView) camera->Off();
}

// The register aimed at may have been staffed or taken away since, and the hire seat nobody.
bool CashierManager::FindRegisterForHire() {
  const Ref<CashRegisterManager> registers = CashRegisterManager::Instance();
  const Ref<CashierManager> manager = Instance();
  if (!registers || !manager) return false;
  const auto& list = registers->cashRegisters;
  // The choice is stale unless a register with the active id is still free and has no cashier
  // assigned.
  const bool isStale = std::ranges::none_of(list, [&](const Ref<CashRegister>& cashRegister) {
    return cashRegister && cashRegister->idInScene == manager->activeCashier &&
           cashRegister->IsFree() && !cashRegister->cashier;
  });
  // A valid choice is kept. For a stale one a new register is sought, and the result is false if
  // there is none.
  return !isStale || registers->GetNewActiveCashier();
}

// True means that a register was found and the event raised; callers use it to decide whether the
// candidates may go.
bool CashierManager::Hire(const CashierStat& stat, const std::string& name, int spot) {
  if (!FindRegisterForHire()) return false;
  GamePlayEvent::RentCashier.Raise(stat, name, spot);
  return true;
}

}  // namespace dunholt
