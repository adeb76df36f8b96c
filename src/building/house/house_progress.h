// What the save says about the house, in the terms that its rules use. Both timed jobs end at a
// saved UTC time, so they go on while the game is closed.
#pragma once

#include "building/house/building_house_container.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt::house {

HouseBuildingPrefs& Saved();
inline const BuildingHouseContainer& Config() { return BuildingHouseContainer::Shipped(); }

// The player has the level from which the plot may be bought.
bool IsUnlocked();
bool IsClearing();
bool IsCleared();
bool IsStageRunning();
bool IsEveryStageStarted();
// Each throws when there is no such stage.
const HouseStageStat& LastStartedStage();
const HouseStageStat& NextStage();

// Whoever owns the plot and holds enough sand has nothing to learn about buying materials.
void FinishMaterialLessonIfStocked();

}  // namespace dunholt::house
