/*
 * Drives the shelf stocker as a state machine and runs the dialog that hires him. While idle he
 * checks for work about once a second: first for a sales shelf that runs low and a warehouse row
 * that can refill it, then for a loose box that a rack can take. The checking state hands rack,
 * row, shelf and box to the working states through ShockerEvent, and the box he carries passes
 * between them in _boxInHand. Restocking goes from fetching to filling, then to returning the box
 * or throwing it away; storing goes from lifting to putting in the rack. A finished job leads to
 * another check before he walks home.
 */
#include "staff/stocker/shelf_shocker.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "customers/navigation/nav_mesh_control.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/events/staff_events.h"
#include "framework/layers.h"
#include "framework/utils/transform_extension.h"
#include "framework/utils/utils_of_pellin.h"
#include "framework/utils/waiting.h"
#include "player/aim/fixed_raycasts.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "staff/spawm_object_manager.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_raycast.h"
#include "stock/boxes/fill_product_item.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"
#include "stock/shop/service_shop.h"
#include "stock/storage/box_in_storage.h"

namespace dunholt {
namespace {

constexpr float kNear = 0.25f;
constexpr float kAtRack = 0.5f;
// Longer than kTurnSeconds, so the turn and scaling that TakeInHand starts (0.25 s) are over when
// a routine that waits out the lift (0.35 s) goes on.
constexpr float kLiftSeconds = 0.35f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kStepSeconds = 0.1f;
constexpr float kPollSeconds = 1;
constexpr float kStoredPause = 0.5f;
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowHeight = 0.4f;
constexpr float kThrownScale = 0.1f;
constexpr float kWalkLimitSeconds = 15;
constexpr float kIdleTurnSeconds = 1;
constexpr float kIdleTurnRate = 20;
constexpr float kNoticeSeconds = 3;
// The product id borne by a row that holds no product. FindBoxOutSide also sends it as the row
// number of WarehouseTarget, because the state that stores boxes ignores that number and picks its
// row itself.
constexpr int kEmptyRow = BoxInStorage::kNoProduct;

// A reference into the saved progress, so that Hire and UnlockService change the record itself and
// not a copy.
WarehousePrefs& Saved() { return DataManager::Instance()->WarehousePrefs(); }

DeliveryController& Delivery() { return *DeliveryController::Instance(); }

const std::vector<Ref<BoxInStorage>>& RowsOf(const Shelf& rack) {
  // Callers keep the result by reference, so the empty list for a rack without a WarehouseShelf
  // has to outlive the call.
  static const std::vector<Ref<BoxInStorage>> none;
  const Ref<WarehouseShelf> rows = rack.Get<WarehouseShelf>();
  return rows ? rows->Rows : none;
}

// The first box of that row of the rack, which stays listed there while he carries it.
Ref<Box> TakeRowBox(const Ref<Shelf>& rack, int idRow) {
  if (!rack) return nullptr;
  const auto& rows = RowsOf(*rack);
  // The row number was chosen before the walk to the rack, so it is checked again against the rows
  // as they are now.
  if (idRow < 0 || idRow >= static_cast<int>(rows.size())) return nullptr;
  return rows[idRow]->GetBox();
}

void SetRowCollider(const Ref<BoxInStorage>& row, bool on) {
  if (row && row->boxCollider) row->boxCollider->SetEnabled(on);
}

// Lets a box lie free again, among those that lie about.
void SetLoose(SceneObject& box) {
  // The parent goes first: with none, a local scale of 1 is also the box's true size, whatever the
  // hand or rack was scaled to.
  box.SetParent(nullptr);
  box.SetLocalScale(1);
  UtilsOfPellin::SetLayerRecursively(box, layers::kTappable);
  if (const Ref<Collider> collider = box.Get<Collider>()) collider->SetEnabled(true);
  if (const Ref<RigidBody> body = box.Get<RigidBody>()) body->SetKinematic(false);
  // Both this flag and the listing below are needed before FindBoxOutSide will offer the box
  // again: it looks only at listed boxes and passes over those marked as picked up.
  box.Get<BoxRaycast>()->pickUp = false;
  Delivery().AddBoxOutSide(box);
}

}  // namespace

bool ShelfShockerManager::IsHired() { return Saved().isBuyStaff; }

void ShelfShockerManager::Created() {
  instance = *this;
  Actor::Created();
  capsuleCollider->SetEnabled(false);
}

void ShelfShockerManager::DisplayLoaded(SceneObject& model) {
  // TakeInHand hangs boxes on this node, so it has to be found anew for each model before any
  // state can lift one.
  handTransform = model.Find("Carry");
  isGetBoxOutside = false;
  if (!IsHired()) return ChangeState(ShockerStates::None);
  arrow->Off();
  ChangeState(ShockerStates::GotoIdleState);
}

void ShelfShockerManager::ActiveShocker() {
  // Granted twice, or hired while at work: sent home, he would leave the box in his hands there,
  // held for good and never stored or thrown away.
  if (CurrentState() != ShockerStates::None) return;
  arrow->Off();
  // Hidden, he starts nothing here; DisplayLoaded reads the saved hire once his model is there and
  // sends him off itself.
  if (Object().IsActive()) StartRoutine(WaitThenGoToIdle());
}

Routine ShelfShockerManager::WaitThenGoToIdle() {
  co_await Until([this] { return static_cast<bool>(animator); });
  // DisplayLoaded may have sent him home during the wait, and a second change of state would begin
  // that walk again.
  if (CurrentState() == ShockerStates::None) ChangeState(ShockerStates::GotoIdleState);
}

void ShelfShockerManager::SetTrigger(ShockerAnimation clip) {
  using enum ShockerAnimation;
  const ShockerAnimation now = CurrentClip();
  // In IdleState, with one of the three idle clips playing, every request is dropped, whichever
  // clip it names. A state that needs another clip must therefore ask for it after the change of
  // state, as the OnEnter methods do.
  if (CurrentState() == ShockerStates::IdleState &&
      (now == Idle || now == Idle_2 || now == Boring)) {
    return;
  }
  Actor::SetTrigger(clip);
}

void ShelfShockerManager::SetActiveCapsuleCollider(bool on) { capsuleCollider->SetEnabled(on); }

void ShelfShockerManager::ViewShocker(bool on) {
  if (const Ref<SpawmObjectManager> spawner = SpawmObjectManager::Instance()) {
    spawner->SetStateStaffCam(on);
  }
}

void ShelfShockerManager::TakeInHand(SceneObject& box, float seconds) {
  const Ref<ShelfMovement> movement = box.Get<ShelfMovement>();
  // Lifts the box above the hand by the size of its height offset, whatever the sign: -0.3 and 0.3
  // both give 0.3. A box without ShelfMovement sits at the hand itself.
  const float height = movement ? std::abs(movement->height) : 0;
  // A movement still running on the box would pull against the ones started below. The new parent
  // is set before them too, since their goals are measured from the hand.
  tween::Kill(box);
  box.SetParent(handTransform);
  tween::MoveLocal(box, {0, height, 0}, seconds);
  tween::RotateLocal(box, kNoRotation, kTurnSeconds);
  tween::Scale(box, kOne, kTurnSeconds);
  _boxInHand = box;
}

void ShockerChangeAnimation::Started() {
  Get<Animator>()->OnEvent("ChangeAnimation", *this, [this] { ChangeAnimation(); });
}

void ShockerChangeAnimation::ChangeAnimation() {
  const Ref<ShelfShockerManager> shocker = ShelfShockerManager::Instance();
  // Only a clip from the list is swapped for another, so an event fired during a walk or a lift
  // changes nothing. Finding the clip also proves that the list is not empty, which the random
  // pick below relies on.
  if (!shocker || std::ranges::find(_list, shocker->CurrentClip()) == _list.end()) return;
  shocker->AutoSetTrigger(_list[Random::Range(0, static_cast<int>(_list.size()))]);
}

// None and idling.

void ShockerNoneState::OnEnter() {
  owner->arrow->On();
  owner->SetActiveCapsuleCollider(true);
}

// The arrow is left alone here: ActiveShocker and DisplayLoaded put it out themselves when he is
// hired.
void ShockerNoneState::OnExit() { owner->SetActiveCapsuleCollider(false); }

void ShockerIdleState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Idle);
  // Idling is only a doorway. The pause between two checks lies in Check, which comes back here
  // when it finds nothing, so the two states take turns until there is work.
  owner->ChangeState(ShockerStates::CheckingState);
}

