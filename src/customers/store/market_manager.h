// The registry of the ground-floor store, on its root object: its fixtures, the customers inside,
// and the answers to where a product is, where to queue and where to wait.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/singleton.h"

namespace dunholt {

class CashCounterManager;
class DecorObject;
class NpcConfig;
class ObstacleCollision;
class PointWaiting;
class PositionOutSide;
class SeactionItem;
class ShelfInMarketManager;
class WaitingOutside;
class WarehouseItem;

DUNHOLT_ENUM(PointInMap, in_market, in_fishing, in_parking, in_building);

class MarketManager : public SceneSingleton<MarketManager> {
 public:
  std::vector<Ref<SceneObject>> doorStorage;
  Ref<SceneObject> cameraModel;
  Ref<SceneObject> trashCanTransform;
  // Where a hired cashier waits while the player works the counter.
  Ref<SceneObject> cashierWaitingTransform;
  // The parent of units that are back in their pool.
  Ref<SceneObject> poolProducts;
  Ref<WaitingOutside> waitingOutside;
  // By PointInMap.
  std::vector<Ref<SceneObject>> pointMap;

  // These are collected from the children shortly after the start. Racks count as shelves.
  std::vector<Ref<ShelfInMarketManager>> shelves;
  std::vector<Ref<CashCounterManager>> cashCounters;
  std::vector<Ref<PointWaiting>> posWaitingBuy;
  // By id - 1.
  std::vector<Ref<SeactionItem>> sections;
  // The index of the shelf that a fire destroys.
  int shelvesId = 0;
  // Those who are still walking in or already walking out do not count.
  bool marketEmptyCustomer = true;
  // The bought sections, warehouse expansions and storage doors are open.
  bool IsSurveyed() const { return surveyed; }

  // Fixtures.

  void AddShelf(ShelfInMarketManager& shelf);
  void RemoveShelf(ShelfInMarketManager& shelf);
  void AddCashCounter(CashCounterManager& cashCounter);
  void RemoveCashCounter(CashCounterManager& cashCounter);
  int GetSizeCashCounter() const { return static_cast<int>(cashCounters.size()); }
  // After a fixture was placed or sold: recounts the room for customers a second later.
  void UpdateItemInMarket();
  void SetMaxNpc();
  void ActiveCameraModel();
  void RandomFireShelf();
  // The sign shows the new name in the new colour, when that is one.
  void UpdateShopName(const std::string& shopName, const std::string& shopColor);
  // To the section with that id; 0 (the first room) and -1 reach none.
  void AddDecorAttachInSeaction(int seactionId, DecorObject& decor);
  void RemoveDecorAttachInSeaction(int seactionId, DecorObject& decor);

  // Placement.

  void AddObstacleCollision(ObstacleCollision& obstacleCollision);
  void RemoveObstacleCollision(ObstacleCollision& obstacleCollision);
  const std::vector<Ref<ObstacleCollision>>& ObstacleCollisions() const {
    return obstacleCollisions;
  }
  // Shows or hides every obstacle, as a move starts or ends.
  void CheckObstacle(bool x, bool canOutAreaPlace);

  // Customers.

  void AddCustomer(NpcConfig& npcConfig);
  // Also takes it out of every queue.
  void RemoveCustomer(NpcConfig& npcConfig);
  // Sends it to the counter with the fewest customers, a moment later.
  void AddCustomerToPayment(NpcConfig& npc);
  // Sends an object with an IShopper to the first shelf that holds the product, or, when there is
  // no such shelf or no room at it, to a random waiting point.
  void StartBuy(SceneObject& npcConfig, int idProduct);
  // The products on the sales shelves, as saved.
  std::set<int> CheckHaveProducts() const;
  // Whether no shelf or rack holds anything.
  bool CheckMarketEmpty() const;
  // Deals the waiting points in turn.
  SceneObject& GetWaitingPoint();
  // Takes the first free spot outside.
  Ref<PositionOutSide> GetPointOutside();
  // Whether every busy counter has a cashier, and whether any counter has one.
  bool IsPayment() const;
  bool CheckNpcPayment() const;

  void PoolDespawn(SceneObject& product) { product.SetParent(poolProducts); }
  // The area that the player is in.
  PointInMap GetPointInMap() const;

 private:
  void Shown() override;
  void Started() override;

  Routine Survey();
  bool surveyed = false;
  SeactionItem* FindSection(int seactionId) const;
  Routine AssignCounter(Ref<NpcConfig> npc);
  Ref<CashCounterManager> LeastBusyCounter() const;
  Ref<ShelfInMarketManager> FirstShelfWith(int idProduct) const;
  void UnlockSection();
  void UnlockWarehouse();
  void CheckUnlockedStorage();

  std::vector<Ref<WarehouseItem>> warehouseItems;
  std::vector<Ref<ObstacleCollision>> obstacleCollisions;
  std::vector<Ref<PositionOutSide>> positionOutside;
  std::vector<Ref<NpcConfig>> npcConfigs;
  std::size_t idWaiting = 0;
};

}  // namespace dunholt
