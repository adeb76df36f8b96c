// The rows of a counter's belt, and what makes a row and its products scannable.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class BoxCollider;
class Outline;
class ProductItem;

// Marks one slot of a row.
class ItemConveyor : public Component {};

// Its collider is on only while there is something to scan.
class RowConveyor : public Component {
 public:
  // Front first.
  std::vector<Ref<ItemConveyor>> itemConveyors;

  int CountProduct() const { return static_cast<int>(productItems.size()); }
  // The next to scan; empty when the row is.
  Ref<ProductItem> GetProductItem() const;
  void InsertProductItem(ProductItem& productItem);
  // If this row holds the product: calls back and sends it into the bag.
  void RemoveProductItem(ProductItem& productItem, const std::function<void()>& callback);
  void ActiveEffectProduct(bool on);

 private:
  void Created() override;
  void UpdateConveyor(bool isPath);
  void FlyToBag(ProductItem& productItem);
  void PlaySound();

  std::deque<Ref<ProductItem>> productItems;
  Ref<BoxCollider> boxCollider;
};

class RowRaycast : public Component {
 public:
  Ref<RowConveyor> rowConveyor;

  void ScanProduct();
};

// On every unit of a product.
class ProductRaycast : public Component {
 public:
  // At the counter that the product stands on.
  void ScanProduct();
  void ActiveHighlight(bool on);

 private:
  // Few of a store's thousands of units are ever outlined, so this is made on demand.
  Ref<Outline> highlightEffect;
};

}  // namespace dunholt