void ShockerGotoIdleState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Walk);
  owner->SetSpeed(ShelfShockerManager::kSpeed);
  owner->SetTarget(
      owner->idlePoint,
      [this] {
        owner->ChangeState(ShockerStates::IdleState);
        TurnToIdleFacing();
      },
      kNear);
}

void ShockerGotoIdleState::TurnToIdleFacing() {
  const auto turn = [this] {
    SceneObject& body = owner->Object();
    // Flattened to the ground, so that he turns without leaning. A point that faces straight up or
    // down leaves nothing to turn to, and a zero direction cannot be normalized.
    const Vec3 facing = owner->idlePoint->Forward() * Vec3{1, 0, 1};
    if (facing == kZero) return;
    // By rotation, not by blending the two directions: facing straight away, the blend would only
    // shorten his own and he would never turn.
    const float share = std::clamp(Time::RealDelta() * kIdleTurnRate, 0.f, 1.f);
    // Each frame closes a share of the angle that is left: at 60 frames a second 20/60, about a
    // third. A frame longer than 0.05 s would give more than 1 and overshoot, hence the clamp.
    body.SetRotation(Slerp(body.Rotation(), LookRotation(Normalized(facing)), share));
  };
  // The tween's own value goes unused; it serves as a clock that calls turn each frame for one
  // second of unscaled time.
  tween::Value(*this, 0, 1, kIdleTurnSeconds, [](float) {}).Unscaled().OnUpdate(*this, turn);
}

