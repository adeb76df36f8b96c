// A machine that makes one drink at a time, and the registry of machines by drink. They stand in
// the cafe; what would drive them, a drink service, is not part of the game.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "cafe/furniture.h"
#include "framework/singleton.h"

namespace dunholt {

enum class BeverageMachineState { Empty, Operating, Waiting };

struct BeverageMachineFuel {
  explicit BeverageMachineFuel(std::string key) : fuelKey(std::move(key)) {}

  std::string fuelKey;
  int maxFuel = 100;
  int costPerUse = 10;
  Observable<int> CurrentFuel;

  void Initialize(int value) { CurrentFuel.Set(value); }
  void Refuel() { CurrentFuel.Set(maxFuel); }
  void Consume();
  // Exactly one use's worth is not enough.
  bool CanConsume() const { return CurrentFuel.Value() > costPerUse; }
};

class BeverageMachine : public Component, public IMoveableObject {
 public:
  // The key of its drink.
  std::string generatedItem;
  // Observables cannot be moved, hence a list.
  std::list<BeverageMachineFuel> fuels;
  Observable<int> CurrentLevel;
  // A finished drink waits in it.
  Observable<bool> HasItem;
  Observable<BeverageMachineState> CurrentState;

  void Initialize();
  // Gives the keys of the fuels that are too low.
  bool CanOperate(std::vector<std::string>& fuelMissing) const;
  // Only announces the start: the caller consumes the fuel and runs OperateProcess.
  bool TryStartOperate();
  Routine OperateProcess();
  void TakeItem();

  void Place(Vec3 worldPos) override;
  void Pickup() override;
};

class BeverageMachineManager : public SceneSingleton<BeverageMachineManager> {
 public:
  Event<BeverageMachine&> OnMachineAdd;
  Event<BeverageMachine&> OnMachineRemove;
  Event<BeverageMachine&> OnStartOperation;
  // Twice for each drink: when it is made, and when the operation is complete.
  Event<BeverageMachine&> OnItemGenerated;
  Event<BeverageMachine&> OnItemRemoved;

  // Both do nothing when there is nothing to change.
  void Add(BeverageMachine& machine);
  void Remove(BeverageMachine& machine);
  void NotifyStartOperation(BeverageMachine& machine) { OnStartOperation.Raise(machine); }
  void NotifyItemGenerated(BeverageMachine& machine) { OnItemGenerated.Raise(machine); }
  // The registry has no signal of its own for the end of an operation.
  void NotifyCompleteOperation(BeverageMachine& machine) { OnItemGenerated.Raise(machine); }
  void NotifyItemRemoved(BeverageMachine& machine) { OnItemRemoved.Raise(machine); }

 private:
  std::map<std::string, std::vector<Ref<BeverageMachine>>> _machines;
};

}  // namespace dunholt
