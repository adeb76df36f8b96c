/*
 * Runs the rating dialog from the earlier stars to the thanks. Opening it notes the time, counts
 * the showing and restores the saved rating, and each tap on a star redraws the row through Rate.
 * Submit saves the rating before it dismisses the dialog.
 */
#include "shell/feedback/popup_rate_game.h"

#include "customers/checkout/popup_tip_reward.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "shell/analytics/log_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr int kBestRating = 5;
// The level-up to this level leaves introducing the tip jar to this dialog.
constexpr int kTipLevel = 6;
constexpr float kTipDelay = 0.4f;

}  // namespace

void PopupRateGame::Init() {
  BasePopup::Init();
  UserPrefs& user = DataManager::Instance()->UserPrefs();
  user.SetLastShowPopupRate(Clock::UtcNow());
  ++user.rateApear;
  Rate(user.starRate);
}

void PopupRateGame::Rate(int star) {
  currentStarRate = star;
  // Zero stars means no rating yet, so nothing can be submitted.
  submitBtn->SetInteractable(star > 0);
  inputField->SetActive(star != std::ssize(listStarButton));
  for (int k = 0; k < std::ssize(listStarButton); ++k) listStarButton[k]->SetActive(k < star);
}

void PopupRateGame::Submit() {
  DataManager::Instance()->UserPrefs().starRate = currentStarRate;
  // With rate_all set, any rating opens the store page; otherwise only five stars do.
  if (RemoteConfigManager::Instance()->rate_all || currentStarRate == kBestRating) {
    Application::OpenStorePage();
  }
  // The wait lets this dialog's outro end first.
  AfterReal(outroDuration, PopupThankyou::Show);
  LogEvent(event_analytics::rate_app, {{parameter_name::rate_star, currentStarRate}});
  Dismiss();
}

void PopupRateGame::Hide() {
  BasePopup::Hide();
  if (DataManager::Instance()->UserPrefs().level != kTipLevel) return;
  AfterReal(kTipDelay, [] { PopupTipReward::Show(); });
}

}  // namespace dunholt