// Checking for work.

void ShockerCheckingState::OnEnter() {
  owner->SetActiveCapsuleCollider(true);
  StartRoutine(Check());
}

void ShockerCheckingState::OnExit() { owner->SetActiveCapsuleCollider(false); }

void ShockerCheckingState::RefreshShelves() {
  // Every time, not only when the count changes: a shelf sold and another placed leave the count
  // alone, and he would go on looking at the sold one and never at the new.
  _shelfStore.clear();
  _shelfWarehouse.clear();
  for (const Ref<ShelfInMarketManager>& entry : MarketManager::Instance()->shelves) {
    if (!entry || !entry->shelf || !entry->shelf->Object().IsActive()) continue;
    (entry->shelf->isWarehouse ? _shelfWarehouse : _shelfStore).push_back(entry->shelf);
  }
}

Routine ShockerCheckingState::Check() {
  // With goesHome set he has just ended a job, so he looks for the next one without the pause, and
  // walks to his idle point only if there is none.
  if (!goesHome) co_await Seconds(kPollSeconds);
  RefreshShelves();
  // Without an active sales shelf no work is looked for at all, not even loose boxes to store.
  if (!_shelfStore.empty()) {
    const std::map<int, Ref<Shelf>> needs = RecordNeeds();
    co_await EndOfFrame();
    // Restocking comes before tidying up. Both calls have already changed the state when they
    // return true, so the routine must end there, or the last line would send him away from the
    // job just begun.
    if (StartRestock(needs)) co_return;
    co_await EndOfFrame();
    if (FindBoxOutSide()) co_return;
  }
  owner->ChangeState(goesHome ? ShockerStates::GotoIdleState : ShockerStates::IdleState);
}

// Maps each product that runs low to the first sales shelf found short of it; later shelves with
// the same product wait for another check.
std::map<int, Ref<Shelf>> ShockerCheckingState::RecordNeeds() const {
  std::map<int, Ref<Shelf>> idAvailableInShelf;
  const float percentRemain = owner->configShocker.percentRemain;
  for (const Ref<Shelf>& shelf : _shelfStore) {
    for (const Ref<ShelfCompartment>& compartment : shelf->shelvesCompartment) {
      const int product = compartment->idProduct;
      if (product < 1 || compartment->id <= 0 || idAvailableInShelf.contains(product)) continue;
      // The compartment's id is the divisor here, which is why ids of 0 or less are skipped above.
      // With percentRemain at 0.5, a quantity of 4 against an id of 10 gives 0.4 and counts as
      // low, while 5 gives 0.5 and does not. The cast keeps the fraction, which whole-number
      // division would drop.
      if (static_cast<float>(compartment->productQuantity) / compartment->id < percentRemain) {
        idAvailableInShelf[product] = shelf;
      }
    }
  }
  return idAvailableInShelf;
}

bool ShockerCheckingState::StartRestock(const std::map<int, Ref<Shelf>>& idAvailableInShelf) {
  for (const Ref<Shelf>& rack : _shelfWarehouse) {
    // The racks were gathered before a wait of a frame, and one may have gone since.
    if (!rack) continue;
    const auto& compartments = rack->shelvesCompartment;
    // The number of the compartment is sent on as the number of the row, and TakeRowBox uses it to
    // index the rack's Rows. The two lists must therefore keep the same order.
    for (int row = 0; row < static_cast<int>(compartments.size()); ++row) {
      const ShelfCompartment& compartment = *compartments[row];
      const auto needed = idAvailableInShelf.find(compartment.idProduct);
      if (compartment.productQuantity < 1 || needed == idAvailableInShelf.end()) continue;
      // The state is entered before its targets are raised. This works because Fetch waits for the
      // end of the frame before it reads the rack; without that wait it would act on the rack of
      // the job before.
      owner->ChangeState(ShockerStates::GetBoxState);
      ShockerEvent::WarehouseTarget.Raise(rack, row);
      // The hiring dialog turns the view on him, so it is closed when he sets off.
      PopupHireStaffCarrying::Close();
      ShockerEvent::ShelfTarget.Raise(needed->second, compartment.idProduct);
      return true;
    }
  }
  return false;
}

