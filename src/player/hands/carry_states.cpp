/*
 * Runs the hand while it carries something. OnEnter takes the thing from the aim, stores it in
 * selectBox through Carry and wires the buttons; releasing the hand button passes the aimed object
 * to Use. The thing can leave through a put-down panel, a throw, a shelf or the can, and Dispose
 * flies it there before a callback cleans up and frees the hand. OnExit clears selectBox, so those
 * callbacks finish with it before they call FreeHand.
 */
#include "player/hands/carry_states.h"

#include "building/decor/box_decor_raycast.h"
#include "building/decor/decor_object.h"
#include "building/furniture/house_furniture_object.h"
#include "customers/npc/npc_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/transform_extension.h"
#include "player/aim/identify_objects.h"
#include "player/aim/item_raycast.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/popup_game_play.h"
#include "player/placement/put_down_decor.h"
#include "player/placement/ui_rotate_obj.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "staff/litter/broom.h"
#include "staff/litter/garbage.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_popups.h"
#include "stock/boxes/box_raycast.h"
#include "stock/boxes/fill_product_item.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/storage/box_in_storage.h"

namespace dunholt {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightArc = 0.4f;
// A final scale and not a factor, like the kOne that FlyIntoHand scales to.
constexpr float kFlightScale = 1.5f;

constexpr int kFirstBoxStep = 5;
constexpr int kThrownAwayStep = 7;
// The shop button is out of the tutorial's hands from this step on.
constexpr int kShopButtonStep = 20;
constexpr int kGuidedPickUps = 2;

IdentifyObjects& Aim() { return *IdentifyObjects::Instance(); }
TutorialPrefs& Tutorial() { return DataManager::Instance()->TutorialPrefs(); }
void FreeHand() { UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand); }

// Leaves the button as it is before step 20, and when there is no HUD.
void ShowShopButton(bool shown) {
  if (Tutorial().step < kShopButtonStep) return;
  if (const Ref<PopupGamePlay> hud = PopupGamePlay::Instance()) hud->btnShop->SetActive(shown);
}

void ReturnToPool(const char* name, SceneObject& object) {
  Pool& pool = Pool::Named(name);
  pool.Despawn(object, pool.Holder());
}

// Two managers are told of the same piece, so callers must run this once for each piece and while
// it still exists.
void UncountLitter(SceneObject& litter) {
  NpcManager::Instance()->DeSpawnGarbage();
  DeliveryController::Instance()->RemoveGarbage(litter);
}

}  // namespace

// Casts from the eye through the thing and 0.35 beyond it. With the thing at 1.5 and a wall at
// 1.2, the ray is 1.85 long and the thing is set back to 0.85. A wall at 1.7, just behind the
// thing, still pulls it in to 1.35. Without a hit it stays where it is.
void PullOutOfWalls(SceneObject& carried) {
  constexpr float kClearance = 0.35f;
  const Vec3 eye = AimRay().origin;
  const Ray reach{eye, Normalized(carried.Position() - eye)};
  const float length = glm::distance(eye, carried.Position()) + kClearance;
  const auto hit = Physics::Raycast(reach, length, layers::kWalkMask, Triggers::Ignore);
  if (hit) carried.SetPosition(reach.At(hit->distance - kClearance));
}

// With selectBox at 0.5 the move and the turn take 0.5 seconds and the scaling 0.45, so a callback
// on the returned tween runs while the thing is still moving.
Tween FlyIntoHand(SceneObject& thing, SceneObject& hand, Quat localRotation, Vec3 localPosition) {
  constexpr float kScalingShare = 0.9f;
  const float seconds = ConfigExtension::GetConfigGameplay().selectBox;
  // Tweens left from an earlier flight would compete with the new ones for the same position and
  // scale.
  tween::Kill(thing);
  thing.SetParent(hand);
  tween::MoveLocal(thing, localPosition, seconds);
  tween::RotateLocal(thing, localRotation, seconds);
  return tween::Scale(thing, kOne, kScalingShare * seconds);
}

