#include "stock/shop/computer_raycast.h"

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
    Object().SetPosition(place.position);
    Object().SetEuler(place.rotationEuler);
    return;
  }
  Preferences().SetInt(kPlaceStoredKey, 0);
  place.position = Object().Position();
  place.rotationEuler = Object().Euler();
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