// Pairs a loose box with a rack. A box whose product already has a row with room goes first; only
// if there is none does the first loose box get a rack with an empty row. With boxes of products 4
// and 7, a row for 7 and an empty one, he takes 7 now and leaves 4 for a later check.
bool ShockerCheckingState::FindBoxOutSide() {
  std::map<int, Ref<Shelf>> idAvailableInWarehouse;
  for (const Ref<Shelf>& rack : _shelfWarehouse) {
    for (const Ref<BoxInStorage>& row : RowsOf(*rack)) {
      if (row && !idAvailableInWarehouse.contains(row->idProduct) && row->RowAvailable()) {
        idAvailableInWarehouse[row->idProduct] = rack;
      }
    }
  }
  // One that the player has taken up, or that is back in the pool, would be fetched from his hands.
  std::vector<Ref<Box>> loose;
  for (const Ref<SceneObject>& object : Delivery().boxOutSide) {
    const Ref<Box> box = object ? object->Get<Box>() : nullptr;
    if (box && object->IsActive() && !object->Get<BoxRaycast>()->pickUp) loose.push_back(box);
  }
  // Here the targets go out before the change of state, unlike in StartRestock: OnEnter of the
  // next state reads box and rack at once to choose the row.
  const auto start = [this](const Ref<Box>& box, const Ref<Shelf>& rack) {
    ShockerEvent::BoxOutSide.Raise(box);
    ShockerEvent::WarehouseTarget.Raise(rack, kEmptyRow);
    owner->ChangeState(ShockerStates::GetBoxInOutSideState);
    return true;
  };
  for (const Ref<Box>& box : loose) {
    const auto rack = idAvailableInWarehouse.find(box->IdItem());
    if (rack != idAvailableInWarehouse.end()) return start(box, rack->second);
  }
  const auto emptyRow = idAvailableInWarehouse.find(kEmptyRow);
  if (emptyRow != idAvailableInWarehouse.end() && !loose.empty()) {
    return start(loose.front(), emptyRow->second);
  }
  return false;
}

void ShockerCheckWarehouseState::OnEnter() {
  owner->SetActiveCapsuleCollider(true);
  StartRoutine(WaitThenCall(NextFrame(), [this] { Record(); }));
}

void ShockerCheckWarehouseState::OnExit() { owner->SetActiveCapsuleCollider(false); }

void ShockerCheckWarehouseState::Record() {
  for (const Ref<ShelfInMarketManager>& entry : MarketManager::Instance()->shelves) {
    if (!entry || !entry->shelf || !entry->shelf->isWarehouse) continue;
    for (const Ref<BoxInStorage>& row : RowsOf(*entry->shelf)) {
      if (row && !idProductAvaiable.contains(row->idProduct) && row->RowAvailable()) {
        idProductAvaiable[row->idProduct] = row;
      }
    }
  }
}

// Restocking a sales shelf.

void ShockerGetBoxState::Shown() {
  Listen(ShockerEvent::WarehouseTarget, [this](Ref<Shelf> rack, int row) {
    _shelfTarget = rack;
    _idRow = row;
  });
}

void ShockerGetBoxState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Walk);
  owner->SetSpeed(ShelfShockerManager::kSpeed);
  StartRoutine(Fetch());
}

Routine ShockerGetBoxState::Fetch() {
  co_await EndOfFrame();
  // A rack sold since the check has nothing to give.
  if (!_shelfTarget) {
    owner->ChangeState(ShockerStates::GotoIdleState);
    co_return;
  }
  const Ref<SceneObject> stand = _shelfTarget->pointStaffFillObject;
  // The arrival callback holds a share of the flag, so it can still fire after this routine has
  // ended. The waiting test borrows a bare pointer, which is good as long as the routine, with its
  // own share, lives.
  const auto arrived = std::make_shared<bool>(false);
  owner->SetTarget(
      stand, [arrived] { *arrived = true; }, kAtRack);
  co_await Until([flag = arrived.get()] { return *flag; });
  owner->SetTrigger(ShockerAnimation::CarryIdle);
  if (stand) owner->Face(stand->Forward());
  co_await EndOfFrame();
  // Looked up only on arrival, since rack, row or box may have changed during the walk. With
  // nothing to take he goes home.
  const Ref<Box> box = TakeRowBox(_shelfTarget, _idRow);
  if (!box) {
    owner->ChangeState(ShockerStates::GotoIdleState);
    co_return;
  }
  box->Get<BoxRaycast>()->ResetPhysics();
  owner->TakeInHand(box->Object(), kLiftSeconds);
  co_await Seconds(kLiftSeconds);
  // An empty box has nothing for the shelf and goes straight to the trash. One that vanished
  // during the lift takes the same way, and Throw then ends the job for want of a box.
  owner->ChangeState(box && box->quantity != 0 ? ShockerStates::FillState
                                               : ShockerStates::ThrowBoxState);
}

