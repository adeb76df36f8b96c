/*
 * Takes a product box or garbage bag through the player's hand: aimed at, tapped, carried, emptied
 * into a compartment, then put down or thrown. Aiming sets isSelected, without which Selected
 * ignores the tap; pickUp marks the box as taken, and the aim's boxInHand tells whether the player
 * has it. In the hand it has no collider and a kinematic body until Release frees it. The delivery
 * controller is kept in step: it forgets a box that is taken or hidden and gets it back once it is
 * put down or its throw is over.
 */
#include "stock/boxes/box_raycast.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "framework/utils/waiting.h"
#include "player/aim/identify_objects.h"
#include "player/hands/carry_states.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/notices.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_popups.h"
#include "stock/boxes/fill_product_item.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/placement/game_item_status.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/area_storage.h"

namespace dunholt {
namespace {

constexpr float kSecondsPerUnit = 0.15f;
constexpr float kFlightSeconds = 1;
constexpr float kNudge = 0.01f;
// A garbage bag's outline is a thin one.
constexpr float kGarbageOutlineWidth = 0.4f;
// The boxes of the first deliveries glow.
constexpr int kLastGuidedDelivery = 2;

// Moving and looking are locked together, so the aim stays on the compartment while units go in.
void LetPlayerMove(bool allowed) {
  PlayerValueManager::Instance()->SetCanMove(allowed);
  PlayerValueManager::Instance()->SetCanLook(allowed);
}

}  // namespace

void BoxRaycast::Created() {
  ItemRaycast::Created();
  box = Get<Box>();
  fillProductItem = Get<FillProductItem>();
  boxCollider = Get<Collider>();
  rigidbody = Object().GetOrAdd<RigidBody>();
  SetOpen(isBoxFruit);
}

void BoxRaycast::Shown() {
  Listen(GamePlayEvent::HandSelectButton, &BoxRaycast::Selected);
  Listen(GamePlayEvent::HoldPlayHandBtn, &BoxRaycast::Holding);
  Listen(GamePlayEvent::StaffGetBox, &BoxRaycast::StaffGetBox);
  // Every shown box hears this event, so only the one in the player's hand may act on it.
  Listen(GamePlayEvent::OpenOrCloseBox, [this](bool open) {
    if (IsInPlayersHand()) OpenOrCloseBox(open);
  });
  // Needed only while the flag is unset. When it is set already, FocusIfGuided decides about the
  // glow instead.
  if (!DataManager::Instance()->TutorialPrefs().focusTut) {
    Listen(GamePlayEvent::FocusTut, &BoxRaycast::FocusTutorial);
  }
}

void BoxRaycast::Started() {
  if (isGarbage) {
    outlineWidth = kGarbageOutlineWidth;
    SetOutlines(false, outlineGreenColor);
    return;
  }
  StartRoutine(FocusIfGuided());
}

// A box of the first frame would otherwise read flags of a save closed mid-lesson, which the
// game repairs only once it has booted.
Routine BoxRaycast::FocusIfGuided() {
  co_await Until([] {
    const auto game = GameManager::Instance();
    // Without a game manager there is no boot to wait for, so the wait ends at once instead of
    // lasting forever.
    return !game || game->HasBooted();
  });
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  if (tutorial.focusTut && tutorial.boxSpawn <= kLastGuidedDelivery) FocusTutorial();
}

// A box that is gone must not be found by staff, nor be listed still when the pool reuses it; nor
// may it come back aimed at, or the next tap of the hand would take it from wherever it stands.
void BoxRaycast::Hidden() {
  pickUp = false;
  isSelected = false;
  if (const auto delivery = DeliveryController::Instance()) delivery->ForgetBox(Object());
}

void BoxRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  SetOutlines(true, outlineGreenColor);
  if (isGarbage) {
    PopupForceNotification::Show(IdentifyObjects::Instance()->inSelectBroomState
                                     ? NotiScript::InteractGarbageUseBroom
                                     : NotiScript::InteractGarbage);
  } else {
    const BoxInforView contents = fillProductItem->GetProductInfor();
    PopupBoxProductInforView::Show(contents.name, contents.count, contents.shelfName);
    PopupForceNotification::Show(NotiScript::interactBox);
  }
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  // The second value is true only between two lessons: once move is done and while boxCarrier1 is
  // not.
  GamePlayEvent::ShowHandTutBtn.Raise(true, tutorial.move && !tutorial.boxCarrier1);
  isSelected = true;
}

