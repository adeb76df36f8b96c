// How GameManager keeps the progress of the seven-day missions. Those of all days count from the
// first start and go on past their targets. The table is what is walked, so a saved record that it
// no longer knows stays as it is: judged by another mission's target, it could light a badge that
// no row can clear.
#include "framework/events/game_play_event.h"
#include "monetisation/seven_day/event_clock.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

struct TrackedMission {
  const Mission& stat;
  int key;
  MissionPrefs& record;
};

// The missions of the days 1 to `lastDay`; a record that is missing is made.
std::vector<TrackedMission> MissionsUpTo(int lastDay) {
  auto& records = DataManager::Instance()->SevenDayPrefs().missionPrefs;
  std::vector<TrackedMission> missions;
  for (const OneDayStat& day : ProductContainer::Shipped().sevenDaysStat) {
    if (day.day > lastDay) break;
    for (const Mission& stat : day.dailyMisison) {
      const int key = GameManager::MissionKey(day.day, stat.id);
      missions.push_back({stat, key, records[key]});
    }
  }
  return missions;
}

std::set<int>& Claimable() { return DataManager::Instance()->GameplayNotiPrefs().missionNotClaim; }

void SetProgress(const TrackedMission& mission, float progress) {
  mission.record.currentProcess = progress;
  if (progress < mission.stat.target || mission.record.claimed) return;
  Claimable().insert(mission.key);
  GamePlayEvent::ShowDailyMissionNoti.Raise();
}

}  // namespace

void GameManager::LoadKeyMissionData() { MissionsUpTo(OneDayStat::kDays); }

void GameManager::UpdateNewDayLogin() {
  for (const TrackedMission& mission : MissionsUpTo(SevenDayEvent::GetLoginDay())) {
    if (mission.stat.id != MissionId::kLogin || mission.record.currentProcess != 0) continue;
    mission.record.currentProcess = 1;
    Claimable().insert(mission.key);
  }
  CheckShowNotiMission();
}

void GameManager::UpdateMissionProcess(int id, int value) {
  for (const TrackedMission& mission : MissionsUpTo(OneDayStat::kDays)) {
    if (mission.stat.id != id) continue;
    const bool adds = mission.stat.processType == MissionProcessType::AddValue;
    SetProgress(mission, adds ? mission.record.currentProcess + value : value);
  }
}

void GameManager::CheckShowNotiMission() { GamePlayEvent::ShowDailyMissionNoti.Raise(); }

void GameManager::RemoveMissionClaimed(int key) {
  Claimable().erase(key);
  CheckShowNotiMission();
}

void GameManager::CompleteMissionNow() {
  for (const TrackedMission& mission : MissionsUpTo(SevenDayEvent::GetLoginDay())) {
    SetProgress(mission, mission.stat.target);
  }
}

}  // namespace dunholt
