/*
 * Registers one template per shipped product and hangs the stock's objects under the store.
 * BuildUnit receives only a root object and finds its product by that object's name, so
 * ProductNames has to list the same catalogue field that BuildUnit compares. AddStock is separate
 * from the templates: it adds the shelf registry, then the delivery bay, and gives the delivery
 * controller child objects as the points and the parent for its boxes.
 */
#include "content/stock/stock.h"

#include "content/scenes/store_plan.h"
#include "content/stock/product_models.h"
#include "customers/checkout/conveyor.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "shell/config/product_container.h"
#include "stock/delivery/delivery_controller.h"
#include "stock/products/product_item.h"
#include "stock/shelves/shelf_manager.h"

namespace dunholt {
namespace {

// High enough for the boxes of a long order to land on each other.
constexpr Vec3 kDrop{0, 2.6f, 0};
constexpr Vec3 kSetDown{0, 0.2f, 0};

std::vector<std::string> ProductNames() {
  std::vector<std::string> names;
  for (const ProductStat& stat : ProductContainer::Shipped().productContainer) {
    names.push_back(stat.productName);
  }
  return names;
}

void BuildUnit(SceneObject& root) {
  for (const ProductStat& stat : ProductContainer::Shipped().productContainer) {
    // A name that matches no product leaves the root without a mesh, item or raycast. If two
    // products shared a name, the first would win.
    if (stat.productName != root.name) continue;
    root.Add<MeshRenderer>(ProductMesh(stat));
    root.Add<ProductItem>().LoadStat(stat);
    root.Add<ProductRaycast>();
    return;
  }
}

const TemplateFamily kUnits("Products", ProductNames, BuildUnit);

}  // namespace

void AddStock(SceneObject& store) {
  store.AddChild("Shelves").Add<ShelfManager>();

  SceneObject& bay = store.AddChild("Delivery");
  auto& delivery = bay.Add<DeliveryController>();
  for (const Vec3 point : plan::kDeliveryPoints) {
    delivery.spawnBoxTrans.push_back(bay.AddChild("DeliveryPoint", point + kDrop));
  }
  delivery.spawnFirstBoxTrans = bay.AddChild("FirstBoxPoint", plan::kFirstBox + kSetDown);
  delivery.houseFurnitureSpawnTrans =
      bay.AddChild("HouseFurniturePoint", plan::kHouseFurnitureDelivery + kDrop);
  delivery.houseDecorSpawnTrans =
      bay.AddChild("HouseDecorPoint", plan::kHouseDecorDelivery + kDrop);
  delivery.boxParent = bay.AddChild("Boxes");
}

}  // namespace dunholt