bool UIControlCarrying::Carry(Ref<SceneObject> object) {
  selectBox = object;
  // A disposal leaves this set. If it were not cleared here, the next thing carried in this state
  // would ignore its buttons and the release.
  isRemove = false;
  if (object) GamePlayEvent::IsHaveObjInHand.Raise(true);
  return static_cast<bool>(object);
}

// Overriders that still need the carried thing must use it before they call this, as the broom
// does.
void UIControlCarrying::OnExit() {
  UIControlBase::OnExit();
  HideButtons();
  selectBox = nullptr;
  Aim().inSelectBoxState = false;
  Aim().nameProductInbox = kNoProductName;
  GamePlayEvent::IsHaveObjInHand.Raise(false);
  PopupBoxProductView::Dismiss();
}

// Acts on the release and not on the press. A release is dropped when nothing is carried, nothing
// is detected, something is being put down, or the thing is already flying into the can.
void UIControlCarrying::HoldHand(bool pressed) {
  UIControlBase::HoldHand(pressed);
  if (pressed || !enterState || !selectBox || isRemove) return;
  if (Aim().IsDetect() && !Aim().isPutDownObj) Use(*Aim().targetTransform);
}

void UIControlCarrying::OnClick(Button& button, std::function<void()> call) {
  OnClickUntilExit(button, [this, call = std::move(call)] {
    // Tested at the click and not at registration, so handlers wired on entry notice when the
    // thing is gone or on its way into the can.
    if (selectBox && !isRemove) call();
  });
}

void UIControlCarrying::OfferDrop() {
  OnClick(*BtnDropBox, [this] {
    putDownPanel->On();
    putDownPanel->SetObjTransform(*selectBox);
    HideButtons();
  });
}

void UIControlCarrying::OfferThrow(std::function<void()> launch) {
  OnClick(*BtnThrow, [this, launch = std::move(launch)] {
    PullOutOfWalls(*selectBox);
    launch();
  });
}

void UIControlCarrying::HideButtons() const {
  Hide({BtnHand, BtnDropBox, BtnPutInBox, BtnThrow, BtnOpen});
}

// The first call sets isRemove, so a second release during the flight cannot start another one.
// Flight and scaling both last half a second, and the end of the scaling calls finish. That
// callback has to dispose of the thing and leave the state, because isRemove blocks input until
// the next Carry.
void UIControlCarrying::Dispose(SceneObject& can, std::function<void()> finish) {
  if (std::exchange(isRemove, true)) return;
  can.Get<ItemRaycast>()->Selected(0);
  AudioManager::Instance()->PlayOneShot("Throw_item");
  const ConfigGameplay& config = ConfigExtension::GetConfigGameplay();
  SceneObject& thing = *selectBox;
  tween::Kill(thing);
  TweenFill(thing, thing.Position(), can.Position() + kUp * config.trashHeight, kFlightSeconds,
            kFlightArc, config.easeFill);
  tween::Scale(thing, Vec3(kFlightScale), kFlightSeconds).OnComplete(*this, std::move(finish));
}

void UIControlSelectBoxState::OnEnter() {
  UIControlBase::OnEnter();
  GamePlayEvent::OpenOrCloseBox.Raise(true);
  if (!Carry(Aim().boxInHand)) return;
  ShowShopButton(false);
  const Ref<BoxRaycast> raycast = selectBox->Get<BoxRaycast>();
  const Ref<Box> box = selectBox->Get<Box>();
  DeliveryController::Instance()->RemoveBoxEmpty(*selectBox);
  // A null box is accepted up to the return for bags below; after that return the box is used
  // without a test.
  Aim().nameProductInbox = box ? box->NameProduct() : kNoProductName;
  Aim().inSelectBoxState = true;

  OfferDrop();
  OfferThrow([raycast] { raycast->ThrowBox(); });
  OnClick(*BtnPutInBox, [raycast] { raycast->PutInBox(); });
  Show({BtnHand});
  // throwBox turns true in FinishDisposal, when the first box has gone into the can. Until then a
  // product box can only be used with the hand button.
  Show({BtnDropBox, BtnPutInBox, BtnThrow}, !raycast->isGarbage && Tutorial().throwBox);
  if (raycast->isGarbage) return;

  box->HideArrowTut();
  PopupBoxProductView::Show(box->NameProduct(), box->fillProductItem->GetProductCountPut());
  CountPickUp(*box);
}

