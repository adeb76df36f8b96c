// Changes the saved house and runs the countdowns of its two timed jobs. Prices, levels and
// materials are its callers' business. Each store scene has its own, beside the site.
#pragma once

#include "building/house/building_house_container.h"
#include "engine/core/clock.h"
#include "framework/singleton.h"

namespace dunholt {

class HouseBuilder;

class HouseBuildingManager : public SceneSingleton<HouseBuildingManager> {
 public:
  const BuildingHouseContainer& buildingHouseContainer = BuildingHouseContainer::Shipped();
  Ref<HouseBuilder> houseBuilder;
  // Refreshed in every frame of their job; negative once it has ended.
  TimeSpan timeBuildRemaining;
  TimeSpan timeClearRemaining;

  void BuyLand();
  void ClearGround();
  void BuildNextStage();
  // Recomputes the site, and takes up the countdown of a job that is running.
  void CheckCurrentBuildingState();
  // After a flag of the house lessons has changed.
  void CheckTutBuilding() { CheckCurrentBuildingState(); }

  static TimeSpan GetTimeUntilCompleteBuild();
  static TimeSpan GetTimeUntilClearGround();

 private:
  void Started() override;
  void FollowStage();
  Routine CountDownClearing();
  Routine CountDownStage();

  RoutineHandle countdown_;
};

}  // namespace dunholt
