#include "shell/save/world_prefs.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace dunholt {
namespace {

// An id counter that fell behind its records would give a new object the key of an old one.
template <class Record>
int PastEveryKey(int counter, const OrderedMap<std::string, Record>& records, int largest) {
  counter = std::clamp(counter, 0, largest);
  for (const auto& [key, record] : records) {
    const int id = ParseInt(std::string_view(key).substr(key.rfind('_') + 1)).value_or(-1);
    if (id < largest) counter = std::max(counter, id + 1);
  }
  return counter;
}

int CountPermanentCashiers(const CashRegisterContainerPrefs& prefs) {
  return std::ranges::count_if(prefs.cashRegisterDataContainer, [](const auto& entry) {
    return entry.second.HasPermanentCashier();
  });
}

}  // namespace

void ProductContainerPrefs::OnLoad() {
  // A negative price, from a damaged save, paid customers for what they took, and an absurd one
  // was charged as it stood; without its entry the product is back at its unit cost.
  constexpr float kHighestPrice = 10'000;
  std::vector<int> unpayable;
  for (const auto& [id, price] : productDataContainer) {
    if (price < 0 || price > kHighestPrice) unpayable.push_back(id);
  }
  for (int id : unpayable) productDataContainer.Erase(id);
}

void ShelfContainerPrefs::OnLoad() {
  // Register counts out of range let the furniture shop sell more than the level allows, or none.
  Limit(currentCashRegisterBuy, 0);
  Limit(currentCashRegisterCanBuy, 1);
}

void BoxContainerPrefs::OnLoad() {
  boxCount = PastEveryKey(boxCount, boxDataContainer, kLargestCount);
}

bool CashRegisterContainerPrefs::GetCashierIAP() {
  const int seated = CountPermanentCashiers(*this);
  countCashierIAPMax = std::max(countCashierIAPMax, seated);
  return seated < countCashierIAPMax;
}

void CashRegisterContainerPrefs::OnLoad() {
  cashRegisterCount = PastEveryKey(cashRegisterCount, cashRegisterDataContainer, kLargestCount);
  Limit(countCashierIAPMax, 0);
  if (countCashierIAPMax == 0) countCashierIAPMax = CountPermanentCashiers(*this);
}

void DecorPrefs::OnLoad() {
  decorCount = PastEveryKey(decorCount, decorDataContainer, kLargestCount);
  // The roof shop indexes the list by colour, and the roof takes the chosen colour's entry.
  Pad(listRoofColorUnlock, OnlyFirstSet(kRoofColors));
  Limit(currentRoofColor, 0, kRoofColors - 1);
}

void HouseFurniturePrefs::OnLoad() {
  furnitureCount = PastEveryKey(furnitureCount, houseFurnitureDataContainer, kLargestCount);
}

int GarbagePrefs::GetID() const {
  while (true) {
    const int id = Random::Range(kFirstRandomId, kRandomIdEnd);
    if (!garbageDataContainer.Contains(id)) return id;
  }
}

}  // namespace dunholt
