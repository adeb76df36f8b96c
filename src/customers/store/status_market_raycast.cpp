/*
 * Shows the store's state on a sign with two faces and lets the player change it there. A tap does
 * not touch the faces itself; they turn on the market event, whoever raised it. Tutorial progress
 * decides whether the sign and its arrow are shown.
 */
#include "customers/store/status_market_raycast.h"

#include "engine/render/mesh_renderer.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/day/store_hours.h"
#include "player/hud/notices.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kPointerDelay = 0.5f;

bool IsOpeningLesson() {
  // The lesson lasts from the setting of prices until the store has been opened.
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  return tutorial.setUpPrice && !tutorial.openStore;
}

}  // namespace

void StatusMarketRaycast::Created() {
  ItemRaycast::Created();
  highlightEffectOpen = open->GetOrAdd<Outline>();
  highlightEffectClosed = closed->GetOrAdd<Outline>();
  for (const auto& effect : {highlightEffectOpen, highlightEffectClosed}) {
    effect->onTop = effect->coversChildren = false;
    effect->width = outlineWidth;
  }
  SetFaceOutlines(false, outlineRedColor, outlineGreenColor);
  // Read from the save, as the event tells of later changes only.
  OpenOrCloseMarket(DataManager::Instance()->DayGameplayPrefs().open);
  CheckArrowStatus();
}

void StatusMarketRaycast::Shown() {
  Listen(GamePlayEvent::OpenOrCloseMarket, &StatusMarketRaycast::OpenOrCloseMarket);
  Listen(GameEvent::CompleteTut, &StatusMarketRaycast::CheckArrowStatus);
}

void StatusMarketRaycast::SetFaceOutlines(bool highlighted, Color ofOpen, Color ofClosed) {
  highlightEffectOpen->color = ofOpen;
  highlightEffectClosed->color = ofClosed;
  highlightEffectOpen->SetHighlighted(highlighted);
  highlightEffectClosed->SetHighlighted(highlighted);
}

void StatusMarketRaycast::OpenOrCloseMarket(bool x) {
  isOpen = x;
  // A second change within 0.3 seconds would otherwise start its turn from a slanted sign and
  // leave it slanted.
  tween::Kill(*status);
  status->SetLocalRotation(kNoRotation);
  tween::Spin(*status, {0, 180, 0}, kTurnSeconds);
  open->SetActive(isOpen);
  closed->SetActive(!isOpen);
}

// Runs at creation and again on each CompleteTut event; it needs the outlines, which Created
// therefore makes first.
void StatusMarketRaycast::CheckArrowStatus() {
  showHightlight = DataManager::Instance()->TutorialPrefs().setUpPrice;
  status->SetActive(showHightlight);
  arrow->SetActive(IsOpeningLesson());
  if (!IsOpeningLesson()) return;
  SetFaceOutlines(true, kTutorialOutline, kTutorialOutline);
  StartRoutine(DrawAttention());
}

Routine StatusMarketRaycast::DrawAttention() {
  co_await EndOfFrame();
  GamePlayEvent::RotateTarget.Raise(status, true);
  co_await Seconds(kPointerDelay);
  // Opened within the half second, the store would else keep the pointer on its sign for good.
  if (IsOpeningLesson()) GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(status);
}

void StatusMarketRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  GamePlayEvent::ShowHandTutBtn.Raise(true, IsOpeningLesson());
  // Replaces the tutorial colour as well: red on the open face, where a tap closes the store, and
  // green on the closed one.
  SetFaceOutlines(showHightlight, outlineRedColor, outlineGreenColor);
  PopupForceNotification::Show(isOpen ? NotiScript::tapToCloseStore : NotiScript::tapToOpenStore);
}

void StatusMarketRaycast::OnExit() {
  ItemRaycast::OnExit();
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  PopupForceNotification::Dismiss();
  SetFaceOutlines(false, outlineRedColor, outlineGreenColor);
}

void StatusMarketRaycast::Selected(int) {
  // The notice was worded for the state before the tap, so it goes first.
  PopupForceNotification::Dismiss();
  ToggleStore();
}

}  // namespace dunholt
