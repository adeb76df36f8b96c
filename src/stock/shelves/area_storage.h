// The two halves of a shelf's compartment: what is saved of it, and the area that holds its units.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stock/products/product_spots.h"

namespace dunholt {

class AreaStorage;
class ProductItem;
class Shelf;
class TagPriceRaycast;

// Also on each row of a storage rack, where it counts boxes.
class ShelfCompartment : public Component {
 public:
  // The capacity.
  int id = 1;
  std::string productName;
  int productQuantity = 0;
  // 0 for none. It outlasts the last unit that a customer takes, so that staff refill it.
  int idProduct = 0;
  TypeSizeContain sizeContain = TypeSizeContain::None;
  // Empty on a rack.
  Ref<AreaStorage> areaStorage;

  void UpdateInforFromDataSave();
};

class AreaStorage : public Component {
 public:
  // Who offers a unit, and what they want to hear. Each callback is optional.
  struct Offer {
    // The stocker is refused without a notice.
    bool shocker = false;
    // At once, while the unit is still where it was.
    std::function<void()> accepted{};
    // When it has landed.
    std::function<void()> done{};
    std::function<void()> fail{};
  };

  // The kind of products that it takes.
  TypeContain typeContain = TypeContain::None;
  Ref<SpotGrid> spots;
  Ref<TagPriceRaycast> tagPrice;
  Ref<ShelfCompartment> shelfCompartment;

  // Whether there is room for a unit; ask before PlaceProducts.
  bool CheckAvaiable(bool showNotification) const;
  // Flies the unit to the first free spot, or refuses it.
  void PlaceProducts(ProductItem& productItem, const Offer& offer);
  // The unit placed last, for a box of that product. Empty when there is none.
  Ref<ProductItem> PutInProducts(int productId);
  // The unit placed last, for a customer, who re-parents it. Empty when there is none.
  Ref<ProductItem> GetProductsInRow();
  void LoadProductData(int productID, int quantity);
  // Forgets the compartment's product if no unit is left.
  void ResetAreaStore();

  bool CheckEmptyProduct() const { return productItems.empty(); }
  // In the order of placing.
  const std::vector<Ref<ProductItem>>& ProductItems() const { return productItems; }
  const ProductSpots& SpotPlaceProducts() const { return spotPlaceProducts; }
  Ref<SpotPlaceProduct> GetSpotNotHaveProduct() const { return FirstFreeSpot(spotPlaceProducts); }
  // Lays out the spots that an arrangement uses.
  void GetSpotUsed(TypeSizeContain arrangement);
  // Takes in the units that already stand on the spots, and hides the tag when there are none.
  void CheckCountItemInFloor();

 private:
  void Created() override;
  void Shown() override;

  bool Admits(const ProductItem& unit, const Offer& offer);
  void Claim(const ProductItem& unit);
  void FlyToSpot(ProductItem& unit, SpotPlaceProduct& spot, std::function<void()> done);
  void AdvanceTutorial();
  void AskForPriceOnce(bool shocker);
  Ref<ProductItem> Pop();
  void SaveAndRefresh();
  Routine FillAll();

  // 0 while it holds no unit.
  int idProduct = 0;
  ProductSpots spotPlaceProducts;
  std::vector<Ref<ProductItem>> productItems;
  Ref<Shelf> shelf;
  // Picks the height of a unit's arc.
  int floor = 0;
};

}  // namespace dunholt