void BoxRaycast::OnExit() {
  ItemRaycast::OnExit();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  if (const auto view = PopupBoxProductInforView::Instance()) view->HidePopUp();
  PopupForceNotification::Dismiss();
  isSelected = false;
}

void BoxRaycast::Selected(int k) {
  // The tap reaches every shown box, so each checks that it is aimed at, not yet taken and the one
  // whose id was sent.
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  // Taken while another is in hand, a box left the first hanging from the hand for good.
  if (!isSelected || pickUp || k != id || aim.boxInHand) return;
  PopupForceNotification::Dismiss();
  pickUp = true;
  // A copy that the fill and take-back callbacks keep up to date from here on; CheckEmpty reads it
  // when the box leaves the hand.
  isEmpty = fillProductItem->isBoxEmpty;
  DeliveryController::Instance()->ForgetBox(Object());
  GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(nullptr);
  AudioManager::Instance()->PlayOneShot("Pick_up");

  aim.boxInHand = Object();
  aim.boxContainInHand = fillProductItem->typeContain;
  PlayerValueManager& player = *PlayerValueManager::Instance();
  player.SetIsHoldBox(true);
  if (!isGarbage) player.TypeContainHold = fillProductItem->typeContain;
  UIControlStateManager::Instance()->ChangeState(UIControlState::selected_box);

  // Done before the flight starts: without a collider the box cannot bump into things on its way,
  // and the kinematic body does not fall out of the hand.
  ResetPhysics();
  SetOutlines(false, outlineGreenColor);
  FlyToHand();
  if (box && box->inStorage) {
    // Raised while inStorage is still set, so listeners see the box as a stored one. The flag is
    // cleared at once, and the save at the end of the flight therefore records it as out of the
    // rack.
    GamePlayEvent::GetBoxInWarehouse.Raise(*box);
    box->inStorage = false;
  }
}

void BoxRaycast::FlyToHand() {
  FlyIntoHand(Object(), *PlayerValueManager::Instance()->handPlayer).OnComplete(*this, [this] {
    if (box) box->SaveData();
  });
}

// Staff set pickUp too, and their boxes must not answer to the player's buttons.
bool BoxRaycast::IsInPlayersHand() const {
  return pickUp && IdentifyObjects::Instance()->boxInHand == Ref(Object());
}

void BoxRaycast::OpenOrCloseBox(bool open) {
  AudioManager::Instance()->PlayOneShot("Open_box");
  pickUp = open;
  SetOpen(open);
}

// A fruit box is open at all times: even SetOpen(false) passes true for it.
void BoxRaycast::SetOpen(bool open) { itemStatus->OpenBox(open || isBoxFruit); }

void BoxRaycast::ShowHighLight(bool highlighted) { itemStatus->IsHighlighted(highlighted); }

void BoxRaycast::Holding(bool pressed) {
  if (!pressed || isGarbage) {
    // Letting go of the button ends the filling. A garbage bag has nothing to put on a shelf, so a
    // press only brings it here too.
    StopFilling();
  } else if (!filling.IsRunning()) {
    // Started only when none is running, or repeated presses would fill at a multiple of the
    // speed.
    filling = StartRoutine(FillWhileHeld());
  }
}

Routine BoxRaycast::FillWhileHeld() {
  // The target is looked up anew on each pass, so the filling follows the aim from one compartment
  // to the next and ends when the aim leaves the shelves. Ten passes take 1.5 seconds.
  while (IdentifyObjects::Instance()->objectType == ObjectType::Shelf) {
    if (TargetAimedCompartment()) {
      LetPlayerMove(false);
      fillProductItem->Fill([this] { isEmpty = true; });
    }
    co_await Seconds(kSecondsPerUnit);
  }
  // Reached only when the loop ends by itself. A routine stopped from outside never gets here, so
  // StopFilling unlocks the player as well.
  LetPlayerMove(true);
}

void BoxRaycast::StopFilling() {
  filling.Stop();
  LetPlayerMove(true);
}

