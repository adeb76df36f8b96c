// The store's day: its clock runs from the first opening until 21:00, open or closed, and the day
// is over when the last customer has left after that.
#include "customers/checkout/btn_leave_checkout.h"
#include "customers/npc/npc_manager.h"
#include "engine/motion/tween_clip.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "player/day/day_summary.h"
#include "player/day/day_widgets.h"
#include "player/day/store_hours.h"
#include "player/hud/notices.h"
#include "player/hud/popup_game_play.h"
#include "player/tutorial/tutorial_ui.h"
#include "shell/analytics/log_event.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

// Twenty game minutes pass in each real second when `testTime` is set.
constexpr float kTestTickSeconds = 0.05f;
constexpr float kNewDayNumberDelay = 1;

DayGameplayPrefs& Today() { return DataManager::Instance()->DayGameplayPrefs(); }

}  // namespace

void PopupGamePlay::ShowDay() { day->SetParameter("day", std::to_string(Today().day)); }

void PopupGamePlay::ConvertTimeFormat(int ticks) { timeInGame->UpdateTimeText(ticks, timeStart); }

void PopupGamePlay::ResumeDay() {
  DayGameplayPrefs& today = Today();
  // Must be set before the time is first shown, because ConvertTimeFormat passes it on with the
  // ticks.
  timeStart = today.timeStart;
  ConvertTimeFormat(today.timeInGameplay);
  btnNextDay->onClick.Subscribe(*this, &PopupGamePlay::NextDay);
  if (!today.isEndDay) ShowDayEnd(DayEnd::NotYet);

  // The store can also be opened, and the day run out, while the player is upstairs, where nothing
  // starts this clock: the day would never reach its end.
  if (today.open || today.isEndDay) today.isStartDay = true;
  // A day that had already ended also goes through the clock: its saved time is the last tick, so
  // the loop leaves at once and the end-of-day notices are shown again.
  if (today.isStartDay) StartRoutine(RunClock());
}

void PopupGamePlay::OpenCloseStore(bool open) {
  // The exchange returns the old value while setting the flag, so only the day's first call starts
  // the clock. Closing and reopening the store never starts a second one.
  if (!std::exchange(Today().isStartDay, true)) {
    // The day's start is logged only while the clock still stands at 0.
    if (Today().timeInGameplay == 0) {
      LogEvent(event_analytics::start_date,
               {{parameter_name::amount_dola, DataManager::Instance()->UserPrefs().money}});
    }
    StartRoutine(RunClock());
  }
  Today().open = open;
  if (open) PopupNotification::Show(NotiScript::customerComingToBuy);
}

Routine PopupGamePlay::RunClock() {
  Pulse tick(testTime ? kTestTickSeconds
                      : ConfigExtension::GetConfigGameplay().SecondsPerGameMinute());
  // Starts from the saved tick, so a resumed day goes on where it stopped. The first pass shows
  // its time without waiting.
  for (int timeInGameplay = Today().timeInGameplay;; ++timeInGameplay) {
    ConvertTimeFormat(timeInGameplay);
    // Saved before the event is raised, so that a listener reading the day's time finds the new
    // tick.
    Today().timeInGameplay = timeInGameplay;
    GamePlayEvent::UpdateSkyAndLight.Raise();
    // Checked after the tick is shown and saved, so the closing time itself is displayed and kept.
    if (timeInGameplay >= kTicksPerDay) break;
    co_await tick.Next();
  }

  // Set before the customers are looked at: from here on EndDayMarket no longer returns early and
  // can close the day when the store empties.
  Today().isEndDay = true;
  if (const auto spawner = NpcManager::Instance()) spawner->StopGenNpc();
  HideTutorial();
  if (IsStoreEmptyOfCustomers()) {
    CloseForTheDay();
  } else {
    ShowDayEnd(DayEnd::CustomersInside);
  }
}

void PopupGamePlay::EndDayMarket() {
  // Before closing time an empty store means nothing, and the day goes on.
  if (!Today().isEndDay) return;
  if (IsStoreEmptyOfCustomers()) {
    CloseForTheDay();
    DataManager::Instance()->LogSevenDay();
  } else {
    ShowDayEnd(DayEnd::CustomersInside);
  }
  HideTutorial();
}

void PopupGamePlay::CloseForTheDay() {
  // The saved flag changes first, so whoever hears the event already finds the store closed.
  Today().open = false;
  GamePlayEvent::OpenOrCloseMarket.Raise(false);
  ShowDayEnd(DayEnd::Over);
}

// Each notice plays its entrance when it is shown.
void PopupGamePlay::ShowDayEnd(DayEnd state) {
  const bool over = state == DayEnd::Over;
  notiNotEndday->SetActive(state == DayEnd::CustomersInside);
  notiEndday->SetActive(over);
  btnNextDay->SetActive(over);
  // There may be no checkout button, and the notices above must be set without it.
  if (!btnCheckout) return;
  if (!over) return btnCheckout->StopScaleAnim();
  if (btnCheckout->IsShown()) btnCheckout->PlayScaleAnim();
}

void PopupGamePlay::NextDay() {
  DayGameplayPrefs& today = Today();
  // With `isStartDay` cleared, the next opening starts a new clock, and with the time at 0 it is
  // logged as a new day.
  today.isStartDay = today.isEndDay = false;
  today.timeInGameplay = today.cntLifting = 0;
  // Must precede CheckShowBtnTip, which compares the saved day with that of the last tip: only the
  // raised number brings the button back.
  ++today.day;

  SetStateTut();
  CheckShowBtnTip();
  tutorialUI->CheckTutStatus();
  // The number is read when the delay ends, one second on, so the old day stays on the HUD until
  // then.
  AfterReal(kNewDayNumberDelay, [this] { ShowDay(); });
  GamePlayEvent::UpdateSkyAndLight.Raise();
  PopupDaySummary::Show();
  ShowDayEnd(DayEnd::NotYet);
}

}  // namespace dunholt