// The count rises with each product box, but only the first two can complete a lesson. Starting
// from 0, the first box makes it 1 and sets boxCarrier1, the second makes it 2 and sets
// boxCarrier2, and the third makes it 3 and returns at once. The last branch is for a low count
// with both flags already set.
void UIControlSelectBoxState::CountPickUp(Box& box) {
  TutorialPrefs& tutorial = Tutorial();
  if (++tutorial.boxCarrierCount > kGuidedPickUps) return;
  if (!tutorial.boxCarrier1) {
    DataManager::Instance()->LogTut(kFirstBoxStep);
    tutorial.boxCarrier1 = true;
    GameEvent::HighlightTutorial.Raise(true);
  } else if (!tutorial.boxCarrier2) {
    DataManager::Instance()->LogTut();
    tutorial.boxCarrier2 = true;
  } else {
    return GamePlayEvent::RotateTarget.Raise(nullptr, false);
  }
  GamePlayEvent::SetHandTutScreenTarget.Raise(nullptr);
  GameEvent::CompleteTut.Raise();
  box.HideArrowTut();
}

void UIControlSelectBoxState::OnExit() {
  UIControlCarrying::OnExit();
  ShowShopButton(true);
}

// Before putItem is set, a release on the can falls through to the tray test and does nothing.
void UIControlSelectBoxState::Use(SceneObject& aimed) {
  if (Aim().objectType == ObjectType::Trash && Tutorial().putItem) return ThrowAway(aimed);
  // A bag holds no product, and a row would store it as stock.
  if (Aim().objectType != ObjectType::Tray || selectBox->Get<BoxRaycast>()->isGarbage) return;
  // The references are dropped in the callback and not here, so the box counts as carried until
  // PutInShelf calls back.
  const auto stored = [this] { selectBox = Aim().boxInHand = nullptr; };
  aimed.GetInParents<BoxInStorage>()->PutInShelf(*selectBox->Get<Box>(), stored, false);
}

void UIControlSelectBoxState::ThrowAway(SceneObject& can) {
  // The question may be answered late, when the state is gone or the hand holds something else.
  // The answer therefore keeps its own references, and acts only if the box it asked about is
  // still the one carried.
  const auto answer = [self = Ref(*this), can = Ref(can), asked = selectBox](bool yes) {
    if (!yes || !self || !asked || self->selectBox != asked) return;
    self->Dispose(*can, [self] { self->FinishDisposal(); });
  };
  const BoxRaycast& raycast = *selectBox->Get<BoxRaycast>();
  // A bag has no product for the question to show.
  if (raycast.isEmpty || raycast.isGarbage) return answer(true);
  PopupCheckBoxEmpty::Show(selectBox->Get<Box>()->IdItem(), answer);
}

// The box loses its products and its record before it goes to the pool, since a pooled object is
// used again and would bring them along. The object is fetched first because leaving the state
// clears selectBox. A bag skips the emptying and the lesson.
void UIControlSelectBoxState::FinishDisposal() {
  SceneObject& object = *selectBox;
  if (!object.Get<BoxRaycast>()->isGarbage) {
    Box& box = *object.Get<Box>();
    box.fillProductItem->DeSpawnAllProduct();
    box.DeleteData();
    if (!std::exchange(Tutorial().throwBox, true)) {
      DataManager::Instance()->LogTut(kThrownAwayStep);
      GameEvent::CompleteTut.Raise();
    }
  }
  ReturnToPool(Box::kPool, object);
  FreeHand();
  Aim().boxInHand = nullptr;
}

