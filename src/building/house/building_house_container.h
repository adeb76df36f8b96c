// The house's configuration: what the plot costs, the materials, the stages and the furniture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "building/decor/put_down_position_type.h"
#include "building/house/house_material_type.h"

namespace dunholt {

class CsvRow;
class CsvTable;

// The category of the terms for materials and stages.
inline constexpr char kHouseTerms[] = "House Building/";

struct HouseMaterialStat {
  int id = 0;
  std::string matName;
  HouseMaterialType matType = HouseMaterialType::None;
  // The picture's path: "Material Icon/" + the name of matType.
  std::string matIcon;
  std::string des;
  float pricePerUnit = 0;

  // In the player's language.
  std::string Name() const;
  std::string Description() const;
};

struct HouseMaterialRequire {
  HouseMaterialStat materialStat;
  int amount = 0;
};

struct HouseStageStat {
  std::string buildName;
  float time = 0;  // minutes
  int levelRequire = 0;
  int rankPoint = 0;
  // Taken when the stage is started.
  std::vector<HouseMaterialRequire> materials;

  std::string Name() const;
  float Seconds() const { return time * 60; }
};

// A set of rooms; None is anywhere in the house.
DUNHOLT_ENUM(AllowedArea, None = 0, Bedroom = 1, LivingRoom = 2, Bathroom = 4, Kitchen = 8);

struct HouseFurnitureStat {
  int id = 0;  // its position
  // Also the name of its template; "House Furniture/" + nameFurniture is its term.
  std::string nameFurniture;
  PutDownPositionType positionType = PutDownPositionType::Ground;
  AllowedArea allowArea = AllowedArea::None;
  float cash = 0;
  int timeDelivery = 0;
  // The picture's path.
  std::string icon;
};

struct BuildingHouseContainer {
  // Holding this much sand completes the lesson on materials.
  int buySandTutNumber = 5;
  float landPrice = 0;
  float rentWorkerClearingTheGround = 0;
  float clearingGroundTime = 0;  // minutes
  // The house opens once this many stages have been started.
  int stageToEnterHouse = 0;
  // One of each kind, in the order of HouseMaterialType.
  std::vector<HouseMaterialStat> materialsStat;
  std::vector<HouseStageStat> houseStages;
  std::vector<HouseFurnitureStat> houseFurnitures;

  // The files of the data folder, read on first use. Throws, naming the file, row and column, for
  // anything that the game could not play with.
  static const BuildingHouseContainer& Shipped();

  int StageCount() const { return static_cast<int>(houseStages.size()); }
  // These give null for what no record has, which a damaged save can ask for.
  const HouseMaterialStat* FindMaterial(HouseMaterialType type) const;
  const HouseFurnitureStat* GetFurnitureStatById(int id) const;

  // Reading the stage table: a row gives the stage, then each of its materials is added. Every row
  // is a stage, so the list has no empty entries to clear.
  static void UpdateHouseStageStat(HouseStageStat& stat, const CsvRow& row);
  void UpdateHouseStageMaterial(HouseStageStat& stat, HouseMaterialType matType, int amount) const;

  void Fields(auto& field) {
    field("buySandTutNumber", buySandTutNumber);
    field("landPrice", landPrice);
    field("rentWorkerClearingTheGround", rentWorkerClearingTheGround);
    field("clearingGroundTime", clearingGroundTime);
    field("stageToEnterHouse", stageToEnterHouse);
  }
};

}  // namespace dunholt
