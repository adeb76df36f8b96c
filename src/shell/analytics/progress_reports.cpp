// The analytics reports that DataManager makes from the save.
#include "engine/core/strings.h"
#include "shell/analytics/log_event.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// Missions go out one at a time with this gap; four of them take 4 × 0.15 = 0.6 seconds before the
// experience event follows.
constexpr float kSecondsBetweenMissionReports = 0.15f;

void ReportMission(const Mission& mission, float progress, int dayIndex, int calendarDay) {
  // Calls the service directly because these keys are not in parameter_name. Progress is one text:
  // 2.5 of a target of 5 is sent as "2.5/5".
  AnalyticsService::Instance().LogEvent(
      EnumName(event_analytics::seven_day_mission),
      {{"date_real_time", dayIndex},
       {"date_real_time_update", calendarDay},
       {"mission_name", mission.des},
       {"progress_mission", fmt::format("{}/{}", ShortestText(progress), mission.target)}});
}

void ReportEventExperience(int experience, int dayIndex, int calendarDay) {
  AnalyticsService::Instance().LogEvent("progress_mission",
                                        {{"date_real_time", dayIndex},
                                         {"progress_over", experience},
                                         {"date_real_time_update", calendarDay}});
}

}  // namespace

void DataManager::LogTut() {
  LogEvent(event_analytics::tutorial_track, {{parameter_name::action, TutorialPrefs().step}});
}

void DataManager::LogTut(int step) {
  // Saved first, since the overload without arguments reads the step back from the save.
  TutorialPrefs().step = step;
  LogTut();
}

void DataManager::LogSevenDay() { MissionInDay(DayPrefs().day); }

// Returns before the reports are finished; the routine goes on over later frames.
void DataManager::MissionInDay(int day) { StartRoutine(ReportMissions(day)); }

Routine DataManager::ReportMissions(int calendarDay) {
  // Below 0 as well, since a day given from outside the save would be read before the list.
  const int dayIndex = std::clamp(calendarDay, 0, OneDayStat::kDays - 1);
  // The reference is used across the waits below, so the shipped tables must stay in place until
  // the routine ends. Only the index is clamped: day -1 reads entry 0 but is still reported as
  // calendar day -1.
  const OneDayStat& day = ProductContainer::Shipped().sevenDaysStat[dayIndex];
  for (const Mission& mission : day.dailyMisison) {
    // The key uses the table's own day number, not the index into the list.
    const int key = GameManager::MissionKey(day.day, mission.id);
    // Read anew for each mission, so progress made during the waits is included. A mission without
    // a saved entry is reported from a default one.
    const float progress = SevenDayPrefs().missionPrefs.ValueOr(key, {}).currentProcess;
    ReportMission(mission, progress, dayIndex, calendarDay);
    co_await Seconds(kSecondsBetweenMissionReports);
  }
  ReportEventExperience(SevenDayPrefs().sevenDayXp, dayIndex, calendarDay);
}

void DataManager::SetProperty() {
  AnalyticsService& analytics = AnalyticsService::Instance();
  analytics.SetUserProperty(EnumName(parameter_name::day_in_game),
                            std::to_string(DayGameplayPrefs().day));
  analytics.SetUserProperty(EnumName(parameter_name::level), std::to_string(UserPrefs().level));
}

}  // namespace dunholt