void ShockerFillState::Shown() {
  Listen(ShockerEvent::ShelfTarget, [this](Ref<Shelf> shelf, int product) {
    _shelfTarget = shelf;
    _idProduct = product;
  });
}

void ShockerFillState::OnEnter() {
  owner->SetSpeed(ShelfShockerManager::kFillSpeed);
  owner->SetTrigger(ShockerAnimation::Stuff);
  StartRoutine(Fill());
}

Routine ShockerFillState::Fill() {
  co_await EndOfFrame();
  // The shelf may have been sold since the check. He then finds no compartments below, and a box
  // with goods left is carried back to its rack.
  const Ref<SceneObject> stand = _shelfTarget ? _shelfTarget->pointStaffFillObject : nullptr;
  const auto arrived = std::make_shared<bool>(false);
  owner->SetTarget(
      stand, [arrived] { *arrived = true; }, kNear);
  co_await Until([flag = arrived.get()] { return *flag; });
  owner->SetTrigger(ShockerAnimation::CarryIdle);
  const Ref<SceneObject> box = owner->_boxInHand;
  if (!box) {
    owner->ChangeState(ShockerStates::GotoIdleState);
    co_return;
  }
  co_await Seconds(kStepSeconds);
  if (stand) owner->Face(stand->Forward());
  box->Get<BoxRaycast>()->SetOpen(true);
  co_await Seconds(2 * kStepSeconds);
  const Ref<FillProductItem> fill = box->Get<FillProductItem>();
  // The box decides which product is filled in, not the event: its row may have been given other
  // goods since the check.
  _idProduct = fill->idItem;
  std::vector<Ref<AreaStorage>> areaStorages;
  if (_shelfTarget) {
    for (const Ref<ShelfCompartment>& compartment : _shelfTarget->shelvesCompartment) {
      if (compartment->idProduct == _idProduct) areaStorages.push_back(compartment->areaStorage);
    }
  }
  co_await EndOfFrame();
  // The answers of the shelf may come after a wait, so they live beside the routine.
  const auto counter = std::make_shared<int>(0);
  const auto done = std::make_shared<bool>(false);
  // Goes through the matching compartments in turn, reading the box's stock afresh before each. If
  // the first is done with 5 pieces left over, the next begins with 5; once the stock is 0 the
  // rest are skipped.
  for (const Ref<AreaStorage>& area : areaStorages) {
    if (!fill) break;
    *counter = fill->GetQuantityInBox();
    *done = false;
    if (*counter == 0) break;
    co_await Seconds(kStepSeconds);
    if (!area || !area->Object().IsActive()) continue;
    // Asks for a fill every 0.1 s until one of the two callbacks answers: the first sets the
    // counter to 0, the second marks this compartment as done. The counter is not lowered in
    // between, so it works only as a sign to stop. Box and compartment are tested again after each
    // wait.
    while (true) {
      co_await Seconds(kStepSeconds);
      if (*counter == 0 || *done || !fill || !area) break;
      fill->areaStorage = area;
      fill->FillStaff([counter] { *counter = 0; }, [done] { *done = true; });
    }
  }
  const bool hasLeft = fill && fill->GetQuantityInBox() > 0;
  // The box must not go on pointing at a compartment of this shelf once he carries it away.
  if (fill) fill->areaStorage = nullptr;
  owner->ChangeState(hasLeft ? ShockerStates::ReturnBoxState : ShockerStates::ThrowBoxState);
}

