// Keeps the ground floor trading while the player is upstairs, on the saved records alone: the
// clock runs, working cashiers sell from the shelves, and the stocker refills them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class Button;
class Image;
class TimeInGame;

struct DetailShelfCompartment {
  std::string shelfKey;
  int IDShelfCompartment = 0;  // its index in the shelf's record
  int idProduct = 0;
  int quantity = 0;
};

struct DetailCashierWorking {
  std::string key;       // the register's
  float timeRemain = 0;  // game minutes; -99 for a permanent cashier
};

class SimulatorFloor1 : public Component {
 public:
  Ref<TimeInGame> timeInGame;
  Ref<Button> loadGameplayButton;
  Ref<Button> openCloseMarket;
  // Green while the store is open, and red while it is closed.
  Ref<Image> colorImage;

  int QuantityProductBuy() const;
  // Seconds between customers; not positive from six cashiers on.
  float CalculateTimeSpawnCustomer() const;

 private:
  void Shown() override;
  void Started() override;

  void ToggleMarket();
  void OpenOrCloseMarket(bool open);
  void GoDownstairs();
  void ConvertTimeFormat(int minutes);
  Routine RunClock();

  void ListWorkingCashiers();
  Routine RunCashierTime();
  Routine TakeMinuteFromCashiers();

  void ListStockedCompartments();
  Routine SendCustomers();
  Routine Shop();
  void SellOneUnit();
  void PayTakings();

  Routine RunStocker();
  void RefillFromOneBox();

  std::vector<DetailCashierWorking> cashierActive;
  std::vector<DetailShelfCompartment> detailShelfCompartments;
  // Every product that has a compartment.
  std::vector<int> productActive;
  // Of every customer still shopping, so that leaving the floor pays for units already taken.
  float takings = 0;
  RoutineHandle customerLoop;
  RoutineHandle cashierLoop;
};

}  // namespace dunholt
