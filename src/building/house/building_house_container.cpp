/*
 * Builds the house catalogue from a tuning file and three tables, and checks it while loading.
 * Materials are read before stages, because a stage looks up its materials by kind; the tuning
 * checks come last, as one depends on the number of stages. Shipped loads it on first use and
 * hands out the same constant object from then on. Lookups return pointers into its vectors, or
 * null when nothing matches.
 */
#include "building/house/building_house_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/csv.h"
#include "engine/data/record.h"
#include "framework/utils/utils_of_pellin.h"

namespace dunholt {
namespace {

constexpr char kTuningFile[] = "house.json";

std::vector<HouseMaterialStat> ReadMaterials(const CsvTable& table) {
  // One enum value has no row. With 6 values the table must have 5 rows, whose ids 0 to 4 are cast
  // straight to the type.
  table.Require(table.size() + 1 == EnumValues<HouseMaterialType>().size(),
                "needs one row for each kind of material");
  std::vector<HouseMaterialStat> materials;
  for (const CsvRow& row : table) {
    // The number of rows read so far, so ids must run from 0 without gaps and in file order.
    const int id = static_cast<int>(materials.size());
    const auto type = static_cast<HouseMaterialType>(id);
    // The cart knows a material by its id alone.
    row.Require(row.Int("id") == id, "id", fmt::format("must be {}", id));
    row.Require(row.Enum<HouseMaterialType>("matType") == type, "matType",
                "must be " + EnumName(type));
    row.Require(row.Float("pricePerUnit") > 0, "pricePerUnit", "must be above 0");
    materials.push_back({.id = id,
                         .matName = row.Text("matName"),
                         .matType = type,
                         .matIcon = "Material Icon/" + EnumName(type),
                         .des = row.Text("des"),
                         .pricePerUnit = row.Float("pricePerUnit")});
  }
  return materials;
}

// "Bedroom+Kitchen", or "None" for any room.
AllowedArea ReadRooms(const CsvRow& row) {
  int rooms = 0;
  for (const std::string_view name : Split(row.Text("allowArea"), '+')) {
    const std::optional<AllowedArea> room = ParseEnum<AllowedArea>(name);
    // Checked before the value is read below, since an unknown name parses to an empty optional.
    row.Require(room.has_value(), "allowArea", "names a room that the house has not");
    // Rooms are joined as bits, so naming one twice changes nothing.
    rooms |= static_cast<int>(*room);
  }
  return static_cast<AllowedArea>(rooms);
}

std::vector<HouseFurnitureStat> ReadFurniture(const CsvTable& table) {
  constexpr std::size_t kMostPieces = 100;
  // With 100 rows the ids run from 0 to 99, which the cart knows as 100 to 199.
  table.Require(table.size() <= kMostPieces, "may have at most 100 rows");
  std::vector<HouseFurnitureStat> furniture;
  for (const CsvRow& row : table) {
    const int id = static_cast<int>(furniture.size());
    // The delivery knows a piece by its id, and the cart by its id + 100.
    row.Require(row.Int("id") == id, "id", fmt::format("must be {}", id));
    row.Require(row.Float("cash") > 0, "cash", "must be above 0");
    const std::string& name = row.Text("nameFurniture");
    furniture.push_back({.id = id,
                         .nameFurniture = name,
                         .positionType = row.Enum<PutDownPositionType>("positionType"),
                         .allowArea = ReadRooms(row),
                         .cash = row.Float("cash"),
                         .timeDelivery = row.Int("timeDelivery"),
                         .icon = "House Furniture Icon/" + name});
  }
  return furniture;
}

void RequireTuning(bool holds, std::string_view complaint) {
  if (!holds) Fail("{}: {}", kTuningFile, complaint);
}

BuildingHouseContainer Load() {
  auto house = LoadTuning<BuildingHouseContainer>(kTuningFile);
  house.materialsStat = ReadMaterials(CsvTable::Load("house_materials.csv"));
  for (const CsvRow& row : CsvTable::Load("house_stages.csv")) {
    // Added empty and then filled in place. The reference stays good because no other stage is
    // added until the next row.
    HouseStageStat& stage = house.houseStages.emplace_back();
    BuildingHouseContainer::UpdateHouseStageStat(stage, row);
    for (const HouseMaterialStat& material : house.materialsStat) {
      const std::string column = EnumName(material.matType);
      // An empty cell means that the stage does not need this material. A written 0 is refused
      // below, so there is one way to say it.
      if (row.IsEmpty(column)) continue;
      row.Require(row.Int(column) > 0, column, "must be empty or above 0");
      house.UpdateHouseStageMaterial(stage, material.matType, row.Int(column));
    }
  }
  house.houseFurnitures = ReadFurniture(CsvTable::Load("house_furniture.csv"));
  RequireTuning(house.landPrice >= 0 && house.rentWorkerClearingTheGround >= 0,
                "prices must not be negative");
  RequireTuning(house.clearingGroundTime > 0, "clearingGroundTime must be above 0");
  // Stages are counted from 1 here: with 5 of them, 1 to 5 pass and 0 or 6 fail.
  RequireTuning(house.stageToEnterHouse >= 1 && house.stageToEnterHouse <= house.StageCount(),
                "stageToEnterHouse must be the number of a stage");
  return house;
}

std::string Translated(const std::string& text) {
  return UtilsOfPellin::LocalizeString(text, kHouseTerms);
}

}  // namespace

// The stored text is the term to look up; it is translated at each call and not once at load.
std::string HouseMaterialStat::Name() const { return Translated(matName); }
std::string HouseMaterialStat::Description() const { return Translated(des); }
std::string HouseStageStat::Name() const { return Translated(buildName); }

const BuildingHouseContainer& BuildingHouseContainer::Shipped() {
  // A local static is initialised on the first call and just once, even if several threads arrive
  // together. The reference stays valid until the program ends.
  static const BuildingHouseContainer shipped = Load();
  return shipped;
}

// The pointer leads into materialsStat, so it holds only while that vector is not changed. Null
// means that no material has this kind.
const HouseMaterialStat* BuildingHouseContainer::FindMaterial(HouseMaterialType type) const {
  const auto found = std::ranges::find(materialsStat, type, &HouseMaterialStat::matType);
  return found == materialsStat.end() ? nullptr : &*found;
}

// Assigns the whole stat, which also empties its materials, so it must run before
// UpdateHouseStageMaterial adds any.
void BuildingHouseContainer::UpdateHouseStageStat(HouseStageStat& stat, const CsvRow& row) {
  stat = {.buildName = row.Text("buildName"),
          .time = row.Float("time"),
          .levelRequire = row.Int("levelRequire"),
          .rankPoint = row.Int("rankPoint")};
  row.Require(!stat.buildName.empty(), "buildName", "must name the stage");
  row.Require(stat.time > 0, "time", "must be above 0");
}

void BuildingHouseContainer::UpdateHouseStageMaterial(HouseStageStat& stat,
                                                      HouseMaterialType matType, int amount) const {
  const HouseMaterialStat* material = FindMaterial(matType);
  // Reached when materialsStat lacks the kind, for instance if stages were filled before the
  // materials were read.
  if (!material)
    Fail("No house material of kind {} for the stage {}", EnumName(matType), stat.buildName);
  stat.materials.push_back({*material, amount});
}

// An id the catalogue lacks gives null, and callers differ in what they do then: the box card
// closes, a new piece fails, and a saved one is skipped with a warning.
const HouseFurnitureStat* BuildingHouseContainer::GetFurnitureStatById(int id) const {
  const auto found = std::ranges::find(houseFurnitures, id, &HouseFurnitureStat::id);
  return found == houseFurnitures.end() ? nullptr : &*found;
}

}  // namespace dunholt