void ShockerReturnBoxState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Stuff);
  owner->SetSpeed(ShelfShockerManager::kFillSpeed);
  const Ref<SceneObject> box = owner->_boxInHand;
  // The rack is the one GetBoxState went to, as this state follows it by way of filling. The cast
  // holds only while the entry for GetBoxState is a ShockerGetBoxState.
  const auto& getBox = static_cast<ShockerGetBoxState&>(
      *owner->states.at(static_cast<int>(ShockerStates::GetBoxState)));
  const Ref<Shelf> rack = getBox._shelfTarget;
  owner->SetTarget(
      rack ? rack->pointStaffFillObject : nullptr,
      [this, box] {
        const Ref<Box> goods = box ? box->Get<Box>() : nullptr;
        if (!goods) return owner->ChangeState(ShockerStates::CheckingGotoIdleState);
        owner->_boxInHand = nullptr;
        // Its rack has gone meanwhile: it is left on the floor, for the next check to store.
        if (!goods->spotBoxInShelf) {
          SetLoose(*box);
          return owner->ChangeState(ShockerStates::CheckingGotoIdleState);
        }
        box->SetParent(goods->spotBoxInShelf->Object());
        if (goods->type != BoxType::Box_Fruit) box->Get<BoxRaycast>()->SetOpen(false);
        tween::MoveLocal(*box, kZero, kLiftSeconds).Eased(Ease::OutQuad);
        tween::RotateLocal(*box, kNoRotation, kTurnSeconds).Eased(Ease::OutQuad);
        // He moves on only when the box has come to rest, and its collider stays off until then.
        // The box is looked at again because it may have gone during the tween.
        tween::Scale(*box, kOne, kLiftSeconds).Eased(Ease::OutQuad).OnComplete(*this, [this, box] {
          owner->ChangeState(ShockerStates::CheckingGotoIdleState);
          if (const Ref<Collider> collider = box ? box->Get<Collider>() : nullptr) {
            collider->SetEnabled(true);
          }
        });
      },
      kNear);
}

void ShockerThrowBoxState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Stuff);
  owner->SetSpeed(ShelfShockerManager::kThrowSpeed);
  const Ref<SceneObject> box = owner->_boxInHand;
  const Ref<TrashCanRaycast> can = owner->trashCanRaycast;
  owner->SetTarget(
      can ? can->shockerPos : nullptr, [this, box] { StartRoutine(Throw(box)); }, kNear);
}

Routine ShockerThrowBoxState::Throw(Ref<SceneObject> box) {
  owner->SetTrigger(ShockerAnimation::CarryIdle);
  co_await EndOfFrame();
  const Ref<TrashCanRaycast> can = owner->trashCanRaycast;
  // Ending here, he would stand at the can for good.
  if (!can || !box) {
    owner->ChangeState(ShockerStates::CheckingGotoIdleState);
    co_return;
  }
  owner->_boxInHand = nullptr;
  box->SetParent(nullptr);
  Box& goods = *box->Get<Box>();
  // The place in the rack is freed through the box's own link, so this has to come before the link
  // is cleared. From here on the row can take another box.
  if (goods.spotBoxInShelf) goods.spotBoxInShelf->isHaveBox = false;
  goods.spotBoxInShelf = nullptr;
  goods.inStorage = false;
  goods.DeleteData();
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  TweenFill(*box, box->Position(), can->trashTarget->Position(), kThrowSeconds, kThrowHeight,
            config.easeFill);
  tween::Scale(*box, Vec3(kThrownScale), kThrowSeconds);
  co_await Seconds(kThrowSeconds);
  // The throw takes half a second, in which the box may be removed by something else; then there
  // is nothing left to announce or to give back to the pool.
  if (box) {
    GameEvent::DeleteBox.Raise(*box->Get<Box>());
    // Off the empty boxes too, where the cleaner would else go for a box already in the trash.
    Delivery().ForgetBox(*box);
    Pool& pool = Pool::Named(Box::kPool);
    pool.Despawn(*box, pool.Holder());
  }
  owner->isGetBoxOutside = false;
  owner->ChangeState(ShockerStates::CheckingGotoIdleState);
}

// Storing a box that lies about.

void ShockerGetBoxOutSideState::Shown() {
  Listen(ShockerEvent::BoxOutSide, [this](Ref<Box> box) { _box = box; });
  Listen(ShockerEvent::WarehouseTarget, [this](Ref<Shelf> rack, int) { _warehouseShelf = rack; });
}

void ShockerGetBoxOutSideState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Walk);
  owner->SetSpeed(ShelfShockerManager::kSpeed);
  owner->isGetBoxOutside = true;
  _boxInStorage = nullptr;
  if (_box && _warehouseShelf) {
    const auto& rows = RowsOf(*_warehouseShelf);
    // Looks from the front for a row of the same product with a free slot, and failing that, from
    // the back for an empty row. In a rack with rows 7, empty, empty, a box of 7 goes to row 0
    // while that has a slot, and otherwise to row 2.
    for (const Ref<BoxInStorage>& row : rows) {
      if (row->idProduct == _box->IdItem() && row->SlotAvailable()) {
        _boxInStorage = row;
        break;
      }
    }
    for (auto row = rows.rbegin(); !_boxInStorage && row != rows.rend(); ++row) {
      if ((*row)->idProduct == kEmptyRow) _boxInStorage = *row;
    }
  }
  // No row takes it any more (the rack has changed since the check): there is nowhere to carry it.
  if (!_box || !_boxInStorage) return owner->ChangeState(ShockerStates::GotoIdleState);
  SceneObject& box = _box->Object();
  // He walks on the nav mesh, so a box that lies off it is first moved to where he can reach it.
  if (const Ref<NavMeshControl> mesh = NavMeshControl::Instance();
      mesh && !mesh->IsOnNavMesh(box)) {
    Delivery().ReSpawnBox(box);
  }
  Delivery().RemoveBoxOutSide(box);
  // From here on each way out has to switch this collider on again: WalkToBox when the box has
  // gone, GiveUp, and the OnExit of the state that stores the box.
  SetRowCollider(_boxInStorage, false);
  ShockerEvent::BoxInStorageTarget.Raise(_boxInStorage);
  StartRoutine(WalkToBox());
}

