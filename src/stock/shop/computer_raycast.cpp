#include "stock/shop/computer_raycast.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "player/hud/notices.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "stock/placement/game_item_display.h"
#include "stock/placement/restored_spot.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shop/popup_shop.h"

namespace dunholt {
namespace {

constexpr const char* kPlaceStoredKey = "Start_computer";
constexpr float kTurnDelay = 0.7f;

bool CanBeUsed() { return GameManager::Instance()->CheckPayment1Complete(); }
bool HasOrdered() { return DataManager::Instance()->TutorialPrefs().order; }

bool InOrderLesson() {
  return DataManager::Instance()->TutorialPrefs().firstCheckoutPayment && !HasOrdered();
}

}  // namespace

void ComputerRaycast::Started() {
  CashRegisterContainerPrefs& place = DataManager::Instance()->CashRegisterContainerPrefs();
  // The key belongs to the device, so it can outlast the save that held the place.
  if (Preferences().Has(kPlaceStoredKey) && place.position != kZero) {
    const Vec3 authored = Object().Position();
    Object().SetPosition(place.position);
    Object().SetEuler(place.rotationEuler);
    StartRoutine(KeepOutOfTheWay(authored));
    return;
  }
  Preferences().SetInt(kPlaceStoredKey, 0);
  place.position = Object().Position();
  place.rotationEuler = Object().Euler();
}

// Its saved place was never judged, so one in a doorway or a fixture stood there for good. It is
// judged as soon as the store has come back, before the fixtures, so that it gives way to them.
Routine ComputerRaycast::KeepOutOfTheWay(Vec3 authored) {
  co_await Until(IsStoreLaidOut);
  ShelfMovement& movement = *Get<ShelfMovement>();
  if (movement.IsMoving() || StandsWhereItFits(movement)) co_return;
  SceneObject& object = Object();
  if (PutWhereItFits(movement, authored)) {
    Log::Warning("The saved computer stood in the way, and stands at {:.2f} {:.2f} now",
                 object.Position().x, object.Position().z);
  } else {
    Log::Warning("The saved computer fits nowhere, and stands where it first stood");
    object.SetPosition(authored);
  }
  CashRegisterContainerPrefs& place = DataManager::Instance()->CashRegisterContainerPrefs();
  place.position = object.Position();
  place.rotationEuler = object.Euler();
  GamePlayEvent::BuildNavMesh.Raise();
}

void ComputerRaycast::Shown() {
  StartRoutine(WaitForEndOfFrame([this] { CheckArrowTut(); }));
  Listen(GameEvent::CompleteTut, &ComputerRaycast::CheckArrowTut);
}

void ComputerRaycast::CheckArrowTut() {
  if (CanBeUsed() && !HasOrdered()) {
    // Drawn through what stands before it, the call would lie over the counter's screen.
    StyleVisibility(highlightEffect, OutlineVisibility::Normal);
    SetOutlines(true, kTutorialOutline);
  }
  arrowTut->SetActive(InOrderLesson());
  if (!InOrderLesson()) return;
  AfterReal(kTurnDelay, [this] { GamePlayEvent::RotateTarget.Raise(computerPos, true); });
}

void ComputerRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  SetOutlines(true, outlineGreenColor);
  if (CanBeUsed()) PopupForceNotification::Show(NotiScript::order);
  GamePlayEvent::ShowHandTutBtn.Raise(true, InOrderLesson());
}

void ComputerRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupForceNotification::Dismiss();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
}

void ComputerRaycast::Selected(int) {
  PopupForceNotification::Dismiss();
  if (!CanBeUsed()) return GamePlayEvent::ShowFastNoti.Raise(NotiScript::cannotUseComputer);
  PopupShop::Show(ShopType::Product);
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  if (!HasOrdered()) GameEvent::CompleteTut.Raise();
}

}  // namespace dunholt