// Shared by the decor and the furniture box, which supply the throw, the contents and the panel.
// Neither overrides Use, so releasing the hand button would do nothing, and that button is hidden.
void UIControlSelectParcelState::OnEnter() {
  UIControlBase::OnEnter();
  Hide({BtnHand});
  Show({BtnDropBox, BtnThrow, BtnOpen});
  GamePlayEvent::OpenOrCloseBox.Raise(true);
  if (!Carry(Aim().boxInHand)) return;
  Aim().nameProductInbox = selectBox->Get<Box>()->NameProduct();
  Aim().inSelectBoxState = true;
  OfferDrop();
  OfferThrow([this] { ThrowBox(); });
  OnClick(*BtnOpen, [this] { OpenBox(); });
}

void UIControlSelectParcelState::OpenBox() {
  // Makes the carrying states and the empty hand ignore releases while the contents are being
  // placed. Hiding the buttons keeps the box from being opened twice or thrown meanwhile.
  Aim().isPutDownObj = true;
  HideButtons();
  StartRoutine(Unpack(selectBox->Get<Box>()));
}

// The state stays until the panel has finished.
Routine UIControlSelectParcelState::Unpack(Ref<Box> box) {
  // The routine has its own reference to the box, because selectBox may be cleared during the
  // waits. The box goes to the pool last, as the panel is handed its raycast on the way.
  const Ref<SceneObject> contents = CreateContents(*box);
  co_await EndOfFrame();
  PlaceContents(*box, *contents);
  co_await NextFrame();
  co_await NextFrame();
  // Back in the pool, it would still read as carried.
  if (Aim().boxInHand == box->Object()) Aim().boxInHand = nullptr;
  ReturnToPool(Box::kPool, box->Object());
}

void UIControlSelectBoxDecorState::ThrowBox() { selectBox->Get<BoxDecorRaycast>()->ThrowBox(); }

// It appears where the box is, in the hand.
Ref<SceneObject> UIControlSelectBoxDecorState::CreateContents(Box& box) {
  DecorObjectManager& manager = *DecorObjectManager::Instance();
  manager.CreatNewDecorObj(box.decorId, box.decorName, box.Object().Position(), kNoRotation);
  return manager.NewDecorTransform();
}

void UIControlSelectBoxDecorState::PlaceContents(Box& box, SceneObject& contents) {
  UIPutDownDecorObject& panel = *UIControlStateManager::Instance()->uIPutDownDecorObject;
  panel.On();
  const Ref<BoxDecorRaycast> raycast = box.Get<BoxDecorRaycast>();
  // CreateContents has already run, so the new object exists before the record of its box goes.
  raycast->DeleteBox();
  panel.SetBoxSpawn(raycast);
  panel.SetObjTransform(contents);
}

void UIControlSelectBoxHouseFurnitureState::ThrowBox() {
  selectBox->Get<BoxHouseFurnitureRaycast>()->ThrowBox();
}

Ref<SceneObject> UIControlSelectBoxHouseFurnitureState::CreateContents(Box& box) {
  HouseFurnitureManager& manager = *HouseFurnitureManager::Instance();
  // Furniture boxes keep their item in the same two decor fields as decor boxes.
  manager.CreatNewFurnitureObj(box.decorId, box.decorName, box.Object().Position(), kNoRotation);
  return manager.NewFurnitureTransform();
}

