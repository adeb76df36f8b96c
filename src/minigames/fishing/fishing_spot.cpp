/*
 * Answers what the player walks into or aims at on the pier with popups, outlines and the start of
 * fishing. For a rod, the saved unlock flag decides the outline's colour, the hint's text and
 * whether selecting it starts anything. An owned rod is handed to FishingManager first, and then
 * the control and UI states switch to fishing. The rod hint fades in and out through tweens that
 * must be stopped before new ones start, while the guide counts its pages from 1.
 */
#include "minigames/fishing/fishing_spot.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/layers.h"
#include "framework/popups/popup_manager.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_rod.h"
#include "player/control/game_controller_manager.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/noti_script.h"
#include "player/hud/notices.h"
#include "player/tutorial/tutorial_pointers.h"
#include "shell/analytics/log_event.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt {
namespace {

constexpr int kEnteredPierStep = 23;
constexpr float kHintFadeIn = 0.5f;
constexpr float kHintFadeOut = 0.2f;

}  // namespace

void FishingAreaTrigger::TriggerEntered(Collider& other) {
  // The saved flag lets the guide open once: other colliders and later visits stop here.
  if (other.Object().tag != tags::kPlayer || SavedFishing().showFishingTut) return;
  PopupTutorialFishing::Show();
  SavedFishing().showFishingTut = true;
  TutorialLineManager::Instance()->CheckEnableLine(false, nullptr);
  LogEvent(event_analytics::fishing_tutorial);
  DataManager::Instance()->LogTut(kEnteredPierStep);
  GameEvent::CompleteTut.Raise();
}

void NoticeBoardUnlockFishing::Started() {
  const int level = ConfigExtension::GetConfigGameplay().levelShowFishingFeature;
  unlockLvParam->SetParameter("NUMBER", std::to_string(level));
}

bool FishingRodRaycast::IsOwned() const {
  return SavedFishing().fishingRodUnlock.at(fishingRod->id);
}

void FishingRodRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  SetOutlines(true, IsOwned() ? outlineGreenColor : outlineRedColor);
  PopupFishingRodStateView::Show(fishingRod->id);
}

void FishingRodRaycast::OnExit() {
  ItemRaycast::OnExit();
  SetOutlines(false, outlineGreenColor);
  if (const auto hint = PopupFishingRodStateView::Instance()) hint->HidePopUp();
}

void FishingRodRaycast::Selected(int) {
  // An unowned rod ends here with a notice, before the manager or the control states are touched.
  if (!IsOwned()) return GamePlayEvent::ShowFastNoti.Raise(NotiScript::unlockFishingRodToUse);
  FishingManager::Instance()->SetFishingRod(*fishingRod);
  GameControllerManager::Instance()->ChangeState(ControlStateName::Fishing);
  UIControlStateManager::Instance()->ChangeState(UIControlState::fishing);
  SetOutlines(false, outlineGreenColor);
  LogEvent(event_analytics::fishing_start);
}

void FishingShopRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  PopupForceNotification::Show(NotiScript::goToFishingShopToBuyFishingRodAndBait);
}

void FishingShopRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupForceNotification::Dismiss();
}

void FishingShopRaycast::EnableBoxCol(bool enable) { boxRayCast->SetEnabled(enable); }

void PopupFishingRodStateView::Show(int fishingRodId) {
  // Init looks the rod up by this id, so it is stored before the popup is shown.
  Prepare().id = fishingRodId;
  Popup::Show();
}

void PopupFishingRodStateView::Init() {
  // Else the fade-out of the last rod's hint, when it ends, would hide this one.
  StopAnimating();
  BasePopup::Init();
  // The id serves as the position in the container, so a rod must stand at the index that equals
  // its id; otherwise the hint would describe a different rod from the one aimed at.
  const FishingRodStat& stat =
      FishingManager::Instance()->fishingContainer.fishingRodContainer.at(id);
  const bool isOwned = SavedFishing().fishingRodUnlock.at(stat.id);
  fishingRodNameText->SetTerm(kFishingTerms + stat.fishingRodName, stat.fishingRodName);
  fishingRodImg->SetSprite(stat.icon);
  startFishingText->SetActive(isOwned);
  lockFishingRodText->SetActive(!isOwned);
  tween::Fade(*bgNoti, 1, kHintFadeIn);
}

void PopupFishingRodStateView::HidePopUp() {
  StopAnimating();
  tween::Scale(bgNoti->Object(), kZero, kHintFadeOut);
  tween::Fade(*bgNoti, 0, kHintFadeOut).OnComplete(*this, [this] { Off(); });
}

void PopupFishingRodStateView::LateFrame() {
  SceneObject& layer = *bgNoti->Object().Parent();
  const bool underDialog = PopupManager::Instance()->OpenDialogCard().has_value();
  // Equal values mean that the layer is in the wrong state: active under a dialog, or inactive
  // without one. SetActive is thus called on a change alone.
  if (layer.IsActiveSelf() == underDialog) layer.SetActive(!underDialog);
}

// The fade runs on the canvas group and the scaling on its object, so both need a kill.
void PopupFishingRodStateView::StopAnimating() {
  tween::Kill(*bgNoti);
  tween::Kill(bgNoti->Object());
}

void PopupTutorialFishing::Init() {
  BasePopup::Init();
  closeButton->Off();
  ShowPage(1);
}

void PopupTutorialFishing::NextTutStep() {
  if (currentTutIndex == PageCount()) return;
  ShowPage(currentTutIndex + 1);
  // Once on, the button stays on when the player pages back, until Init turns it off again.
  if (currentTutIndex == PageCount()) closeButton->On();
}

void PopupTutorialFishing::PreTutStep() {
  if (currentTutIndex > 1) ShowPage(currentTutIndex - 1);
}

void PopupTutorialFishing::ShowPage(int number) {
  currentTutIndex = number;
  // Children count from 0 and pages from 1, so page 2 shows child 1.
  for (int i = 0; i < PageCount(); ++i) tutStepContent->Child(i).SetActive(i + 1 == number);
  tutStepTxt->SetText(fmt::format("{}/{}", number, PageCount()));
  nextTutStepBtn->SetInteractable(number < PageCount());
  preTutStepBtn->SetInteractable(number > 1);
}

}  // namespace dunholt
