/*
 * Gathers the fixtures under its own object into lists shortly after the start, then answers from
 * those lists where a customer can shop, queue or wait. Shelves and counters that come or go later
 * are entered by paired add and remove calls. Purchases are read from the save, both by the survey
 * at the start and on events during play. A shopper first gets a shelf point or a waiting point;
 * its counter is chosen in a separate, delayed step.
 */
#include "customers/store/market_manager.h"

#include <algorithm>

#include "building/exterior/roof_color_shop.h"
#include "building/sections/seaction_item.h"
#include "customers/checkout/cash_counter_manager.h"
#include "customers/npc/npc_config.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/customer_points.h"
#include "customers/store/shelf_in_market_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/transform_extension.h"
#include "framework/utils/waiting.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/shelf.h"
#include "stock/storage/warehouse_item.h"

namespace dunholt {
namespace {

// By then the saved shelves and registers are back in place.
constexpr float kSurveyDelay = 0.1f;
constexpr float kRecountDelay = 1;
constexpr float kCounterChoiceDelay = 0.1f;
constexpr float kRebuildDelay = 0.5f;
// Squared; a marker this far away or farther never wins.
constexpr float kFarthestMarker = 1'000'000'000;

}  // namespace

void MarketManager::Shown() {
  Listen(GamePlayEvent::BuyExtendMarket, &MarketManager::UnlockSection);
  Listen(GamePlayEvent::BuyExtendWarehouse, &MarketManager::UnlockWarehouse);
  Listen(GamePlayEvent::BuyServiceWarehouse, &MarketManager::CheckUnlockedStorage);
}

void MarketManager::Started() { StartRoutine(Survey()); }

// The order matters: unlocking needs the sorted sections and the warehouse items, and SetMaxNpc
// counts the counters and waiting points. A section bought before the lists are filled is opened
// by the calls here, since they read the save.
Routine MarketManager::Survey() {
  sections = GetAllInChildren<SeactionItem>();
  // FindSection and UnlockSection take a section's place as its id less one, so the ids have to
  // run from 1 without gaps.
  std::ranges::sort(sections, {}, [](const auto& section) { return section->id; });
  warehouseItems = GetAllInChildren<WarehouseItem>();
  positionOutside = GetAllInChildren<PositionOutSide>();

  co_await Seconds(kSurveyDelay);
  UnlockSection();
  cashCounters = GetAllInChildren<CashCounterManager>();
  shelves = GetAllInChildren<ShelfInMarketManager>();
  posWaitingBuy = GetAllInChildren<PointWaiting>();
  UnlockWarehouse();
  CheckUnlockedStorage();
  SetMaxNpc();
  ActiveCameraModel();
  surveyed = true;
}

void MarketManager::UnlockSection() {
  const std::vector<bool>& bought = DataManager::Instance()->SeactionPrefs().listUnlock;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Entry 0 has no section here, so three sections read entries 1 to 3 and the saved list needs
    // four; at() throws when it is shorter.
    if (!bought.at(i + 1)) continue;
    sections[i]->Off();
    sections[i]->CheckDecorPos();
  }
}

SeactionItem* MarketManager::FindSection(int seactionId) const {
  if (seactionId < 1 || seactionId > std::ssize(sections)) return nullptr;
  const Ref<SeactionItem>& section = sections[seactionId - 1];
  return section ? &*section : nullptr;
}

// The building reads both from the save; a colour that is none leaves the letters as they were.
void MarketManager::UpdateShopName(const std::string& /*shopName*/, const std::string& shopColor) {
  if (!ParseColor(shopColor)) Log::Warning("The shop's colour {} is not a colour", shopColor);
  ChangeStoreLooks.Raise();
}

void MarketManager::AddDecorAttachInSeaction(int seactionId, DecorObject& decor) {
  if (SeactionItem* section = FindSection(seactionId)) section->AddSeactionAttach(decor);
}

void MarketManager::RemoveDecorAttachInSeaction(int seactionId, DecorObject& decor) {
  if (SeactionItem* section = FindSection(seactionId)) section->RemoveSeactionAttach(decor);
}

void MarketManager::UnlockWarehouse() {
  WarehousePrefs& warehouse = DataManager::Instance()->WarehousePrefs();
  if (!warehouse.isBuyService) return;
  // Only grows the saved list: with four items and three saved entries it becomes five long, and
  // the added entries read as locked.
  warehouse.listUnlock.resize(std::max(warehouse.listUnlock.size(), warehouseItems.size() + 1));
  for (std::size_t i = 0; i < warehouseItems.size(); ++i) {
    if (warehouse.listUnlock[i + 1]) warehouseItems[i]->Off();
  }
}

