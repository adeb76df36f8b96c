#include "customers/store/shelf_in_market_manager.h"

#include <algorithm>

#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "customers/store/shopper.h"
#include "engine/core/random.h"
#include "framework/utils/collections.h"
#include "framework/utils/transform_extension.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"

namespace dunholt {
namespace {

constexpr float kWatchInterval = 0.1f;
constexpr float kStandingSquared = 0.2f;

bool IsStocked(const Ref<ShelfCompartment>& compartment) {
  return compartment->productQuantity > 0;
}

}  // namespace

void ShelfInMarketManager::Created() { shelf = Get<Shelf>(); }

void ShelfInMarketManager::Started() {
  shelfCompartments = GetAllInChildren<ShelfCompartment>();
  customerPoints = GetAllInChildren<CustomerPointBuy>();
  for (const auto& point : customerPoints) point->isFreezer = isFreezer;
}

// Hiding ends the watches: a shelf that the pool hands out again would keep its points taken.
void ShelfInMarketManager::Hidden() {
  for (const auto& point : customerPoints) point->SetIsHaveCustomer(nullptr);
}

// Destroyed unsold (a fire, the scene's end), it would stay listed and throw at the next look.
void ShelfInMarketManager::Destroyed() {
  if (const auto market = MarketManager::Instance()) market->RemoveShelf(*this);
}

Ref<CustomerPointBuy> ShelfInMarketManager::GetCustomerPoint(SceneObject& npcConfig) const {
  for (const auto& point : customerPoints) {
    if (point->IsValid(npcConfig)) return point;
  }
  for (const auto& point : customerPoints) {
    if (point->IsNull()) return point;
  }
  return {};
}

void ShelfInMarketManager::SetCustomerPoint(SceneObject& npcConfig,
                                            CustomerPointBuy& customerPoint) {
  customerPoint.SetIsHaveCustomer(npcConfig);
  StartRoutine(WatchReservation(npcConfig, customerPoint));
}

Routine ShelfInMarketManager::WatchReservation(Ref<SceneObject> walker,
                                               Ref<CustomerPointBuy> point) {
  const Ref<IShopper> shopper = walker->Get<IShopper>();
  bool hasArrived = false;
  while (true) {
    co_await Seconds(kWatchInterval);
    // Freed by an earlier watch and taken since, the point would be freed under its new occupant.
    if (!walker || !point->IsValid(*walker)) co_return;
    // A walker sent elsewhere before he arrived would keep the point from everyone for good.
    if (!walker->IsActive() || shopper->GetTarget() != Ref(point->Object())) break;
    const bool isThere =
        CalculateDistanceXZ(*walker, point->Object().Position()) <= kStandingSquared;
    if (hasArrived && !isThere) break;
    hasArrived = isThere;
  }
  point->SetIsHaveCustomer(nullptr);
}

std::vector<int> ShelfInMarketManager::CheckProductID(int idProduct) const {
  std::vector<int> idProducts;
  for (const auto& compartment : shelfCompartments) {
    if (IsStocked(compartment)) idProducts.push_back(compartment->idProduct);
  }
  if (!Contains(idProducts, idProduct)) idProducts.clear();
  return idProducts;
}

int ShelfInMarketManager::GetIDRow(int idProduct) const {
  std::vector<Ref<ShelfCompartment>> holding;
  for (const auto& compartment : shelfCompartments) {
    if (IsStocked(compartment) && compartment->idProduct == idProduct) {
      holding.push_back(compartment);
    }
  }
  return Random::Pick(holding)->Object().SiblingIndex();
}

bool ShelfInMarketManager::CheckShelfCompartmentsEmpty() const {
  return std::ranges::none_of(shelfCompartments, IsStocked);
}

}  // namespace dunholt