// Points fillProductItem at the aimed compartment, which has to happen before Fill or PutInBox.
// False, with the former target left alone, when no shelf is aimed at, the box is not in the
// player's hand or its lid is shut.
bool BoxRaycast::TargetAimedCompartment() {
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  if (aim.objectType != ObjectType::Shelf || !aim.targetTransform) return false;
  if (!IsInPlayersHand() || !itemStatus->OpenBox()) return false;
  fillProductItem->areaStorage = aim.targetTransform->Get<AreaStorage>();
  return true;
}

void BoxRaycast::PutInBox() {
  // A unit that comes back into the box makes it count as not empty again, so Release will not
  // report it as an empty one.
  if (TargetAimedCompartment()) fillProductItem->PutInBox([this] { isEmpty = false; });
}

void BoxRaycast::StaffGetBox(Ref<SceneObject> taken) {
  // Wakes those that rested on it.
  if (taken == Ref(Object()) || rigidbody->IsKinematic()) return;
  // Moving a body by a hair makes physics look at it again, so a sleeping box falls once its
  // support is gone. The taken box itself and kinematic ones, which do not fall, are left out
  // above.
  Object().SetPosition(Object().Position() + kUp * kNudge);
}

void BoxRaycast::Release() {
  // Closing also clears pickUp, so a second ThrowBox or PutDown stops at its first line.
  OpenOrCloseBox(false);
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  // It may still be on its way into the hand.
  tween::Kill(Object());
  Object().SetLocalScale(1);
  SetLoose();
  // An emptied box is reported only now that it has left the hand, whether it was thrown or put
  // down.
  CheckEmpty();
}

void BoxRaycast::SetLoose() {
  boxCollider->SetEnabled(true);
  rigidbody->SetKinematic(false);
  isSelected = false;
}

void BoxRaycast::ThrowBox() {
  if (!pickUp) return;
  AudioManager::Instance()->PlayOneShot("Throw_item");
  // On this layer it does not hit the player, and cannot be caught.
  Object().layer = layers::kInTransit;
  // Freed from the hand first, or the box would go on following the player in flight.
  Object().SetParent(nullptr);
  Release();
  // Has to follow Release, because a kinematic body does not react to an impulse.
  rigidbody->AddImpulse(Object().Forward() * ConfigExtension::GetConfigGameplay().forceThrow);
  IdentifyObjects::Instance()->boxInHand = nullptr;
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  // Until the flight is over the box is not listed as lying outside, so staff do not set off for
  // one in mid-air. After a second its place is saved and it can be tapped again.
  AfterReal(kFlightSeconds, [this] {
    if (box) box->SaveData();
    Object().layer = layers::kTappable;
    DeliveryController::Instance()->AddBoxOutSide(Object());
  });
}

void BoxRaycast::PutDown() {
  if (!pickUp) return;
  DeliveryController& delivery = *DeliveryController::Instance();
  Object().SetParent(delivery.boxParent);
  Release();
  // With no flight to wait for, the box is listed and saved at once, unlike after a throw.
  delivery.AddBoxOutSide(Object());
  if (box) box->SaveData();
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
}

// Ends the carrying without letting the box drop: the collider returns, but unlike Release this
// leaves the body as it is, so a kinematic box stays where it was set.
void BoxRaycast::CloseBox() {
  pickUp = false;
  boxCollider->SetEnabled(true);
  SetOpen(false);
}

void BoxRaycast::ResetPhysics() {
  rigidbody->SetKinematic();
  boxCollider->SetEnabled(false);
}

void BoxRaycast::ResetBox() {
  // Scale and layer are reset at once, as a box that comes from the pool may still have those of
  // its last use. Physics, lid and the empty flag follow at the end of the frame, when the
  // contents given to it in this frame can be read.
  Object().SetLocalScale(1);
  Object().layer = layers::kTappable;
  StartRoutine(WaitForEndOfFrame([this] {
    // Whoever spawned it may have handed it to the player already.
    if (pickUp) return;
    Get<ShelfMovement>()->ResetBox();
    SetLoose();
    isEmpty = fillProductItem->isBoxEmpty;
    SetOpen(false);
  }));
}

Vec3 BoxRaycast::CenterPoint() const { return boxCollider->WorldBounds().Center(); }

// Relies on isEmpty as set at pick-up and changed by the callbacks since; a box that still holds
// units is not reported.
void BoxRaycast::CheckEmpty() {
  if (isEmpty) DeliveryController::Instance()->AddBoxEmpty(Object());
}

}  // namespace dunholt
