// The saved sections about placed objects. Each object has one record, filed under its scene name:
// whoever spawns the object files the record, and the object refills it whenever it changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/data/unknown_members.h"
#include "shell/save/base_prefs.h"
#include "stock/boxes/box_types.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class Broom;
class DecorObject;
class GarbageRaycast;
class HouseFurnitureObject;

// The random ids of shelves, brooms and litter: Random::Range(kFirstRandomId, kRandomIdEnd).
inline constexpr int kFirstRandomId = 100000;
inline constexpr int kRandomIdEnd = 999999;

struct ProductContainerPrefs : BasePrefs {
  OrderedMap<int, float> productDataContainer;  // selling price by product id

  void OnLoad() override;

  void Fields(auto& field) { field("keys", "values", productDataContainer); }
};

struct SpotPlaceProductDTO {
  int id = 0;
  bool isHaveProduct = false;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("_id", id);
    field("_isHaveProduct", isHaveProduct);
  }
};

struct ShelfCompartmentDTO {
  int id = 0;  // the compartment's capacity
  std::string productName;
  int productQuantity = 0;
  int productID = 0;
  std::vector<SpotPlaceProductDTO> spot;                // never filled
  TypeSizeContain sizeContain = TypeSizeContain::None;  // never set
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("_id", id);
    field("_productName", productName);
    field("_productQuantity", productQuantity);
    field("_productID", productID);
    field("_spot", spot);
    field("_sizeContain", sizeContain);
  }
};

struct ShelfDTO {
  int id = 0;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  int currentLevel = 0;  // -1 for a decoration shelf
  std::vector<ShelfCompartmentDTO> compartments;
  bool isWarehouse = false;
  std::vector<int> decorIndex;  // a decoration shelf's slots; -1 is empty
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("id", id);
    field("_position", position);
    field("_rotation", rotation);
    field("currentLevel", currentLevel);
    field("_compartments", compartments);
    field("isWarehouse", isWarehouse);
    field("decorIndex", decorIndex);
  }
};

struct ShelfContainerPrefs : BasePrefs {
  OrderedMap<std::string, ShelfDTO> shelfDataContainer;
  int currentCashRegisterBuy = 1;
  int currentCashRegisterCanBuy = 1;

  void OnLoad() override;

  void Fields(auto& field) {
    field("keys", "values", shelfDataContainer);
    field("currentCashRegisterBuy", currentCashRegisterBuy);
    field("currentCashRegisterCanBuy", currentCashRegisterCanBuy);
  }
};

struct BoxDTO {
  int id = 0;
  int idItem = 0;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  TypeSizeContain typeSizeContain = TypeSizeContain::None;
  BoxType type = BoxType::Box_Fruit;
  int quantity = 0;
  ShelfSize shelfSize = ShelfSize::Small;
  TypeContain shelfType = TypeContain::Shelf;
  BoxItemType boxItemType = BoxItemType::Product;
  bool isBoxFuniture = false;  // what older saves have in place of boxItemType
  bool inStorage = false;
  int idShelf = 0;
  int idRow = 0;
  int idColumn = 0;
  int decorId = 0;
  std::string decorName;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("_id", id);
    field("_idItem", idItem);
    field("_position", position);
    field("_rotation", rotation);
    field("_typeSizeContain", typeSizeContain);
    field("_type", type);
    field("quantity", quantity);
    field("_shelfSize", shelfSize);
    field("_shelfType", shelfType);
    field("_boxItemType", boxItemType);
    field("isBoxFuniture", isBoxFuniture);
    field("_inStorage", inStorage);
    field("idShelf", idShelf);
    field("idRow", idRow);
    field("idColumn", idColumn);
    field("decorId", decorId);
    field("decorName", decorName);
  }
};

struct BoxContainerPrefs : BasePrefs {
  int boxCount = 0;  // the next id
  OrderedMap<std::string, BoxDTO> boxDataContainer;

  void OnLoad() override;

  void Fields(auto& field) {
    field("boxCount", boxCount);
    field("boxKey", "boxData", boxDataContainer);
  }
};

struct CashRegisterDTO {
  int id = 0;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  int cashierID = -1;
  float cashierTimeRemain = -1;  // game minutes; -1 without a cashier, less for a permanent one
  std::string cashierName;
  UnknownMembers unknownMembers;

  bool HasPermanentCashier() const { return cashierTimeRemain < -1; }

