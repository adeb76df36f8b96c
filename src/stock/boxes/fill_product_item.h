// The contents of a product box, and their way onto a shelf and back, one unit at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cafe/cakes/db_keys.h"
#include "stock/products/product_spots.h"

namespace dunholt {

class AreaStorage;
class Box;
class ProductItem;
struct BoxInforView;

// The product name of what holds no product.
inline const std::string kNoProductName = DBKeys::null;

class FillProductItem : public Component {
 public:
  using Callback = std::function<void()>;

  Ref<SpotGrid> spots;
  // Holds no products, and loads none.
  bool isFuniture = false;

  // The product, and what follows from it once it is loaded.
  int idItem = 0;
  std::string nameProduct = kNoProductName;
  TypeContain typeContain = TypeContain::None;
  TypeSizeContain sizeContain = TypeSizeContain::None;
  bool isBoxEmpty = false;
  // The compartment that the next unit goes to or comes from.
  Ref<AreaStorage> areaStorage;

  int GetQuantityInBox() const { return static_cast<int>(products.size()); }
  // "7/12".
  std::string GetProductCountPut() const;
  BoxInforView GetProductInfor() const;

  // Spawns as many units as the box's quantity says and its arrangement holds.
  void LoadProduct(int productId, bool isStorage);
  // The player's step; `emptied` runs when no unit is left.
  void Fill(const Callback& emptied);
  // The stocker's step. `cannotFill` runs when the box is empty or the unit is refused, and
  // `noRoom` when the compartment is missing or full.
  void FillStaff(const Callback& cannotFill, const Callback& noRoom);
  // Takes one unit back; `filled` runs if one came.
  void PutInBox(const Callback& filled);
  void DeSpawnAllProduct();

 private:
  void Created() override;

  void OfferTopUnit(bool shocker, Callback fail);
  void CountChanged();
  void CheckEmpty() { isBoxEmpty = products.empty(); }
  void ShowCount() const;

  Ref<Box> box;
  // The last one is on top.
  std::vector<Ref<ProductItem>> products;
  ProductSpots spotUsed;
};

}  // namespace dunholt
