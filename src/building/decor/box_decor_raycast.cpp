/*
 * Moves a box with one piece in it between the floor and the player's hand. Aiming sets
 * isSelected, which lets Selected take the box, and _pickUp then marks it as held until ThrowBox
 * or PutDown lets go. Taking and letting go change the box's body, collider and scale together
 * with the player's hold flag and control state, so these must stay in step. The two subclasses
 * supply the card, the carry state and the place in the hand.
 */
#include "building/decor/box_decor_raycast.h"

#include "building/decor/decor_popups.h"
#include "building/furniture/furniture_popups.h"
#include "customers/store/market_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/waiting.h"
#include "player/aim/identify_objects.h"
#include "player/hands/carry_states.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "stock/boxes/box.h"

namespace dunholt {

void PieceBoxRaycast::Created() {
  ItemRaycast::Created();
  _box = Get<Box>();
  _boxCollider = Get<BoxCollider>();
  _rigidbody = Get<RigidBody>();
}

void PieceBoxRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  isSelected = true;
  ShowInfo();
}

void PieceBoxRaycast::OnExit() {
  ItemRaycast::OnExit();
  HideInfo();
  isSelected = false;
}

// The card closes even when the tap takes nothing. A box already held is not taken twice.
void PieceBoxRaycast::Selected(int /*k*/) {
  HideInfo();
  if (!isSelected || _pickUp) return;
  _pickUp = true;
  AudioManager::Instance()->PlayOneShot("Pick_up");
  IdentifyObjects::Instance()->boxInHand = Object();
  PlayerValueManager& player = *PlayerValueManager::Instance();
  player.SetIsHoldBox(true);
  UIControlStateManager::Instance()->ChangeState(CarryState());
  // While it is carried, physics must neither move the box nor let it bump into things; ThrowBox
  // and PutDown undo both.
  _rigidbody->SetKinematic();
  _boxCollider->SetEnabled(false);
  SetOutlines(false, outlineGreenColor);
  FlyIntoHand(Object(), *player.handPlayer, kNoRotation, InHand());
}

void PieceBoxRaycast::ThrowBox() {
  if (!_pickUp) return;
  AudioManager::Instance()->PlayOneShot("Throw_item");
  // It may still be on its way into the hand, and that move would drag it after the throw.
  tween::Kill(Object());
  // The body has to be dynamic again before the impulse below can move it.
  _rigidbody->SetKinematic(false);
  isSelected = _pickUp = false;
  _boxCollider->SetEnabled(true);
  Object().SetParent(nullptr);
  Object().SetLocalScale(1);
  // The direction is normalised, so forceThrow alone sets the strength.
  _rigidbody->AddImpulse(Normalized(Object().Forward()) *
                         ConfigExtension::GetConfigGameplay().forceThrow);
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  IdentifyObjects::Instance()->boxInHand = nullptr;
  // Saved late so that the record holds where the box came to rest, not the hand it left.
  AfterReal(kSettleSeconds, [this] { _box->SaveData(); });
}

// Call it only for the box in the hand: the player's state is reset without a look at _pickUp. The
// box keeps its position and gets no impulse.
void PieceBoxRaycast::PutDown() {
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  // Put down while still flying into the hand, it would be pulled off its place and left shrunk.
  tween::Kill(Object());
  Object().SetLocalScale(1);
  _boxCollider->SetEnabled(true);
  _rigidbody->SetKinematic(false);
  isSelected = _pickUp = false;
  Object().SetParent(MarketManager::Instance()->Object());
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
}

void PieceBoxRaycast::DeleteBox() { _box->DeleteData(); }

void PieceBoxRaycast::ResetBox() { StartRoutine(SetUpSpawn()); }

// Undoes what Selected does to the body, collider and scale. It leaves isSelected alone, so an
// earlier PickOnSpawn still counts.
Routine PieceBoxRaycast::SetUpSpawn() {
  Object().SetLocalScale(1);
  _pickUp = false;
  _rigidbody->SetKinematic(false);
  _boxCollider->SetEnabled(true);
  if (SetsUpForAFrame()) {
    co_await NextFrame();
  } else {
    co_await EndOfFrame();
  }
}

// The box keeps either kind of id in decorId; the subclass's ShowInfo decides which card reads it.
int PieceBoxRaycast::PieceId() const { return _box->decorId; }

void BoxDecorRaycast::ShowInfo() { PopupBoxDecorInforView::Show(PieceId()); }

void BoxDecorRaycast::HideInfo() { PopupBoxDecorInforView::Dismiss(); }

void BoxHouseFurnitureRaycast::ShowInfo() { PopupBoxHouseFurnitureView::Show(PieceId()); }

void BoxHouseFurnitureRaycast::HideInfo() { PopupBoxHouseFurnitureView::Dismiss(); }

}  // namespace dunholt
