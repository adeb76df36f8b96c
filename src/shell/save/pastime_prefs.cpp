#include "shell/save/pastime_prefs.h"

#include "building/house/building_house_container.h"

namespace dunholt {

bool FishingPrefs::CheckFishIsRecord(int id) const {
  // A negative id would read before the list.
  return id >= 0 && id < std::ssize(fishRecord) && fishRecord[id].isRecord;
}

void FishingPrefs::OnLoad() {
  // Filling only an empty record list left a shorter one, from an older or damaged save, to be
  // read past its end by the species that it lacks.
  const FishingPrefs defaults;
  Pad(fishRecord, defaults.fishRecord);
  Pad(fishingRodUnlock, defaults.fishingRodUnlock);
  Pad(currentBaitNumber, defaults.currentBaitNumber);
  Limit(fishBite, 0);
  for (int& held : currentBaitNumber) Limit(held, -1);
}

void HouseBuildingPrefs::OnLoad() {
  const BuildingHouseContainer& config = BuildingHouseContainer::Shipped();
  // The stages are looked up by this count, so one out of range read before or past their list.
  Limit(currentStage, 0, config.StageCount());
  // A construction with no stage started, from a damaged save, looked up the stage before the
  // first.
  if (currentStage == 0) {
    underConstruction = false;
    timeCompleteBuildingCurrentState = DateTime::kMinUnixSeconds;
  }
  // A pickup of a material that the house does not use showed no model and granted a unit of it.
  if (!config.FindMaterial(currentMatTypeReward)) {
    currentMatTypeReward = HouseMaterialType::None;
    currentMaterialExistTime = -1;
  }
  for (auto& [material, amount] : houseMaterialsAmount) Limit(amount, 0);
}

}  // namespace dunholt
