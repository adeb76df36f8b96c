// A shelf or rack as the store sees it: what it holds, and who stands in front of it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class CustomerPointBuy;
class Shelf;
class ShelfCompartment;

class ShelfInMarketManager : public Component {
 public:
  bool isFreezer = false;
  // Found on its object and among its children.
  Ref<Shelf> shelf;
  std::vector<Ref<CustomerPointBuy>> customerPoints;
  std::vector<Ref<ShelfCompartment>> shelfCompartments;

  // The walker's own point, or else the first free one.
  Ref<CustomerPointBuy> GetCustomerPoint(SceneObject& npcConfig) const;
  // Reserves the point until the walker has been there and left, or has turned to something else.
  void SetCustomerPoint(SceneObject& npcConfig, CustomerPointBuy& customerPoint);

  // The product of every stocked compartment if `idProduct` is among them, or else nothing.
  std::vector<int> CheckProductID(int idProduct) const;
  // A random one of the compartments that hold the product. Throws when none does.
  int GetIDRow(int idProduct) const;
  bool CheckShelfCompartmentsEmpty() const;

 private:
  void Created() override;
  void Started() override;
  void Hidden() override;
  void Destroyed() override;

  Routine WatchReservation(Ref<SceneObject> walker, Ref<CustomerPointBuy> point);
};

}  // namespace dunholt
