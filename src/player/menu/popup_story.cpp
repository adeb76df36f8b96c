/*
 * Turns the pages of the story: OnTap enables the button after a short delay, NextStory disables
 * it and moves on, and Finish records the step and brings the HUD.
 */
#include "player/menu/popup_story.h"

#include "engine/motion/tween_clip.h"
#include "engine/ui/controls.h"
#include "player/hud/popup_game_play.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/delivery/delivery_controller.h"

namespace dunholt {
namespace {

constexpr float kTapDelay = 0.1f;
constexpr float kHudDelay = 1;
constexpr int kStorySeenStep = 2;

}  // namespace

void PopupStory::Init() {
  BasePopup::Init();
  currentStory = 0;
  // Needs at least one page.
  storylist.front()->On();
  tapBtn->SetInteractable(false);
}

void PopupStory::OnTap() {
  AfterReal(kTapDelay, [this] { tapBtn->SetInteractable(true); });
}

void PopupStory::NextStory() {
  tapBtn->SetInteractable(false);
  // With three pages the third call makes currentStory 3 and finishes, so at() below stays within
  // the list.
  if (++currentStory == storylist.size()) return Finish();
  storylist.at(currentStory - 1)->Off();
  storylist.at(currentStory)->On();
  closeBtnAnim->Restart();
}

void PopupStory::Finish() {
  Dismiss();
  DataManager& data = *DataManager::Instance();
  data.LogTut(kStorySeenStep);
  data.TutorialPrefs().showStory = true;
  DeliveryController::Instance()->SpawnProductBox();
  AfterReal(kHudDelay, [] { PopupGamePlay::Show(); });
}

}  // namespace dunholt
