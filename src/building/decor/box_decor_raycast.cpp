#include "building/decor/box_decor_raycast.h"

#include "building/decor/decor_popups.h"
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

void BoxDecorRaycast::Created() {
  ItemRaycast::Created();
  _box = Get<Box>();
  _boxCollider = Get<BoxCollider>();
  _rigidbody = Get<RigidBody>();
}

void BoxDecorRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  isSelected = true;
  PopupBoxDecorInforView::Show(_box->decorId);
}

void BoxDecorRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupBoxDecorInforView::Dismiss();
  isSelected = false;
}

void BoxDecorRaycast::Selected(int /*k*/) {
  PopupBoxDecorInforView::Dismiss();
  if (!isSelected || _pickUp) return;
  _pickUp = true;
  AudioManager::Instance()->PlayOneShot("Pick_up");
  IdentifyObjects::Instance()->boxInHand = Object();
  PlayerValueManager& player = *PlayerValueManager::Instance();
  player.SetIsHoldBox(true);
  UIControlStateManager::Instance()->ChangeState(UIControlState::selected_decor_box);
  _rigidbody->SetKinematic();
  _boxCollider->SetEnabled(false);
  SetOutlines(false, outlineGreenColor);
  FlyIntoHand(Object(), *player.handPlayer);
}

void BoxDecorRaycast::ThrowBox() {
  if (!_pickUp) return;
  AudioManager::Instance()->PlayOneShot("Throw_item");
  tween::Kill(Object());
  _rigidbody->SetKinematic(false);
  isSelected = _pickUp = false;
  _boxCollider->SetEnabled(true);
  Object().SetParent(nullptr);
  Object().SetLocalScale(1);
  _rigidbody->AddImpulse(Normalized(Object().Forward()) *
                         ConfigExtension::GetConfigGameplay().forceThrow);
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  IdentifyObjects::Instance()->boxInHand = nullptr;
  AfterReal(kSettleSeconds, [this] { _box->SaveData(); });
}

void BoxDecorRaycast::PutDown() {
  PlayerValueManager::Instance()->SetIsHoldBox(false);
  tween::Kill(Object());
  Object().SetLocalScale(1);
  _boxCollider->SetEnabled(true);
  _rigidbody->SetKinematic(false);
  isSelected = _pickUp = false;
  Object().SetParent(MarketManager::Instance()->Object());
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
}

void BoxDecorRaycast::DeleteBox() { _box->DeleteData(); }

void BoxDecorRaycast::ResetBox() { StartRoutine(SetUpSpawn()); }

Routine BoxDecorRaycast::SetUpSpawn() {
  Object().SetLocalScale(1);
  _pickUp = false;
  _rigidbody->SetKinematic(false);
  _boxCollider->SetEnabled(true);
  co_await EndOfFrame();
}

}  // namespace dunholt
