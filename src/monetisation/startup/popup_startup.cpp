#include "monetisation/startup/popup_startup.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/countdown.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

StartupPrefs& Saved() { return DataManager::Instance()->StartupPrefs(); }
int EventDays() { return ConfigExtension::GetConfigGameplay().startupTimSpan; }

}  // namespace

bool PopupStartup::CheckShowButton() {
  return (Clock::UtcNow().Date() - Saved().FirstTimeShow().Date()).Days() < EventDays();
}

TimeSpan PopupStartup::RemainingTime() {
  return Saved().FirstTimeShow().AddDays(EventDays()) - Clock::UtcNow();
}

void PopupStartup::Init() {
  Popup::Init();
  GamePlayEvent::SetCurrencyStateButton.Raise(false);
  if (Saved().currentProcess == 0) {
    Saved().currentProcess = 1;
    Saved().SetFirstTimeShow(Clock::UtcNow());
  }
  // Shown again while open, it would run a second countdown.
  StopRoutines();
  StartRoutine(EverySecond([this] { _timeToEnd->SetText(EventCountdownText(RemainingTime())); }));
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

void PopupStartup::ButtonClose() {
  Dismiss();
  GamePlayEvent::SetCurrencyStateButton.Raise(true);
  MaxAdsManager::Instance()->RequestInter();
}

void BtnStartup::Created() { btn->onClick.Subscribe(*this, PopupStartup::Show); }

// Whenever it is shown: started once, a button that the HUD shows again would keep a frozen time
// and the badge of a road that may have been finished meanwhile.
void BtnStartup::Shown() {
  Listen(GameEvent::ClaimStartup, [this] { StartRoutine(CheckComplete()); });
  StartRoutine(EverySecond([this] { Tick(); }));
  StartRoutine(CheckComplete());
}

void BtnStartup::Tick() {
  timeRemain->SetText(EventCountdownText(PopupStartup::RemainingTime()));
  noti->SetActive(Saved().currentProcess % PopupStartup::kRowsPerPack != 0);
}

// A road that was finished in an earlier run begins again.
Routine BtnStartup::CheckComplete() {
  co_await EndOfFrame();
  const bool isFirstCheck = std::exchange(firstTime, false);
  if (Saved().currentProcess != PopupStartup::kComplete) co_return;
  if (isFirstCheck) {
    Saved().currentProcess = 0;
  } else {
    Off();
  }
}

}  // namespace dunholt
