#include "shell/save/pastime_prefs.h"

namespace dunholt {

bool FishingPrefs::CheckFishIsRecord(int id) const {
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
  Limit(currentStage, 0);
  for (auto& [material, amount] : houseMaterialsAmount) Limit(amount, 0);
}

}  // namespace dunholt