// The doors are shown until the service is bought. The rebuild is raised on each call, after the
// doors have been switched.
void MarketManager::CheckUnlockedStorage() {
  const bool isLocked = !DataManager::Instance()->WarehousePrefs().isBuyService;
  for (const auto& door : doorStorage) door->SetActive(isLocked);
  AfterReal(kRebuildDelay, [] { GamePlayEvent::BuildNavMesh.Raise(); });
}

void MarketManager::ActiveCameraModel() {
  cameraModel->SetActive(DataManager::Instance()->ServicePrefs().isBuyCamera);
}

void MarketManager::AddShelf(ShelfInMarketManager& shelf) { shelves.push_back(shelf); }

void MarketManager::RemoveShelf(ShelfInMarketManager& shelf) { RemoveFirst(shelves, Ref(shelf)); }

void MarketManager::AddCashCounter(CashCounterManager& cashCounter) {
  cashCounters.push_back(cashCounter);
}

void MarketManager::RemoveCashCounter(CashCounterManager& cashCounter) {
  RemoveFirst(cashCounters, Ref(cashCounter));
}

void MarketManager::UpdateItemInMarket() {
  StartRoutine(WaitForSeconds(kRecountDelay, [this] {
    posWaitingBuy = GetAllInChildren<PointWaiting>();
    SetMaxNpc();
  }));
}

void MarketManager::SetMaxNpc() {
  NpcManager::Instance()->SetMaxNpc(GetSizeCashCounter(), static_cast<int>(posWaitingBuy.size()));
}

// With a sales shelf, a rack and another sales shelf, the pick is between 0 and 2. With racks
// alone, shelvesId keeps its former value.
void MarketManager::RandomFireShelf() {
  std::vector<int> onSalesFloor;
  for (int i = 0; i < std::ssize(shelves); ++i) {
    if (shelves[i]->shelf->shelfType != TypeContain::Warehouse_shelves) onSalesFloor.push_back(i);
  }
  if (!onSalesFloor.empty()) shelvesId = Random::Pick(onSalesFloor);
}

void MarketManager::AddObstacleCollision(ObstacleCollision& obstacleCollision) {
  // CheckObstacle shows the listed obstacles again, and they register when shown, so without this
  // test the list would gain duplicates with every move.
  if (!Contains(obstacleCollisions, Ref(obstacleCollision))) {
    obstacleCollisions.push_back(obstacleCollision);
  }
}

void MarketManager::RemoveObstacleCollision(ObstacleCollision& obstacleCollision) {
  RemoveFirst(obstacleCollisions, Ref(obstacleCollision));
}

void MarketManager::CheckObstacle(bool x, bool canOutAreaPlace) {
  // A copy: an obstacle registers when it is shown, and would move the list under the loop.
  for (const auto& obstacle : std::vector(obstacleCollisions)) {
    obstacle->SetActive(x);
    // An obstacle with canPlaceArea set is shown but gets no collider unless canOutAreaPlace is
    // true; the others get one whenever they are shown.
    obstacle->ActiveCollier(x && (canOutAreaPlace || !obstacle->canPlaceArea));
  }
}

void MarketManager::AddCustomer(NpcConfig& npcConfig) {
  npcConfigs.push_back(npcConfig);
  marketEmptyCustomer = false;
}

void MarketManager::RemoveCustomer(NpcConfig& npcConfig) {
  RemoveFirst(npcConfigs, Ref(npcConfig));
  // The customer's counter is not recorded here, so all are asked, including those where it never
  // queued.
  for (const auto& counter : cashCounters) counter->RemoveNPCPayment(npcConfig);
  if (npcConfigs.empty()) marketEmptyCustomer = true;
}

void MarketManager::AddCustomerToPayment(NpcConfig& npc) { StartRoutine(AssignCounter(npc)); }

// Holds a Ref because the routine outlives the call that started it. The wait comes before the
// first choice too, not only between tries.
Routine MarketManager::AssignCounter(Ref<NpcConfig> npc) {
  Ref<CashCounterManager> counter;
  // While the only counter is being moved, the customer waits for it: sent to none, it would throw.
  while (!counter) {
    co_await Seconds(kCounterChoiceDelay);
    counter = LeastBusyCounter();
  }
  npc->SetCashCounterManager(counter);
  counter->AddNPCPayment(*npc);
}

