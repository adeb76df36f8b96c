/*
 * Takes a drink machine from Empty through Operating to Waiting and back, and registers placed
 * machines under the key of their drink. After a successful TryStartOperate, OperateProcess makes
 * the drink and TakeItem empties the machine again. The manager's events report these steps to
 * whoever listens.
 */
#include "cafe/drinks/beverage_machine.h"

namespace dunholt {
namespace {

constexpr float kOperatingSeconds = 1;

BeverageMachineManager& Machines() { return *BeverageMachineManager::Instance(); }

}  // namespace

void BeverageMachineFuel::Consume() {
  // With 5 left and a cost of 10 the fuel ends at 0, not at -5.
  if (CurrentFuel.Value() > 0) CurrentFuel.Set(std::max(CurrentFuel.Value() - costPerUse, 0));
}

void BeverageMachine::Initialize() {
  CurrentLevel.Set(0);
  HasItem.Set(false);
  CurrentState.Set(BeverageMachineState::Empty);
}

bool BeverageMachine::CanOperate(std::vector<std::string>& fuelMissing) const {
  fuelMissing.clear();
  // Goes through all the fuels instead of stopping at the first, so the caller learns every one
  // that is short. A machine without fuels passes.
  for (const BeverageMachineFuel& fuel : fuels) {
    if (!fuel.CanConsume()) fuelMissing.push_back(fuel.fuelKey);
  }
  return fuelMissing.empty();
}

bool BeverageMachine::TryStartOperate() {
  std::vector<std::string> fuelMissing;
  if (!CanOperate(fuelMissing) || HasItem.Value()) return false;
  Machines().NotifyStartOperation(*this);
  return true;
}

Routine BeverageMachine::OperateProcess() {
  CurrentState.Set(BeverageMachineState::Operating);
  co_await Seconds(kOperatingSeconds);
  // Set before the state, so that an observer of Waiting already finds the drink.
  HasItem.Set(true);
  CurrentState.Set(BeverageMachineState::Waiting);
  Machines().NotifyItemGenerated(*this);
  Machines().NotifyCompleteOperation(*this);
}

void BeverageMachine::TakeItem() {
  HasItem.Set(false);
  CurrentState.Set(BeverageMachineState::Empty);
  Machines().NotifyItemRemoved(*this);
}

void BeverageMachine::Place(Vec3) { Machines().Add(*this); }

void BeverageMachine::Pickup() { Machines().Remove(*this); }

void BeverageMachineManager::Add(BeverageMachine& machine) {
  std::vector<Ref<BeverageMachine>>& listed = _machines[machine.generatedItem];
  if (std::ranges::count(listed, Ref(machine))) return;
  listed.push_back(machine);
  OnMachineAdd.Raise(machine);
}

void BeverageMachineManager::Remove(BeverageMachine& machine) {
  // The machine is looked up under its present key, so generatedItem must not change while it is
  // registered.
  const auto listed = _machines.find(machine.generatedItem);
  if (listed == _machines.end() || !EraseFirst(listed->second, machine)) return;
  if (listed->second.empty()) _machines.erase(listed);
  OnMachineRemove.Raise(machine);
}

}  // namespace dunholt
