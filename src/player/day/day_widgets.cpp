/*
 * Writes the clock's three texts on each call, keeps a state text in step with the store, and
 * shows or blinks a hint hand once its button is shown.
 */
#include "player/day/day_widgets.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "framework/events/game_play_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr int kNoon = 12;
// From here on only the hours are shown.
constexpr int kLateMinute = 22 * 60;

}  // namespace

void TimeInGame::UpdateTimeText(int timePlay, int timeStart) {
  const int minute = timePlay + timeStart;
  timeTextHour->SetText(fmt::format("{:02}", minute / 60));
  // With timeStart 480 and timePlay 845 the minute is 1325, past the limit of 1320, so 22:05 is
  // shown as 22:00.
  timeTextMinute->SetText(fmt::format("{:02}", minute < kLateMinute ? minute % 60 : 0));
  // With the hours in 00-23 the suffix names no wrong time, so 12:30 may read AM.
  timeTextStates->SetText(minute / 60 > kNoon ? "PM" : "AM");
  timeShown.Raise(minute);
}

void StoreStateText::Shown() {
  // The event only reports a change, so the first text comes from the saved flag.
  Describe(DataManager::Instance()->DayGameplayPrefs().open);
  Listen(GamePlayEvent::OpenOrCloseMarket, &StoreStateText::Describe);
}

void StoreStateText::Describe(bool open) {
  GetInChildren<Text>()->SetTerm(open ? openTerm_ : closedTerm_);
}

void BtnNextDay::Shown() {
  const bool isFirstDay = DataManager::Instance()->DayGameplayPrefs().day == 1;
  handTut->SetActive(isFirstDay);
  if (!isFirstDay) StartRoutine(Blink());
}

Routine BtnNextDay::Blink() {
  while (true) {
    // The wait comes first: by default 6 seconds without the hand, then 3 with it.
    co_await Seconds(timeDelayShowHand);
    handTut->On();
    co_await Seconds(timeShowHand);
    handTut->Off();
  }
}

}  // namespace dunholt
