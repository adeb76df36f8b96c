#include "shell/save/pastime_prefs.h"

#include "building/house/building_house_container.h"

namespace dunholt {

bool FishingPrefs::CheckFishIsRecord(int id) const {
  // A negative id would read before the list.
  return id >= 0 && id < std::ssize(fishRecord) && fishRecord[id].isRecord;
}

void FishingPrefs::OnLoad() {
  const FishingPrefs defaults;
  Pad(fishRecord, defaults.fishRecord);
  Pad(fishingRodUnlock, defaults.fishingRodUnlock);
  Pad(currentBaitNumber, defaults.currentBaitNumber);
  Limit(fishBite, 0);
  for (int& held : currentBaitNumber) Limit(held, -1);
}

void HouseBuildingPrefs::OnLoad() {
  const BuildingHouseContainer& config = BuildingHouseContainer::Shipped();
  Limit(currentStage, 0, config.StageCount());
  if (currentStage == 0) {
    underConstruction = false;
    timeCompleteBuildingCurrentState = DateTime::kMinUnixSeconds;
  }
  if (!config.FindMaterial(currentMatTypeReward)) {
    currentMatTypeReward = HouseMaterialType::None;
    currentMaterialExistTime = -1;
  }
  for (auto& [material, amount] : houseMaterialsAmount) Limit(amount, 0);
}

}  // namespace dunholt
