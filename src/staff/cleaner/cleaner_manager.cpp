#include "staff/cleaner/cleaner_manager.h"

#include "customers/navigation/nav_mesh_control.h"
#include "customers/npc/npc_manager.h"
#include "engine/motion/tween.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "player/aim/fixed_raycasts.h"
#include "shell/config/config_gameplay.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "staff/litter/garbage.h"
#include "staff/spawm_object_manager.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_raycast.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

constexpr float kNear = 1;
constexpr float kHome = 0.25f;
constexpr float kPollSeconds = 1;
constexpr float kSweepSeconds = 1;
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowHeight = 0.4f;
constexpr float kThrownScale = 0.1f;
// The delivery point is on the floor, and what is moved there falls onto it.
constexpr float kDropHeight = 0.3f;

WarehousePrefs& Saved() { return DataManager::Instance()->WarehousePrefs(); }

DeliveryController& Delivery() { return *DeliveryController::Instance(); }

// Moves it where he can reach it, unless he already can.
void BringWithinReach(SceneObject& item) {
  const Ref<NavMeshControl> mesh = NavMeshControl::Instance();
  if (mesh && !mesh->IsOnNavMesh(item)) Delivery().ReSpawnBox(item);
}

}  // namespace

bool& UiNotiCleaner::IsHired() { return Saved().isActiveCleaner; }

int& UiNotiCleaner::Minutes() { return Saved().timeRemaining; }

bool CleanerManager::IsActive() { return Saved().isActiveCleaner; }

void CleanerManager::Created() {
  Actor::Created();
  // He acts on arriving, without the pause that the other staff take.
  arrivalDelay = 0;
  capsuleCollider->SetEnabled(false);
}

void CleanerManager::Shown() { Listen(GamePlayEvent::HireCleaner, &CleanerManager::ActiveCleaner); }

void CleanerManager::DisplayLoaded(SceneObject& model) {
  setup = model.GetInChildren<CleanerSetup>();
  uiNotiCleaner->Init();
  ChangeState(IsActive() ? StateClean::Idle : StateClean::None);
}

void CleanerManager::ActiveCleaner() { StartRoutine(StartWorking()); }

Routine CleanerManager::StartWorking() {
  co_await Until([this] { return static_cast<bool>(animator); });
  Saved().isActiveCleaner = true;
  Saved().timeRemaining = kShiftMinutes;
  ChangeState(StateClean::Idle);
  uiNotiCleaner->Init();
}

void CleanerManager::WalkToItem(SceneObject& item, Ref<SceneObject> stand, Action action) {
  walkWatch.Kill();
  const auto arrive = [this, action = std::move(action)] {
    walkWatch.Kill();
    action();
  };
  const Ref<SceneObject> watched = item;
  walkWatch = After(kWalkLimitSeconds, [this, watched, stand, arrive] {
    if (!watched) return;
    // He has not come near it: it goes to the delivery point, where everyone can walk.
    Delivery().ReSpawnBox(*watched);
    watched->SetPosition(watched->Position() + kUp * kDropHeight);
    SetTarget(stand, arrive, kNear);
  });
  SetTarget(stand, arrive, kNear, Blocked::Wait);
}

// None: waits at home to be hired.

void StateCleanerNone::OnEnter() {
  owner->arrow->On();
  owner->capsuleCollider->SetEnabled(true);
  owner->SetTrigger(CleanerAnimClip::Idle);
}

void StateCleanerNone::OnExit() {
  owner->arrow->Off();
  owner->capsuleCollider->SetEnabled(false);
}

// Idle: looks round for work once a second.

void StateCleanerIdle::OnEnter() {
  owner->SetTrigger(CleanerAnimClip::Idle);
  StartRoutine(Poll());
}

Routine StateCleanerIdle::Poll() {
  while (true) {
    co_await Seconds(kPollSeconds);
    if (!CleanerManager::IsActive()) {
      owner->ChangeState(StateClean::None);
      co_return;
    }
    if (Delivery().CntGarbage() > 0) {
      owner->ChangeState(StateClean::Cleaning);
      co_return;
    }
  }
}

// Cleaning: one piece of litter after another.

void StateCleanerCleaning::StartCleaning() {
  owner->SetTrigger(CleanerAnimClip::Walk);
  if (!CleanerManager::IsActive()) return owner->ChangeState(StateClean::ReturnIdle);
  DeliveryController& delivery = Delivery();
  // A piece that a broom has taken, or that has gone back to the pool, would else be swept and
  // counted down a second time.
  while (!delivery.garbage.empty()) {
    const Ref<SceneObject> litter = delivery.garbage.front();
    const Ref<GarbageRaycast> piece = litter ? litter->Get<GarbageRaycast>() : nullptr;
    if (litter) delivery.RemoveGarbage(*litter);
    if (!piece || !litter->IsActive() || piece->pickUp) continue;
    piece->CleanerPickUp();
    BringWithinReach(*litter);
    const Ref<SceneObject> stand = piece->posCleaner ? piece->posCleaner : litter;
    owner->WalkToItem(*litter, stand, [this, piece, stand] {
      if (stand) owner->Face(stand->Forward());
      StartRoutine(Sweep(piece));
    });
    return;
  }
  owner->ChangeState(delivery.boxEmpty.empty() ? StateClean::ReturnIdle : StateClean::ThrowBox);
}

