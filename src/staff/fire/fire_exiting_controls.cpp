/*
 * Handles an extinguisher in the player's hands: the carrying state with its buttons, the state
 * that puts it down, and the ghost shown while it is moved. Putting down builds on the general
 * carried-object state and adds a shorter reach and the case of an extinguisher fresh from its
 * box. That case rests on spawnBox_: while it is set, a cancel undoes the unpacking instead of
 * returning the object to the hand.
 */
#include "staff/fire/fire_exiting_controls.h"

#include "customers/store/market_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "staff/fire/fire_exitinguisher_raycast.h"
#include "staff/spawm_object_manager.h"
#include "stock/boxes/box_funiture_raycast.h"
#include "stock/placement/game_item_display.h"
#include "stock/shelves/shelf.h"

namespace dunholt {

void UIControlFireExiting::OnEnter() {
  UIControlBase::OnEnter();
  IdentifyObjects& aim = *IdentifyObjects::Instance();
  if (!Carry(aim.targetTransform)) return;
  aim.inSelectBoxState = true;
  Show({BtnHand, BtnDropBox, BtnThrow});
  Hide({BtnPutInBox});
  OfferDrop();
  OfferThrow([this] { selectBox->Get<FireExitinguisherRaycast>()->ThrowBox(); });
}

void UiPutDownFireExiting::SetBoxSpawn(BoxFunitureRaycast& box) { spawnBox_ = box; }

// A hit beyond half the configured distance is passed on as no hit: with a maxDistance of 6, a
// surface 4 away is ignored.
Vec3 UiPutDownFireExiting::TargetFor(const std::optional<RayHit>& hit) {
  const float reach = ConfigExtension::GetConfigGameplay().maxDistance / 2;
  return UIPutDownCarried::TargetFor(hit && hit->distance <= reach ? hit : std::nullopt);
}

void UiPutDownFireExiting::Release(SceneObject& object) {
  // The box is deleted only now that the extinguisher is let go of. Emptying spawnBox_ also makes
  // a later cancel take the ordinary way.
  if (const auto box = std::exchange(spawnBox_, nullptr)) box->DeleteBox();
  object.Get<FireExitinguisherRaycast>()->PutDown();
}

void UiPutDownFireExiting::ReturnToHand(SceneObject& object) {
  UIPutDownCarried::ReturnToHand(object);
  object.Get<FireExitinguisherRaycast>()->SelectFireExiting();
  // The carry state takes it from the aim, which may have been on a shelf since: it would else
  // take that shelf into the hand.
  IdentifyObjects::Instance()->targetTransform = object;
}

void UiPutDownFireExiting::Cancel() {
  if (!spawnBox_) return UIPutDownCarried::Cancel();
  SceneObject& extinguisher = *objTransform;
  UIRotateObj::Cancel();
  Finish();
  Pool::Named(BaseShelf::kPool).Despawn(extinguisher);
  // Back in its box, this extinguisher no longer counts as owned.
  SpawmObjectManager::SetFireExitingAmount(SpawmObjectManager::FireExitingAmount() - 1);
  std::exchange(spawnBox_, nullptr)->On();
  PopupNotification::Show(NotiScript::itemReturnedBox);
}

void FireExitingMovement::OnStartMovement() {
  SetMoving(true);
  display->Off();
  shelfMirror->Get<ShelfRenderer>()->SetColorValid(isValid_);
}

// Ghost and real object exclude each other. Created comes here with false, so the real one shows
// from the start.
void FireExitingMovement::SetMoving(bool moving) {
  isMovement_ = moving;
  shelfMirror->SetActive(moving);
  shelfReal->SetActive(!moving);
  MarketManager::Instance()->CheckObstacle(moving, false);
}

void FireExitingMovement::ChangeStatusShelf(bool status) {
  if (!isMovement_) return;
  isValid_ = status;
  GamePlayEvent::ValidPosition.Raise(status);
}

}  // namespace dunholt
