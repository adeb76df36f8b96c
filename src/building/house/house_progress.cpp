/*
 * Answers questions about the plot, the clearing and the stages by comparing the save with the
 * shipped config and the clock, afresh on each call.
 */
#include "building/house/house_progress.h"

#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt::house {

HouseBuildingPrefs& Saved() { return DataManager::Instance()->HouseBuildingPrefs(); }

bool IsUnlocked() {
  return DataManager::Instance()->UserPrefs().level >=
         ConfigExtension::GetConfigGameplay().levelToUnlockLand;
}

bool IsClearing() { return Saved().TimeClearGround() > Clock::UtcNow(); }
bool IsCleared() { return Saved().hireWorkerClearGround && !IsClearing(); }
bool IsStageRunning() { return Saved().TimeCompleteBuildingCurrentState() > Clock::UtcNow(); }
bool IsEveryStageStarted() { return Saved().currentStage >= Config().StageCount(); }

// currentStage counts the stages started so far: at 3, the last one started has index 2 and the
// next has index 3. At 0 there is no last one.
const HouseStageStat& LastStartedStage() {
  return Config().houseStages.at(Saved().currentStage - 1);
}

const HouseStageStat& NextStage() { return Config().houseStages.at(Saved().currentStage); }

void FinishMaterialLessonIfStocked() {
  HouseBuildingPrefs& saved = Saved();
  if (saved.buyLand && saved.AmountOf(HouseMaterialType::Sand) >= Config().buySandTutNumber) {
    saved.buyMatTut = true;
  }
}

}  // namespace dunholt::house