Routine ShockerGetBoxOutSideState::WalkToBox() {
  co_await EndOfFrame();
  if (!_box || !_box->Object().IsActive()) {
    SetRowCollider(_boxInStorage, true);
    owner->ChangeState(ShockerStates::GotoIdleState);
    co_return;
  }
  SceneObject& box = _box->Object();
  // Lasts for the walk and the lift; GiveUp or the end of Lift puts the box back on the tappable
  // layer.
  UtilsOfPellin::SetLayerRecursively(box, layers::kInTransit);
  // Only a box still lying loose, and only while this job lasts: one in the player's hand, or
  // stored since, would be pulled away to the delivery point.
  watch = After(kWalkLimitSeconds, [this] {
    if (IsLoose()) Delivery().ReSpawnBox(_box->Object());
  });
  owner->SetTarget(
      box,
      [this] {
        // He has arrived, so the time limit must not send the box away while he bends down for it.
        watch.Kill();
        if (!IsLoose()) return GiveUp(ShockerStates::CheckingGotoIdleState);
        owner->SetTrigger(ShockerAnimation::CarryIdle);
        owner->Face(_box->Object().Forward());
        StartRoutine(Lift());
      },
      kNear);
}

// True while nobody has a claim on the box: it is there, not in a rack and not picked up. Lift
// sets pickUp itself, so after that the answer is false for the box in his own hands as well.
bool ShockerGetBoxOutSideState::IsLoose() const {
  return _box && _box->Object().IsActive() && !_box->inStorage && !_box->Get<BoxRaycast>()->pickUp;
}

void ShockerGetBoxOutSideState::GiveUp(ShockerStates next) {
  watch.Kill();
  if (_box) UtilsOfPellin::SetLayerRecursively(_box->Object(), layers::kTappable);
  SetRowCollider(_boxInStorage, true);
  owner->ChangeState(next);
}

Routine ShockerGetBoxOutSideState::Lift() {
  co_await EndOfFrame();
  // A frame has passed since he arrived, enough for the player to have taken the box.
  if (!IsLoose()) {
    GiveUp(ShockerStates::GotoIdleState);
    co_return;
  }
  SceneObject& box = _box->Object();
  BoxRaycast& handle = *box.Get<BoxRaycast>();
  handle.ResetPhysics();
  // Claimed with the player's own flag: the hand could else take it out of his, and the rack would
  // then store it from the player's.
  handle.pickUp = true;
  GamePlayEvent::StaffGetBox.Raise(box);
  owner->TakeInHand(box, kLiftSeconds);
  co_await Seconds(kLiftSeconds);
  owner->ChangeState(ShockerStates::PutBoxInWarehouseState);
  UtilsOfPellin::SetLayerRecursively(box, layers::kTappable);
}

void ShockerPutBoxInWarehouseState::Shown() {
  Listen(ShockerEvent::BoxOutSide, [this](Ref<Box> box) { _box = box; });
  Listen(ShockerEvent::BoxInStorageTarget, [this](Ref<BoxInStorage> row) { _boxInStorage = row; });
}

void ShockerPutBoxInWarehouseState::OnEnter() {
  owner->SetTrigger(ShockerAnimation::Stuff);
  // The rack is found through the row chosen earlier, so he carries the box to the rack that will
  // hold it.
  const Ref<Shelf> rack = _boxInStorage ? _boxInStorage->GetInParents<Shelf>() : nullptr;
  owner->SetTarget(
      rack ? rack->pointStaffFillObject : nullptr,
      [this, rack] {
        if (rack && rack->pointStaffFillObject) owner->Face(rack->pointStaffFillObject->Forward());
        owner->SetTrigger(ShockerAnimation::CarryIdle);
        StartRoutine(WaitThenCall(NextFrame(), [this] { Store(); }));
      },
      kAtRack);
}

void ShockerPutBoxInWarehouseState::OnExit() { SetRowCollider(_boxInStorage, true); }

