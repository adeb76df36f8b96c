// The saved sections about life outside the store: fishing and building the house.
#pragma once

#include <cstdint>
#include <vector>

#include "building/house/house_material_type.h"
#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"
#include "engine/data/unknown_members.h"
#include "shell/save/base_prefs.h"

namespace dunholt {

// An element of a list rather than a section, so it has no load hook and carries its own unknown
// members.
struct FishRecord {
  bool bite = false;  // caught at least once
  int weight = 0;     // the heaviest
  float size = 0;
  // CheckFishIsRecord reports this flag alone; `bite` and the measurements play no part in it.
  bool isRecord = false;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("bite", bite);
    field("weight", weight);
    field("size", size);
    field("isRecord", isRecord);
  }
};

struct FishingPrefs : BasePrefs {
  // Sets the length of a new record list, to which OnLoad also pads a shorter one: a save with 55
  // records gains 5 default ones.
  static constexpr int kSpecies = 60;

  bool showFishingTut = false;  // the fishing area has been entered
  int fishBite = 0;             // catches that count for the lesson
  bool fishingTut = false;
  int currentFishingRodChooseIndex = 0;
  // Indexed by rod, with the first unlocked from the start. The length of this default is also the
  // length to which OnLoad pads a saved list.
  std::vector<bool> fishingRodUnlock = {true, false, false, false};
  int currentBaitChooseIndex = 0;
  // OnLoad limits these to -1 rather than 0, because 0 would turn the free bait into one that has
  // run out.
  std::vector<int> currentBaitNumber = {-1, 0, 0, 0};  // the free bait is not counted
  std::vector<FishRecord> fishRecord = std::vector<FishRecord>(kSpecies);
  // Both ends are kept as whole Unix seconds, so a time set through the accessors loses its
  // fraction of a second.
  std::int64_t endShowEventRareFish = DateTime::kMinUnixSeconds;
  std::int64_t startShowEventRareFish = DateTime::kMinUnixSeconds;

  // The golden time.
  DateTime StartTimeShowEventRareFish() const {
    return DateTime::FromUnixSeconds(startShowEventRareFish);
  }
  void SetStartTimeShowEventRareFish(DateTime time) { startShowEventRareFish = time.UnixSeconds(); }
  DateTime EndTimeShowEventRareFish() const {
    return DateTime::FromUnixSeconds(endShowEventRareFish);
  }
  void SetEndTimeShowEventRareFish(DateTime time) { endShowEventRareFish = time.UnixSeconds(); }

  bool CheckFishIsRecord(int id) const;
  void OnLoad() override;

  // Values are found by these names, so a renamed one reads as absent from an older save and its
  // member keeps the default.
  void Fields(auto& field) {
    field("showFishingTut", showFishingTut);
    field("fishBite", fishBite);
    field("fishingTut", fishingTut);
    field("currentFishingRodChooseIndex", currentFishingRodChooseIndex);
    field("fishingRodUnlock", fishingRodUnlock);
    field("currentBaitChooseIndex", currentBaitChooseIndex);
    field("currentBaitNumber", currentBaitNumber);
    field("fishRecord", fishRecord);
    field("endShowEventRareFish", endShowEventRareFish);
    field("startShowEventRareFish", startShowEventRareFish);
  }
};

struct HouseBuildingPrefs : BasePrefs {
  bool buyLand = false;
  bool buyMatTut = false;
  bool hireWorkerClearGround = false;
  // OnLoad keeps this between 0 and the stage count of the shipped house. With 5 stages, a saved 7
  // becomes 5 and a saved -2 becomes 0, which also cancels any construction.
  int currentStage = 0;  // stages started
  // After OnLoad this is true only if at least one stage has been started.
  bool underConstruction = false;
  bool showBuyLand = false;
  bool showShopMaterial = false;
  std::int64_t timeCompleteBuildingCurrentState = DateTime::kMinUnixSeconds;
  std::int64_t timeClearGround = DateTime::kMinUnixSeconds;
  float timeRemainingBuiling = 0;
  float timeRemainingClearGround = 0;
  // A material without an entry counts as 0 through AmountOf, and OnLoad raises negative amounts
  // to 0.
  OrderedMap<HouseMaterialType, int> houseMaterialsAmount;
  // The material pickup's timers, in seconds; -1 when one is not running.
  float currentMaterialExistTime = -1;
  float currentWaitForApear = -1;
  // If the house does not use this material, OnLoad sets it to None and stops the pickup's exist
  // timer with it.
  HouseMaterialType currentMatTypeReward = HouseMaterialType::None;
  float maxWaitforApear = 120;

  DateTime TimeCompleteBuildingCurrentState() const {
    return DateTime::FromUnixSeconds(timeCompleteBuildingCurrentState);
  }
  void SetTimeCompleteBuildingCurrentState(DateTime time) {
    timeCompleteBuildingCurrentState = time.UnixSeconds();
  }
  DateTime TimeClearGround() const { return DateTime::FromUnixSeconds(timeClearGround); }
  void SetTimeClearGround(DateTime time) { timeClearGround = time.UnixSeconds(); }

  int AmountOf(HouseMaterialType type) const { return houseMaterialsAmount.ValueOr(type, 0); }
  void OnLoad() override;

  void Fields(auto& field) {
    field("buyLand", buyLand);
    field("buyMatTut", buyMatTut);
    field("hireWorkerClearGround", hireWorkerClearGround);
    field("currentStage", currentStage);
    field("underConstruction", underConstruction);
    field("showBuyLand", showBuyLand);
    field("showShopMaterial", showShopMaterial);
    field("timeCompleteBuildingCurrentState", timeCompleteBuildingCurrentState);
    field("timeClearGround", timeClearGround);
    field("timeRemainingBuiling", timeRemainingBuiling);
    field("timeRemainingClearGround", timeRemainingClearGround);
    // The map takes two names, one for its materials and one for their amounts.
    field("matType", "amount", houseMaterialsAmount);
    field("currentMaterialExistTime", currentMaterialExistTime);
    field("currentWaitForApear", currentWaitForApear);
    field("currentMatTypeReward", currentMatTypeReward);
    field("maxWaitforApear", maxWaitforApear);
  }
};

}  // namespace dunholt
