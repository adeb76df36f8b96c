/*
 * Drives the seven-day dialog and keeps its day tabs and badges in step with the login day and the
 * saved set of unclaimed missions. A tap on an unselected tab raises ChangeDailyMission with its
 * day index, and TabTweenSevenDays answers by swapping the two looks of each day. Login days count
 * from 1 and day indexes from 0, so the code converts wherever the two meet.
 */
#include "monetisation/seven_day/popup_7day.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/countdown.h"
#include "monetisation/seven_day/event_clock.h"
#include "monetisation/seven_day/mission_list.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// Off at once rather than dismissed: a dialog that is still fading out is only revived, and its
// tabs would keep the locks of the old date.
void Reopen() {
  if (const Ref<Popup7day> popup = Popup7day::Instance()) popup->Off();
  Popup7day::Show();
}

}  // namespace

void Popup7day::Init() {
  Popup::Init();
  GamePlayEvent::SetCurrencyStateButton.Raise(false);
  _dailyMission->UpdateMissionInfor(SevenDayEvent::GetLoginDay() - 1);
  // Shown again while open, it would run a second countdown.
  StopRoutines();
  StartRoutine(EverySecond(
      [this] { _timeToNextDay->SetText(EventCountdownText(SevenDayEvent::RemainingTime())); }));
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

void Popup7day::ButtonClose() {
  GamePlayEvent::SetCurrencyStateButton.Raise(true);
  Dismiss();
  MaxAdsManager::Instance()->RequestInter();
}

void Popup7day::NextDayNow() {
  int& dayTest = DataManager::Instance()->UserPrefs().dayTest;
  if (dayTest < OneDayStat::kDays) ++dayTest;
  Reopen();
}

void Popup7day::CompleteMissionNow() {
  GameManager::Instance()->CompleteMissionNow();
  Reopen();
}

void MissionBadge::Shown() {
  Listen(GamePlayEvent::ShowDailyMissionNoti, &MissionBadge::CheckNoti);
  CheckNoti();
}

void MissionBadge::CheckNoti() {
  const int loginDay = SevenDayEvent::GetLoginDay();
  // A key holds its day index above the slot part, so the division recovers it. At login day 3 the
  // indexes 0 to 2 can light a badge. One without an _id compares the index with itself and so
  // accepts each of those days.
  iconNoti->SetActive(std::ranges::any_of(
      DataManager::Instance()->GameplayNotiPrefs().missionNotClaim, [&](int key) {
        const int dayIndex = key / GameManager::slotDailyMissionSave;
        return dayIndex < loginDay && dayIndex == _id.value_or(dayIndex);
      }));
}

void UIDailyTabBtn::Created() {
  _btn->onClick.Subscribe(*this, [this] {
    GameEvent::ChangeDailyMission.Raise(*_id);
    // Off only until the next CheckNoti, since the set of unclaimed missions is left as it is.
    iconNoti->Off();
  });
}

void UIDailyTabBtn::SetLockButton(int loginDay) {
  // The tab of index 2 stands for day 3: locked at login day 2, open from 3 on.
  const bool isLocked = loginDay < *_id + 1;
  _lockImg->SetActive(isLocked);
  _btn->SetInteractable(!isLocked);
}

void TabTweenSevenDays::Shown() {
  Listen(GameEvent::ChangeDailyMission, &TabTweenSevenDays::ChangeTab);
  const int loginDay = SevenDayEvent::GetLoginDay();
  for (const Ref<UIDailyTabBtn>& tab : selectTab) tab->SetLockButton(loginDay);
  ChangeTab(loginDay - 1);
}

void TabTweenSevenDays::ChangeTab(int dayIndex) {
  // An index outside the list selects nothing and leaves each day with its unselected look.
  for (int i = 0; i < std::ssize(selectTab); ++i) {
    selectedTab[i]->SetActive(i == dayIndex);
    selectTab[i]->SetActive(i != dayIndex);
  }
}

}  // namespace dunholt
