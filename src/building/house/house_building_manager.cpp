/*
 * Writes each step of the house into the save and has the builder redraw the site from it.
 * Clearing and building store the moment they end, and a routine compares that moment with the
 * clock in every frame. Both jobs share one countdown handle. On start, CheckCurrentBuildingState
 * takes up whichever job the save says is running.
 */
#include "building/house/house_building_manager.h"

#include "building/house/house_builder.h"
#include "building/house/house_progress.h"
#include "framework/utils/waiting.h"
#include "player/hud/popup_game_play.h"

namespace dunholt {

void HouseBuildingManager::Started() {
  house::FinishMaterialLessonIfStocked();
  CheckCurrentBuildingState();
}

void HouseBuildingManager::BuyLand() {
  house::Saved().buyLand = true;
  CheckCurrentBuildingState();
}

void HouseBuildingManager::ClearGround() {
  HouseBuildingPrefs& saved = house::Saved();
  saved.hireWorkerClearGround = true;
  // The end is stored as a UTC moment, so the job goes on while the game is closed. The time must
  // be saved before the call below, which decides from the save whether to start the countdown.
  saved.SetTimeClearGround(Clock::UtcNow().AddMinutes(buildingHouseContainer.clearingGroundTime));
  CheckCurrentBuildingState();
}

void HouseBuildingManager::BuildNextStage() {
  HouseBuildingPrefs& saved = house::Saved();
  houseBuilder->BuildNextStage();
  // The next stage's time is read before currentStage goes up. After that, the countdown asks for
  // the same stage as the last started one.
  saved.SetTimeCompleteBuildingCurrentState(Clock::UtcNow().AddMinutes(house::NextStage().time));
  saved.underConstruction = true;
  ++saved.currentStage;
  FollowStage();
}

void HouseBuildingManager::CheckCurrentBuildingState() {
  houseBuilder->CheckBuilderState();
  StartRoutine(WaitForEndOfFrame([this] { houseBuilder->CheckTutorialLine(); }));
  if (!house::Saved().hireWorkerClearGround) return;
  if (house::IsClearing()) {
    houseBuilder->ChangeConstruction(true);
    // The old countdown is stopped first, or two routines would write to the same text and bar.
    countdown_.Stop();
    countdown_ = StartRoutine(CountDownClearing());
  } else if (house::IsStageRunning()) {
    FollowStage();
  }
}

void HouseBuildingManager::FollowStage() {
  if (const auto hud = PopupGamePlay::Instance()) hud->SetActivBtnBuildingProcess(true);
  countdown_.Stop();
  countdown_ = StartRoutine(CountDownStage());
}

TimeSpan HouseBuildingManager::GetTimeUntilCompleteBuild() {
  return house::Saved().TimeCompleteBuildingCurrentState() - Clock::UtcNow();
}

TimeSpan HouseBuildingManager::GetTimeUntilClearGround() {
  return house::Saved().TimeClearGround() - Clock::UtcNow();
}

Routine HouseBuildingManager::CountDownClearing() {
  const float total = buildingHouseContainer.clearingGroundTime * 60;
  // The body runs at least once, and the loop ends only after a negative remainder has been shown.
  // The site is therefore recomputed after the clearing time has passed.
  do {
    timeClearRemaining = GetTimeUntilClearGround();
    houseBuilder->UpdateCoundownTextAndProgress(timeClearRemaining, total);
    co_await NextFrame();
  } while (timeClearRemaining >= TimeSpan());
  houseBuilder->CheckBuilderState();
}

// It leaves the site as it is: the scaffold stays until the player has seen that the stage is done.
Routine HouseBuildingManager::CountDownStage() {
  if (!house::IsStageRunning()) houseBuilder->ChangeStage();
  const float total = house::LastStartedStage().Seconds();
  do {
    timeBuildRemaining = GetTimeUntilCompleteBuild();
    houseBuilder->UpdateCoundownTextAndProgress(timeBuildRemaining, total);
    co_await NextFrame();
  } while (timeBuildRemaining >= TimeSpan());
}

}  // namespace dunholt
