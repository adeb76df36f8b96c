/*
 * Hands out units from a shelf's compartments, closes a waiting point when a shelf or wall enters
 * it and reopens it on leaving, and deals the outside spots in rotation.
 */
#include "customers/store/customer_points.h"

#include "customers/npc/npc_config.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "stock/shelves/area_storage.h"

namespace dunholt {
namespace {

bool IsFixture(const Collider& collider) {
  const std::string& tag = collider.Object().tag;
  return tag == tags::kShelf || tag == tags::kWall;
}

}  // namespace

Ref<ProductItem> CustomerPointBuy::GetProductInFloor(int floor) const {
  const Ref<AreaStorage> area = listAreaStorage.at(floor);
  if (!area || !area->Object().IsActive()) return {};
  return area->GetProductsInRow();
}

void CustomerPointBuy::ActionFire(bool obj) {
  if (obj) isHaveCustomer = false;
}

void PointWaiting::TriggerEntered(Collider& other) {
  if (IsFixture(other)) isReady = false;
}

void PointWaiting::TriggerLeft(Collider& other) {
  if (IsFixture(other)) isReady = true;
}

Ref<SceneObject> WaitingOutside::AddNpcToWaitingOutsides(NpcConfig& npc) {
  if (waitingOutsides.empty()) return {};
  // Wrapped before use, so three spots are dealt as 0, 1, 2, 0, and the index stays valid even if
  // the list has shrunk.
  id %= waitingOutsides.size();
  const Ref<SceneObject> spot = waitingOutsides[id++];
  npc.Object().SetParent(spot);
  return spot;
}

}  // namespace dunholt
