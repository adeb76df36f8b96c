/*
 * Runs the store as a set of routines that work on the save instead of on shelves and customers in
 * the scene. The market event starts and stops the customer and cashier loops, while the clock and
 * the stocker run apart from it. Shoppers draw units from a working list of stocked compartments;
 * each sale lowers both that list and the save, and each refill rebuilds the list. The price of
 * the units gathers in one shared sum until a shopper finishes or the player leaves.
 */
#include "customers/store/simulator_floor1.h"

#include <algorithm>

#include "customers/checkout/cash_register.h"
#include "customers/npc/npc_payment_generate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/day/day_widgets.h"
#include "player/hud/popup_game_play.h"
#include "shell/config/config_gameplay.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "shell/startup/loading_manager.h"

namespace dunholt {
namespace {

constexpr Color kOpenColor{0, 1, 0, 1};
constexpr Color kClosedColor{1, 0, 0, 1};
constexpr float kLongestCustomerInterval = 22.5f;
constexpr float kSavedByEachCashier = 4.3f;
constexpr float kStockerInterval = 10;
// Both the id and the time of a register without a cashier.
constexpr int kNoCashier = -1;

DataManager& Data() { return *DataManager::Instance(); }
DayGameplayPrefs& Today() { return Data().DayGameplayPrefs(); }
Pulse EveryMinute() { return Pulse(ConfigExtension::GetConfigGameplay().SecondsPerGameMinute()); }

// A rack is left out: its record counts boxes and is rebuilt from the boxes' own records, so units
// sold from it or put into it would be paid for, or vanish, and the boxes stay as they were.
template <class Visit>
void ForEachCompartment(Visit visit) {
  // Visitors get the saved record itself, so one that takes it by plain reference changes the
  // save.
  for (auto& [key, shelf] : Data().ShelfContainerPrefs().shelfDataContainer) {
    if (shelf.isWarehouse) continue;
    for (int i = 0; i < std::ssize(shelf.compartments); ++i) visit(shelf.compartments[i], key, i);
  }
}

}  // namespace

void SimulatorFloor1::Shown() {
  Listen(GamePlayEvent::OpenOrCloseMarket, &SimulatorFloor1::OpenOrCloseMarket);
}

// Cashiers and stock are both listed in this one call, before the first customer, because
// SendCustomers waits a frame. Raising the event also reaches this object, and so starts the loops
// if the save says open.
void SimulatorFloor1::Started() {
  ListWorkingCashiers();
  openCloseMarket->onClick.Subscribe(*this, &SimulatorFloor1::ToggleMarket);
  GamePlayEvent::OpenOrCloseMarket.Raise(Today().open);
  StartRoutine(RunClock());
  ListStockedCompartments();
  loadGameplayButton->onClick.Subscribe(*this, &SimulatorFloor1::GoDownstairs);
  StartRoutine(RunStocker());
}

void SimulatorFloor1::ToggleMarket() {
  DayGameplayPrefs& today = Today();
  // Changed before the event, as the loops that it starts read the saved flag and end when it is
  // false.
  today.open = !today.open;
  GamePlayEvent::OpenOrCloseMarket.Raise(today.open);
}

void SimulatorFloor1::OpenOrCloseMarket(bool open) {
  colorImage->SetColor(open ? kOpenColor : kClosedColor);
  // Stopped even on opening, so that a repeated event does not leave two loops running.
  customerLoop.Stop();
  cashierLoop.Stop();
  if (!open) return;
  customerLoop = StartRoutine(SendCustomers());
  cashierLoop = StartRoutine(RunCashierTime());
}

// A customer still filling a basket pays for it here: else the units he took would leave the
// saved shelves unpaid.
void SimulatorFloor1::GoDownstairs() {
  StopRoutines();
  if (takings > 0) PayTakings();
  LoadingManager::Instance()->LoadSceneGame(SceneGame::Gameplay);
}

void SimulatorFloor1::ConvertTimeFormat(int minutes) {
  timeInGame->UpdateTimeText(minutes, Today().timeStart);
}

// It runs whether the store is open or not.
Routine SimulatorFloor1::RunClock() {
  Pulse minute = EveryMinute();
  while (true) {
    ConvertTimeFormat(Today().timeInGameplay);
    GamePlayEvent::UpdateSkyAndLight.Raise();
    if (Today().timeInGameplay >= PopupGamePlay::kTicksPerDay) break;
    co_await minute.Next();
    ++Today().timeInGameplay;
  }
  Today().isEndDay = true;
  Today().open = false;
  GamePlayEvent::OpenOrCloseMarket.Raise(false);
}

void SimulatorFloor1::ListWorkingCashiers() {
  for (const auto& [key, till] : Data().CashRegisterContainerPrefs().cashRegisterDataContainer) {
    // A permanent cashier's time is a negative marker, so the test for time left would miss it.
    if (till.cashierTimeRemain == CashRegister::kPermanent || till.cashierTimeRemain > 0) {
      cashierActive.push_back({key, till.cashierTimeRemain});
    }
  }
}

Routine SimulatorFloor1::RunCashierTime() {
  Pulse minute = EveryMinute();
  while (true) {
    co_await minute.Next();
    if (!Today().open) co_return;
    co_await TakeMinuteFromCashiers();
  }
}

Routine SimulatorFloor1::TakeMinuteFromCashiers() {
  // Backwards, as erasing one moves only those already done.
  for (std::size_t i = cashierActive.size(); i-- > 0;) {
    DetailCashierWorking& cashier = cashierActive.at(i);
    auto& till = Data().CashRegisterContainerPrefs().cashRegisterDataContainer.At(cashier.key);
    if (cashier.timeRemain != CashRegister::kPermanent) {
      till.cashierTimeRemain = --cashier.timeRemain;
      // A cashier with 2 left goes to 1, 0 and then -1, and leaves on the third minute. The
      // permanent marker lies below -1 too, which is why it is tested first.
      if (cashier.timeRemain <= kNoCashier) {
        till.cashierTimeRemain = till.cashierID = kNoCashier;
        cashierActive.erase(cashierActive.begin() + i);
      }
    }
    co_await NextFrame();
  }
}

void SimulatorFloor1::ListStockedCompartments() {
  detailShelfCompartments.clear();
  ForEachCompartment([this](const ShelfCompartmentDTO& held, const std::string& key, int index) {
    if (held.productQuantity <= 0) return;
    detailShelfCompartments.push_back({key, index, held.productID, held.productQuantity});
  });
}

int SimulatorFloor1::QuantityProductBuy() const {
  return NpcPaymentGenerate::Shipped().QuantityProductBuy(Data().UserPrefs().level);
}

float SimulatorFloor1::CalculateTimeSpawnCustomer() const {
  // One cashier gives 22.5 - 4.3 = 18.2 seconds, and five give 1.
  return kLongestCustomerInterval - kSavedByEachCashier * cashierActive.size();
}

Routine SimulatorFloor1::SendCustomers() {
  co_await NextFrame();
  if (!Today().open) co_return;
  // Fixed for this opening: a cashier who leaves does not slow the flow, but it ends when the last
  // one has left.
  const float interval = CalculateTimeSpawnCustomer();
  while (!cashierActive.empty()) {
    co_await Seconds(interval);
    StartRoutine(Shop());
  }
}

Routine SimulatorFloor1::Shop() {
  const int basket = QuantityProductBuy();
  if (detailShelfCompartments.empty()) {
    customerLoop.Stop();
    co_return;
  }
  // Looks at the list again for each unit, since other shoppers sell between frames: a basket of 5
  // with 3 units left ends at 3.
  for (int unit = 0; unit < basket && !detailShelfCompartments.empty(); ++unit) {
    SellOneUnit();
    co_await NextFrame();
  }
  PayTakings();
}

void SimulatorFloor1::SellOneUnit() {
  const auto held = detailShelfCompartments.begin() + Random::Index(detailShelfCompartments.size());
  ShelfDTO& shelf = Data().ShelfContainerPrefs().shelfDataContainer.At(held->shelfKey);
  shelf.compartments.at(held->IDShelfCompartment).productQuantity = --held->quantity;
  takings += Data().ProductContainerPrefs().productDataContainer.ValueOr(held->idProduct, 0);
  // Comes last, since erasing invalidates the iterator.
  if (held->quantity == 0) detailShelfCompartments.erase(held);
}

void SimulatorFloor1::PayTakings() {
  // If one shopper has taken goods for 4 and another for 2.5, the first to finish pays 6.5.
  // Setting the sum to zero keeps the other from paying for the same units again.
  GameEvent::ClaimCash.Raise(std::exchange(takings, 0), nullptr);
}

Routine SimulatorFloor1::RunStocker() {
  ForEachCompartment([this](const ShelfCompartmentDTO& held, const std::string&, int) {
    // Sold-out compartments count too, or their products would not be refilled.
    if (held.productID <= 0 || std::ranges::count(productActive, held.productID)) return;
    productActive.push_back(held.productID);
  });
  while (Data().WarehousePrefs().isBuyStaff) {
    co_await Seconds(kStockerInterval);
    Log::Info("staff");
    RefillFromOneBox();
  }
}

void SimulatorFloor1::RefillFromOneBox() {
  auto& boxes = Data().BoxContainerPrefs().boxDataContainer;
  const auto found = std::ranges::find_if(boxes, [this](const auto& entry) {
    return entry.second.quantity >= 1 && std::ranges::count(productActive, entry.second.idItem);
  });
  if (found == boxes.end()) return;

  BoxDTO& box = found->second;
  ForEachCompartment([&box](ShelfCompartmentDTO& held, const std::string&, int) {
    if (box.quantity < 1 || held.productID != box.idItem) return;
    // The record's id serves as the capacity: with 12, 5 units inside and a box of 4, the 7 free
    // places are clamped to 4, which empties the box.
    const int capacity = held.id;
    // Not below 0: a compartment above its capacity would hand units back into the box.
    const int added = std::clamp(capacity - held.productQuantity, 0, box.quantity);
    held.productQuantity += added;
    box.quantity -= added;
    Log::Info("product {}", box.quantity);
    Log::Info("Quantity {}", held.productQuantity);
  });
  // The key is copied because the original goes with the deleted entry; box must not be used after
  // this.
  if (box.quantity == 0) Data().DeleteBoxKey(std::string(found->first));
  // Without this the working counts would be stale, and the next sale would write the old quantity
  // over the refill.
  ListStockedCompartments();
}

}  // namespace dunholt
