/*
 * Takes a carried object out of the hand, lets the player move it, and ends by putting it down or
 * giving it back. SetObjTransform detaches the object and starts the movement; PutDown saves and
 * releases it, while Cancel returns it to the hand and restores the carry state. The derived
 * classes decide how their kind of object is released and, where needed, how it lies in the hand.
 */
#include "player/placement/put_down_carried.h"

#include "building/decor/box_decor_raycast.h"
#include "engine/physics/collider.h"
#include "framework/utils/transform_extension.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "staff/litter/broom.h"
#include "stock/boxes/box_popups.h"
#include "stock/boxes/box_raycast.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {

void UIPutDownCarried::Created() {
  UIRotateObj::Created();
  followMask = ConfigExtension::GetConfigGameplay().layerMaskMoveBox;
  SetStatusForSellButton(false);
}

void UIPutDownCarried::Shown() {
  UIRotateObj::Shown();
  PopupBoxProductView::Dismiss();
}

void UIPutDownCarried::SetObjTransform(SceneObject& object) {
  // It may still be flying into the hand.
  tween::Kill(object);
  UIRotateObj::SetObjTransform(object);
  StartMovement(canOutMarketPlace_);
  height = shelfMovement->height;
  object.SetParent(nullptr);
  // Without a parent, local values are world values, so resetting the position too would send the
  // object to the origin of the scene.
  ResetLocal(object, /*position=*/false);
  objRotationTarget = kZero;
}

void UIPutDownCarried::PutDown() {
  UIRotateObj::PutDown();
  SaveObject();
  // Taken before Off, so that Release has its object whatever closing does to objTransform.
  SceneObject& object = *objTransform;
  Off();
  // Cleared before Release, so the hand already counts as empty when the object's own PutDown
  // runs.
  IdentifyObjects::Instance()->boxInHand = nullptr;
  Release(object);
  shelfMovement->OnEndMovement();
}

void UIPutDownCarried::Cancel() {
  UIRotateObj::Cancel();
  shelfMovement->OnEndMovement();
  // The end of the movement switched its collider on: in the hand it would catch every aim.
  if (shelfMovement->collider) shelfMovement->collider->SetEnabled(false);
  ReturnToHand(*objTransform);
  Off();
  // The state changes last, because the object must be back in the hand and, for a broom,
  // ReturnToHand must have set the aim's target.
  UIControlStateManager::Instance()->ChangeState(carryState_);
}

void UIPutDownCarried::ReturnToHand(SceneObject& object) {
  object.SetParent(PlayerValueManager::Instance()->handPlayer);
  ResetLocal(object);
}

void UIPutdownBox::Shown() {
  UIPutDownCarried::Shown();
  IdentifyObjects::Instance()->selectObject = true;
}

void UIPutdownBox::Hidden() {
  UIPutDownCarried::Hidden();
  // The aim may already be gone when this is hidden, for example while a scene closes.
  if (const Ref<IdentifyObjects> aim = IdentifyObjects::Instance()) aim->selectObject = false;
}

void UIPutdownBox::Release(SceneObject& object) { object.GetInParents<BoxRaycast>()->PutDown(); }

void UIPutDownBroom::Release(SceneObject& object) { object.Get<BroomRaycast>()->PutDown(); }

void UIPutDownBroom::ReturnToHand(SceneObject& object) {
  object.SetParent(PlayerValueManager::Instance()->handPlayerBroom);
  object.SetLocalPosition(kZero);
  object.SetLocalEuler(BroomRaycast::kEulerInHand);
  // The carry state takes its broom from the aim, which may have been on litter since.
  IdentifyObjects::Instance()->targetTransform = object;
}

void UIPutDownBoxDecor::Release(SceneObject& object) {
  object.GetInParents<BoxDecorRaycast>()->PutDown();
}

void UIPutDownBoxHouseFurniture::Release(SceneObject& object) {
  object.GetInParents<BoxHouseFurnitureRaycast>()->PutDown();
}

void UIPutDownBoxHouseFurniture::ReturnToHand(SceneObject& object) {
  UIPutDownCarried::ReturnToHand(object);
  // Must follow the base call, which resets the position as well.
  object.SetLocalPosition(BoxHouseFurnitureRaycast::kInHand);
}

}  // namespace dunholt