// Queues of 3, 1 and 1 give the second counter, as a tie keeps the earlier one. Null when there is
// no counter or all are being moved.
Ref<CashCounterManager> MarketManager::LeastBusyCounter() const {
  Ref<CashCounterManager> best;
  for (const auto& counter : cashCounters) {
    // One that is being moved may be sold, and its queue would vanish with it.
    if (counter->Get<ShelfMovement>()->IsMoving()) continue;
    if (!best || counter->CountNpcIsPayment() < best->CountNpcIsPayment()) best = counter;
  }
  return best;
}

// A counter fails only when it has a payment and no cashier; a store without counters passes.
bool MarketManager::IsPayment() const {
  return std::ranges::all_of(cashCounters, [](const auto& counter) {
    return !counter->IsPayment() || counter->IsNpcPayment();
  });
}

bool MarketManager::CheckNpcPayment() const {
  return std::ranges::any_of(cashCounters,
                             [](const auto& counter) { return counter->IsNpcPayment(); });
}

// Tries one shelf: when the first with the product has no free point, the shopper goes to a
// waiting point even if a later shelf has room.
void MarketManager::StartBuy(SceneObject& npcConfig, int idProduct) {
  IShopper& shopper = *npcConfig.Get<IShopper>();
  const Ref<ShelfInMarketManager> shelf = FirstShelfWith(idProduct);
  const Ref<CustomerPointBuy> point = shelf ? shelf->GetCustomerPoint(npcConfig) : nullptr;
  if (!point) return shopper.GoToShelf(Random::Pick(posWaitingBuy)->Object());
  // The watch begun here first checks the shopper's target after its wait. By then GoToShelf must
  // have turned the shopper to this point, or the reservation is dropped.
  shelf->SetCustomerPoint(npcConfig, *point);
  shopper.idRow = shelf->GetIDRow(idProduct);
  shopper.GoToShelf(point->Object());
}

Ref<ShelfInMarketManager> MarketManager::FirstShelfWith(int idProduct) const {
  for (const auto& entry : shelves) {
    if (!entry->shelf->isWarehouse && !entry->CheckProductID(idProduct).empty()) return entry;
  }
  return {};
}

std::set<int> MarketManager::CheckHaveProducts() const {
  std::set<int> stocked;
  const ShelfContainerPrefs& saved = DataManager::Instance()->ShelfContainerPrefs();
  for (const auto& [key, shelf] : saved.shelfDataContainer) {
    if (shelf.isWarehouse) continue;
    for (const ShelfCompartmentDTO& compartment : shelf.compartments) {
      // A sold-out compartment can keep its product id, so the quantity decides.
      if (compartment.productQuantity > 0) stocked.insert(compartment.productID);
    }
  }
  return stocked;
}

bool MarketManager::CheckMarketEmpty() const {
  return std::ranges::all_of(
      shelves, [](const auto& shelf) { return shelf->CheckShelfCompartmentsEmpty(); });
}

SceneObject& MarketManager::GetWaitingPoint() {
  if (posWaitingBuy.empty()) Fail("The store has no waiting point");
  // Reduced before use, since a recount may have shortened the list: an idWaiting of 5 with three
  // points left gives point 2, and the next call point 0.
  idWaiting %= posWaitingBuy.size();
  return posWaitingBuy[idWaiting++]->Object();
}

// The spot is marked as taken before it is handed out, so the next caller gets another. Null means
// that all are taken.
Ref<PositionOutSide> MarketManager::GetPointOutside() {
  for (const auto& point : positionOutside) {
    if (point->IsHaveCustomer()) continue;
    point->SetIsHaveCustomer(true);
    return point;
  }
  return {};
}

// Compares squared distances, which rank the markers as true ones would. Values of 400, 90, 90 and
// 900 give index 1, in_fishing, as the first of equals wins. Without a marker in range the answer
// is 0, in_market.
PointInMap MarketManager::GetPointInMap() const {
  const SceneObject& player = *PlayerValueManager::Instance()->playerTransform;
  int nearest = 0;
  float nearestDistance = kFarthestMarker;
  for (int i = 0; i < std::ssize(pointMap); ++i) {
    const float distance = CalculateDistanceXZ(player, pointMap[i]->Position());
    if (distance >= nearestDistance) continue;
    nearest = i;
    nearestDistance = distance;
  }
  return static_cast<PointInMap>(nearest);
}

}  // namespace dunholt
