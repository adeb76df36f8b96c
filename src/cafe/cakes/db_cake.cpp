/*
 * Reads the cake table into an ordered map keyed by id and looks models up in it. Each row is
 * parsed and checked before it is added, so a bad one stops the load. GetDBCake builds the shared
 * catalogue.
 */
#include "cafe/cakes/db_cake.h"

#include "cafe/cakes/db_keys.h"
#include "engine/core/log.h"
#include "engine/data/csv.h"

namespace dunholt {
namespace {

// The cell leaves out the name's leading "_".
TypeSizeContain ReadArrangement(const CsvRow& row, std::string_view column) {
  const auto arrangement = ParseEnum<TypeSizeContain>("_" + row.Text(column));
  row.Require(arrangement.has_value(), column, "is not an arrangement");
  return *arrangement;
}

DB_Cake_Model ReadCake(const CsvRow& row) {
  const DB_Cake_Model cake{
      .id = row.Int(DBKeys::id),
      .name = row.Text(DBKeys::name),
      .typeCake = row.Enum<TypeCake>(DBKeys::typeCake),
      .unitPerOrder = row.Int(DBKeys::unitsPerOrder),
      .boxArrangement = ReadArrangement(row, DBKeys::boxArrangement),
      .boxType = row.Enum<BoxType>(DBKeys::boxType),
      .unitsPerShelf = row.Int(DBKeys::unitsPerShelf),
      .shelfArrangement = ReadArrangement(row, DBKeys::shelfArrangement),
      .shelfType = row.Enum<ShelfType>(DBKeys::shelfType),
      .orderPrice = row.Float(DBKeys::orderPrice),
      .unitPrice = row.Float(DBKeys::unitPrice),
      .marketPrice = row.Float(DBKeys::marketPrice),
      .minPrice = row.Float(DBKeys::minPrice),
      .maxPrice = row.Float(DBKeys::maxPrice),
      .deliveryTime = row.Float(DBKeys::deliveryTime),
      .license = row.Int(DBKeys::license),
  };
  // CreateCakeByID takes one spot by index for each unit, so on a tray with 6 places an order of 7
  // would ask for spot 6 when the last is 5.
  row.Require(cake.unitPerOrder <= CapacityOf(cake.boxArrangement), DBKeys::unitsPerOrder,
              "is more than a tray has places for");
  return cake;
}

}  // namespace

DB_Cake::DB_Cake(const CsvTable& table) {
  for (const CsvRow& row : table) {
    const DB_Cake_Model cake = ReadCake(row);
    row.Require(dbs.Add(cake.id, cake), DBKeys::id, "is used twice");
  }
  // GetModel falls back to this record for an unknown id, so a table without it is refused.
  table.Require(dbs.Contains(keyDefault), "needs a cake with the id 0");
}

const DB_Cake_Model& DB_Cake::GetModel(int key) const {
  if (const DB_Cake_Model* found = dbs.Find(key)) return *found;
  Log::Error("Cant Find Item DB_Cake_Model: {}Length: {}", key, Count());
  return dbs.At(keyDefault);
}

const DB_Cake& ConfigExtension::GetDBCake() {
  // Loaded once, on the first call; if loading throws, the next call tries again. The reference
  // stays valid until the program ends.
  static const DB_Cake catalogue(CsvTable::Load("cakes.csv"));
  return catalogue;
}

}  // namespace dunholt
