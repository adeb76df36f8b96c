/*
 * Turns aiming at a counter and tapping it into the player taking it, and switches between the two
 * cameras used there. Saved tutorial flags steer it: a tap counts only once openStore is set, and
 * intoCashRegister records that the lesson is done. Aiming replaces the tutorial outline with a
 * green one, and looking away runs CheckTut, which brings the first back while the lesson is due.
 */
#include "customers/checkout/cash_counter_raycast.h"

#include <utility>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/hud/notices.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr int kTookCounterStep = 10;

TutorialPrefs& Tutorial() { return DataManager::Instance()->TutorialPrefs(); }

}  // namespace

bool IsCounterLessonDue() { return Tutorial().openStore && !Tutorial().intoCashRegister; }

void CashCounterRaycast::Created() {
  ItemRaycast::Created();
  CheckTut();
}

void CashCounterRaycast::Shown() { Listen(GameEvent::CompleteTut, &CashCounterRaycast::CheckTut); }

void CashCounterRaycast::CheckTut() {
  if (IsCounterLessonDue()) SetOutlines(true, kTutorialOutline);
}

void CashCounterRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  SetOutlines(true, outlineGreenColor);
  GamePlayEvent::ShowHandTutBtn.Raise(true, IsCounterLessonDue());
  if (Get<CashRegister>()->cashierID == CashRegister::kNoCashier && Tutorial().openStore) {
    PopupForceNotification::Show(NotiScript::payment);
  }
}

void CashCounterRaycast::OnExit() {
  ItemRaycast::OnExit();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  PopupForceNotification::Dismiss();
  CheckTut();
}

void CashCounterRaycast::Selected(int /*k*/) {
  // The free hand refuses a tap before the first opening, which would else mark the counter taken
  // and its lesson done.
  if (!Tutorial().openStore) return;
  PopupForceNotification::Dismiss();
  SetOutlines(false, outlineGreenColor);
  Get<CashCounterManager>()->SetIsPlayerPayment(true);

  // The old value tells whether the lesson was done before. The flag is set before CompleteTut is
  // raised, so the CheckTut that listens finds no lesson due and does not outline the counter
  // again.
  if (std::exchange(Tutorial().intoCashRegister, true)) return;
  DataManager::Instance()->LogTut(kTookCounterStep);
  GamePlayEvent::RotateTarget.Raise(nullptr, false);
  GameEvent::CompleteTut.Raise();
}

void CameraInPayment::ActiveCamera(bool active) {
  // The window may change its shape between taking the counter and leaving it.
  const bool isIpad = GameManager::Instance()->isIpad;
  // With active false both go off, whichever shape the window has now.
  vCam->SetActive(active && !isIpad);
  vCam2->SetActive(active && isIpad);
}

}  // namespace dunholt
