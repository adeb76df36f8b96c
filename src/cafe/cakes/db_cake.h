// The catalogue of cakes, from data/cakes.csv.
#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "framework/db_base.h"
#include "framework/singleton.h"
#include "stock/boxes/box_types.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class CsvTable;

DUNHOLT_ENUM(TypeCake, Instant, Microwave);
// The lower numbers are the ground floor's fixtures.
DUNHOLT_ENUM(ShelfType, Cake_Shelf = 5, Heat_Shelf, Machine);

struct DB_Cake_Model {
  int id = 0;
  std::string name;  // of its template in the pool "Cakes"
  TypeCake typeCake = TypeCake::Instant;
  int unitPerOrder = 0;  // the most that one fill puts on a tray
  TypeSizeContain boxArrangement = TypeSizeContain::None;
  BoxType boxType = BoxType::Tray_1;
  int unitsPerShelf = 0;
  TypeSizeContain shelfArrangement = TypeSizeContain::None;
  ShelfType shelfType = ShelfType::Cake_Shelf;
  float orderPrice = 0;
  float unitPrice = 0;
  float marketPrice = 0;
  float minPrice = 0;
  float maxPrice = 0;
  float deliveryTime = 0;
  int license = 0;
};

class DB_Cake : public DB_Base {
 public:
  using Records = OrderedMap<int, DB_Cake_Model>;

  static constexpr int keyDefault = 0;

  DB_Cake() = default;
  // Throws for a bad cell, a repeated id, or a table without the default cake.
  explicit DB_Cake(const CsvTable& table);

  // An unknown key is logged as an error and gives the default cake.
  const DB_Cake_Model& GetModel(int key) const;
  const Records& GetDB() const { return dbs; }
  int Count() const { return static_cast<int>(dbs.size()); }
  bool CheckDatabase() const override { return !dbs.empty(); }
  // Limits kept with the catalogue; no cake uses them.
  static constexpr int MaxOfHandling() { return 200; }
  static constexpr int MaxOfSpeed() { return 350; }
  static constexpr int MaxOfAcceleration() { return 100; }

 private:
  Records dbs;
};

namespace ConfigExtension {

// Read on first use.
const DB_Cake& GetDBCake();

}  // namespace ConfigExtension

// Holds the catalogue for the rest of the run.
class DataConnector : public SingletonDontDestroy<DataConnector> {
 public:
  const DB_Cake& dbCake = ConfigExtension::GetDBCake();
};

}  // namespace dunholt