Routine StateCleanerCleaning::Sweep(Ref<GarbageRaycast> piece) {
  owner->SetTrigger(CleanerAnimClip::Cleaning);
  co_await Seconds(kSweepSeconds);
  if (piece) piece->RaiseDust();
  co_await Seconds(kSweepSeconds);
  // Gone back to the pool meanwhile, it would else be counted down a second time.
  if (piece && piece->Object().IsActive()) {
    piece->Discard();
    NpcManager::Instance()->DeSpawnGarbage();
  }
  StartCleaning();
}

// ThrowBox: one empty box after another, to the trash can.

void StateCleanerThrowBox::OnExit() {
  if (const Ref<CleanerSetup> setup = owner->Setup()) setup->broom->On();
}

void StateCleanerThrowBox::StartThrowBox() {
  DeliveryController& delivery = Delivery();
  if (!CleanerManager::IsActive() || delivery.boxEmpty.empty()) {
    return owner->ChangeState(StateClean::ReturnIdle);
  }
  owner->SetTrigger(CleanerAnimClip::Walk);
  if (const Ref<CleanerSetup> setup = owner->Setup()) setup->broom->On();
  const Ref<SceneObject> box = delivery.boxEmpty.back();
  const Ref<BoxRaycast> handle = box ? box->Get<BoxRaycast>() : nullptr;
  // Taken off the list even without a handler: left there, it would send him out and home again
  // once a second for ever.
  if (box) delivery.RemoveBoxEmpty(*box);
  if (!handle) return owner->ChangeState(StateClean::ReturnIdle);
  // A box in the player's hand, or back in the pool, would else be pulled away and thrown out.
  if (handle->pickUp || !box->IsActive()) return StartThrowBox();
  // Claimed with the player's own flag, so that the hand cannot take a box out of his.
  handle->pickUp = true;
  BringWithinReach(*box);
  owner->WalkToItem(*box, box, [this, box] { StartRoutine(PickUp(box)); });
}

Routine StateCleanerThrowBox::PickUp(Ref<SceneObject> box) {
  co_await NextFrame();
  if (!box || !box->IsActive()) {
    StartThrowBox();
    co_return;
  }
  const Ref<CleanerSetup> setup = owner->Setup();
  owner->SetTrigger(CleanerAnimClip::Carry);
  setup->broom->Off();
  GamePlayEvent::StaffGetBox.Raise(box);
  box->SetParent(setup->handTransform);
  box->Get<BoxRaycast>()->ResetPhysics();
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  const Ref<ShelfMovement> movement = box->Get<ShelfMovement>();
  const float height = movement ? std::abs(movement->height) : 0;
  tween::MoveLocal(*box, {0, height, 0}, config.selectBox).Eased(Ease::OutQuad);
  tween::RotateLocal(*box, kNoRotation, config.selectBox).Eased(Ease::OutQuad);
  tween::Scale(*box, kOne, 0.9f * config.selectBox).Eased(Ease::OutQuad);
  co_await Seconds(config.selectBox);
  const Ref<SceneObject> stand = owner->trashCanRaycast->shockerPos;
  owner->SetTarget(
      stand, [this, box] { StartRoutine(Throw(box)); }, kNear);
}

Routine StateCleanerThrowBox::Throw(Ref<SceneObject> box) {
  co_await NextFrame();
  if (!box) {
    StartThrowBox();
    co_return;
  }
  box->SetParent(nullptr);
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  TweenFill(*box, box->Position(), owner->trashCanRaycast->trashTarget->Position(), kThrowSeconds,
            kThrowHeight, config.easeFill);
  tween::Scale(*box, Vec3(kThrownScale), kThrowSeconds);
  co_await Seconds(kThrowSeconds);
  if (box) {
    Box& goods = *box->Get<Box>();
    goods.spotBoxInShelf = nullptr;
    goods.inStorage = false;
    goods.DeleteData();
    box->Get<BoxRaycast>()->pickUp = false;
    Pool& pool = Pool::Named(Box::kPool);
    pool.Despawn(*box, pool.Holder());
  }
  StartThrowBox();
}

// ReturnIdle: home, to wait for work or for a new hire.

void StateCleanerReturnIdle::OnEnter() {
  owner->SetTrigger(CleanerAnimClip::Walk);
  owner->SetTarget(
      owner->homePoint,
      [this] {
        owner->Face(owner->homePoint->Forward());
        owner->ChangeState(CleanerManager::IsActive() ? StateClean::Idle : StateClean::None);
      },
      kHome);
}

// The hiring dialog.

void PopupHireCleaner::Init() {
  BasePopup::Init();
  salary->Offer(minCashRent, maxCashRent, mcoinRent);
  salary->SetSalary(kSalaryAtOpen);
  closeBtn->SetInteractable(false);
  AfterReal(kCloseLockSeconds, [this] { closeBtn->SetInteractable(true); });
}

void PopupHireCleaner::RentByCoin() {
  if (!salary->Pay(PointType::cleaner, PointType::rent_cleaner)) return;
  GamePlayEvent::HireCleaner.Raise();
  Close();
}

void PopupHireCleaner::Close() {
  Dismiss();
  if (const Ref<SpawmObjectManager> spawner = SpawmObjectManager::Instance()) {
    spawner->SetStateCleanerCam(false);
  }
}

}  // namespace dunholt