  void Fields(auto& field) {
    field("id", id);
    field("_position", position);
    field("_rotation", rotation);
    field("cashierID", cashierID);
    field("cashierTimeRemain", cashierTimeRemain);
    field("cashierName", cashierName);
  }
};

struct CashRegisterContainerPrefs : BasePrefs {
  int cashRegisterCount = 0;   // the next id
  int countCashierIAPMax = 0;  // permanent cashiers held
  OrderedMap<std::string, CashRegisterDTO> cashRegisterDataContainer;
  // The pose of the store's computer.
  Vec3 position = kZero;
  Vec3 rotationEuler = kZero;

  // Whether a permanent cashier is held who has no register yet.
  bool GetCashierIAP();
  void OnLoad() override;

  void Fields(auto& field) {
    field("cashRegisterCount", cashRegisterCount);
    field("countCashierIAPMax", countCashierIAPMax);
    field("keys", "values", cashRegisterDataContainer);
    field("position", position);
    field("rotationEuler", rotationEuler);
  }
};

struct BroomDTO {
  int id = 0;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  bool isPutDown = false;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("id", id);
    field("_position", position);
    field("_rotation", rotation);
    field("isPutDown", isPutDown);
  }
};

struct BroomContainerPrefs : BasePrefs {
  OrderedMap<std::string, BroomDTO> broomDataContainer;

  void SaveBroomData(Broom& broom);
  void DeleteBroomData(Broom& broom);

  void Fields(auto& field) { field("keys", "values", broomDataContainer); }
};

struct DecorData {
  int id = 0;  // in the catalogue; the instance's number is only in the key
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  int seactionAttachId = -1;                           // the section whose wall it hangs on
  std::optional<std::vector<int>> decorsInShelfIndex;  // only a decoration with slots has them
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("id", id);
    field("position", position);
    field("rotation", rotation);
    field("seactionAttachId", seactionAttachId);
    field("decorsInShelfIndex", decorsInShelfIndex);
  }
};

struct DecorPrefs : BasePrefs {
  static constexpr int kRoofColors = 20;

  int decorCount = 0;  // the next instance number
  OrderedMap<std::string, DecorData> decorDataContainer;
  int currentRoofColor = 0;
  std::vector<bool> listRoofColorUnlock = OnlyFirstSet(kRoofColors);
  std::string shopName = "DUNHOLT";
  std::string currentNameColor = "#505050";

  // Without `decorIndex` the stored slots are kept.
  void SaveDecorData(DecorObject& decor, const std::vector<int>* decorIndex = nullptr);
  void DeleteDecor(DecorObject& decor);
  void OnLoad() override;

  void Fields(auto& field) {
    field("decorCount", decorCount);
    field("keys", "values", decorDataContainer);
    field("currentRoofColor", currentRoofColor);
    field("listRoofColorUnlock", listRoofColorUnlock);
    field("shopName", shopName);
    field("currentNameColor", currentNameColor);
  }
};

struct HouseFurnitureData {
  int id = 0;  // in the catalogue; the instance's number is only in the key
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("id", id);
    field("position", position);
    field("rotation", rotation);
  }
};

struct HouseFurniturePrefs : BasePrefs {
  int furnitureCount = 0;  // the next instance number
  OrderedMap<std::string, HouseFurnitureData> houseFurnitureDataContainer;

  void SaveFurnitureData(HouseFurnitureObject& furniture);
  void DeleteHouseFurniture(HouseFurnitureObject& furniture);
  void OnLoad() override;

  void Fields(auto& field) {
    field("furnitureCount", furnitureCount);
    field("keys", "values", houseFurnitureDataContainer);
  }
};

struct GarbageDTO {
  int id = 0;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  UnknownMembers unknownMembers;

  void Fields(auto& field) {
    field("_id", id);
    field("_position", position);
    field("_rotation", rotation);
  }
};

struct GarbagePrefs : BasePrefs {
  OrderedMap<int, GarbageDTO> garbageDataContainer;

  // A random id that no litter has.
  int GetID() const;
  // Gives the litter a new id and files its record.
  void AddGarbageData(GarbageRaycast& garbage);
  void SaveGarbageData(GarbageRaycast& garbage);
  void DeleteGarbageData(GarbageRaycast& garbage);

  void Fields(auto& field) { field("keys", "values", garbageDataContainer); }
};

}  // namespace dunholt