// Keeps the same order as the decor version, so a change to one most likely concerns the other.
void UIControlSelectBoxHouseFurnitureState::PlaceContents(Box& box, SceneObject& contents) {
  UIPutDownHouseFurnitureObject& panel =
      *UIControlStateManager::Instance()->uIPutDownHouseFurnitureObj;
  panel.On();
  const Ref<BoxHouseFurnitureRaycast> raycast = box.Get<BoxHouseFurnitureRaycast>();
  raycast->DeleteBox();
  panel.SetBoxSpawn(raycast);
  panel.SetObjTransform(contents);
}

// Unlike the other carrying states, this one takes the aimed object and not boxInHand. If that is
// no broom, it goes back to the free hand before anything is carried or flagged.
void UIControlSelectBroomState::OnEnter() {
  UIControlBase::OnEnter();
  const Ref<SceneObject> aimed = Aim().targetTransform;
  const Ref<ItemRaycast> item = aimed ? aimed->Get<ItemRaycast>() : nullptr;
  if (!item || item->objectType != ObjectType::Broom) return FreeHand();
  Carry(aimed);
  Aim().inSelectBroomState = true;
  Show({BtnHand, BtnDropBox, BtnThrow});
  OfferDrop();
  OfferThrow([this] { selectBox->Get<BroomRaycast>()->ThrowBox(); });
}

void UIControlSelectBroomState::OnExit() {
  // Must come before the base call, which clears selectBox. It is null when OnEnter turned the
  // target down.
  if (selectBox) selectBox->Get<Broom>()->StopAnim();
  Aim().inSelectBroomState = false;
  UIControlCarrying::OnExit();
}

void UIControlSelectBroomState::Use(SceneObject& aimed) {
  // Garage is the kind of a piece of litter, which is what Sweep expects.
  if (Aim().objectType == ObjectType::Garage) Sweep(aimed);
  if (Aim().objectType == ObjectType::Trash) ThrowAway(aimed);
}

// The piece is counted off at the start of the sweep but discarded only when the animation calls
// back, which also returns the buttons. Both guards therefore stand before the counting.
void UIControlSelectBroomState::Sweep(SceneObject& litter) {
  // The hand is hidden during a sweep, but the litter could still be tapped and counted twice.
  if (!BtnHand->IsShown()) return;
  const Ref<GarbageRaycast> piece = litter.Get<GarbageRaycast>();
  // A piece the cleaner is already taking would be counted off twice.
  if (std::exchange(piece->pickUp, true)) return;
  piece->RaiseDust();
  AudioManager::Instance()->PlayOneShot("Throw_item");
  UncountLitter(litter);
  // Dropping too: it would stop the sweep before the litter is gone.
  HideButtons();
  selectBox->Get<Broom>()->PlayAnim([this, piece] {
    piece->Discard();
    Show({BtnHand, BtnDropBox, BtnThrow});
  });
}

// Dispose returns at once, so the two lines after it run as the flight starts, and the callback
// when it ends. The broom is switched off and not pooled.
void UIControlSelectBroomState::ThrowAway(SceneObject& can) {
  Dispose(can, [this] {
    selectBox->Off();
    selectBox->Get<Broom>()->DeleteData();
    FreeHand();
  });
  Aim().boxInHand = nullptr;
  Aim().inSelectBroomState = false;
}

void UIControlSelectGarbageState::OnEnter() {
  UIControlBase::OnEnter();
  if (!Carry(Aim().boxInHand)) return;
  Show({BtnHand});
  Hide({BtnDropBox, BtnPutInBox, BtnThrow});
}

void UIControlSelectGarbageState::Use(SceneObject& aimed) {
  if (Aim().objectType != ObjectType::Trash) return;
  Dispose(aimed, [this] {
    // Counted off on arrival, and before Discard, because the count needs the piece. Both steps
    // precede FreeHand, after which selectBox is cleared.
    UncountLitter(*selectBox);
    selectBox->Get<GarbageRaycast>()->Discard();
    FreeHand();
    Aim().boxInHand = nullptr;
    Aim().isGargage = false;
  });
}

}  // namespace dunholt
