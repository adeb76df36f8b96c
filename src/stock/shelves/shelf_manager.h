// The registry of the placed shelves. It rebuilds the saved ones and makes new ones, as its
// children.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

class BaseShelf;
class Shelf;
struct ProductStat;
struct ShelfDTO;

class ShelfManager : public SceneSingleton<ShelfManager> {
 public:
  // All in the order of registration: every shelf, the sales shelves, and the storage racks.
  std::vector<Ref<BaseShelf>> shelves;
  std::vector<Ref<Shelf>> shelfInMarket;
  std::vector<Ref<Shelf>> shelfInStorages;
  // The shelf created last.
  Ref<SceneObject> newShelfTransform;

  // Spawns a shelf with a fresh id and files its record.
  BaseShelf& CreatNewShelf(TypeContain type, ShelfSize size, Vec3 position, Quat rotation);
  // Takes it off the lists; its record and its object are the caller's business.
  void RemoveShelf(BaseShelf& shelf);
  // Also deletes its record and takes it out of the store's registry.
  void Unregister(BaseShelf& shelf);
  Ref<BaseShelf> CheckShelfExistInScene(std::string_view name) const;
  // Assigns a product to an empty compartment of the sales shelf of that name.
  void UpdateShelfCompartmentInfor(std::string_view shelfName, const ProductStat& stat,
                                   int compartnentIndex);

 private:
  void Started() override;

  void LoadAllShelf();
  void Restore(const std::string& key, const ShelfDTO& dto);
  Routine MoveStraysOutOfTheWay(std::vector<Ref<BaseShelf>> restored);
  // Moves a restored shelf where it fits, or packs it back into its box.
  void KeepOutOfTheWay(BaseShelf& shelf);
  // Notes the id that ends a saved key as taken; none when the key ends in no number.
  std::optional<int> GetIDShelf(std::string_view shelfName);
  BaseShelf& Spawn(TypeContain type, ShelfSize size, Vec3 position, Quat rotation);
  // Names the shelf after its save key and lists it.
  void UpdateShelfInfor(BaseShelf& shelf);
  void GetShelfInStorage();
  int GetNewID();

  // Those of sold shelves too.
  std::set<int> idShelves;
};

}  // namespace dunholt