void ShockerPutBoxInWarehouseState::Store() {
  if (!_box) return owner->ChangeState(ShockerStates::CheckingGotoIdleState);
  // Becomes true only if the rack takes the box. The callback writes to this local, so it has to
  // run before PutInShelf returns; a box not accepted by then is put down on the floor.
  bool stored = false;
  if (_boxInStorage) {
    _boxInStorage->PutInShelf(
        *_box,
        [this, &stored] {
          stored = true;
          // Gives up the claim made in Lift, so that the stored box no longer counts as being in
          // someone's hand.
          _box->Get<BoxRaycast>()->pickUp = false;
          owner->_boxInHand = nullptr;
        },
        true);
  }
  if (!stored) return PutDown();
  _box = nullptr;
  // The pause runs in real time, so a change of game speed does not stretch or shorten it.
  AfterReal(kStoredPause, [this] { owner->ChangeState(ShockerStates::CheckingGotoIdleState); });
}

void ShockerPutBoxInWarehouseState::PutDown() {
  owner->_boxInHand = nullptr;
  // Lists the box as loose again, so a later check can find another row for it.
  SetLoose(_box->Object());
  _box = nullptr;
  SetRowCollider(_boxInStorage, true);
  owner->ChangeState(ShockerStates::CheckingGotoIdleState);
}

// The hiring dialog.

void PopupHireStaffCarrying::Init() {
  BasePopup::Init();
  // Set to true only so that the toggle in ShowInformation turns it to false: the dialog opens
  // with the panel hidden.
  isShowInfoPanel = true;
  ShowInformation();
  LoadInfor();
  ShelfShockerManager::ViewShocker(true);
}

// Sets every part of the dialog from the saved data, so it can be called again after any change. A
// locked service shows the unlock button, an unlocked one the buy button, and once he is hired the
// bottom panel goes. Hired without the service, as GrantShocker allows, he gets no infoBuyDone
// either.
void PopupHireStaffCarrying::LoadInfor() {
  DataManager& data = *DataManager::Instance();
  const bool unlocked = data.ServicePrefs().listUnlock[ServiceId::kWarehouse];
  const bool hired = ShelfShockerManager::IsHired();
  salaryCent->SetActive(data.UserPrefs().level <= kUnlockAbove || !unlocked);
  unlockButton->SetActive(!unlocked);
  buyButton->SetActive(unlocked);
  bottomPanel->SetActive(!hired);
  infoBuyDone->SetActive(hired && unlocked);
  informationButton->SetActive(!hired);
  if (hired) priceText->SetText("Free");
}

void PopupHireStaffCarrying::ShowInformation() {
  isShowInfoPanel = !isShowInfoPanel;
  informationPanel->SetActive(isShowInfoPanel);
}

void PopupHireStaffCarrying::LateFrame() {
  // A press anywhere else puts the panel away.
  if (!isShowInfoPanel || enterButtonInfor || !Input::PointerDown()) return;
  isShowInfoPanel = false;
  informationPanel->Off();
}

void PopupHireStaffCarrying::UnlockService() {
  DataManager& data = *DataManager::Instance();
  // The level has to be above the limit: a player exactly at it is still refused.
  if (data.UserPrefs().level <= kUnlockAbove) {
    return PopupNotification::Show(NotiScript::unlockCondition, kNoticeSeconds);
  }
  CurrencyManager& currency = *CurrencyManager::Instance();
  // Nothing is unlocked or recorded unless the payment goes through.
  if (!currency.SpendMcoin(kUnlockMcoin, true)) return;
  currency.SendEventMcoinOut(kUnlockMcoin, PointType::Service_Gara);
  Saved().isBuyService = true;
  GamePlayEvent::BuyServiceWarehouse.Raise();
  PopupUnlockServices::Show(ServiceId::kWarehouse);
  // The unlock is kept twice: this entry is what the dialog reads, while isBuyService brings the
  // stocker into the scene at the next start. LoadInfor comes last, as it shows the new entry.
  data.ServicePrefs().listUnlock[ServiceId::kWarehouse] = true;
  LoadInfor();
}

void PopupHireStaffCarrying::Hire() {
  GamePlayEvent::HireWarehouseStat.Raise();
  if (const Ref<ShelfShockerManager> shocker = ShelfShockerManager::Instance()) {
    shocker->ActiveShocker();
  }
  // Saved even if no stocker is in the scene; DisplayLoaded reads it when his model next loads and
  // puts him to work.
  Saved().isBuyStaff = true;
  Close();
}

void PopupHireStaffCarrying::Close() {
  // StartRestock calls this for every job, mostly with no dialog open; the view must then be left
  // as it is.
  if (!Instance()) return;
  ShelfShockerManager::ViewShocker(false);
  Dismiss();
}

}  // namespace dunholt
