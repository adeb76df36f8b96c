/*
 * Builds the customers' side of the store: the registry component with its waiting places and map
 * markers, the open and closed sign, the waypoint graph with its spawner, the walkable surface,
 * and the stand points at a shelf. The functions add scene objects and hand references to them to
 * components, so what is looked up by name has to be in the store beforehand. Spots, markers and
 * waypoints come from the plan tables, while the caller passes the walkable area and a shelf's
 * stand points.
 */
#include "content/customers/market.h"

#include <fmt/core.h>

#include "content/people/cast.h"
#include "content/scenes/store_plan.h"
#include "content/staff/incidents.h"
#include "content/stock/movable.h"
#include "content/town/scenery.h"
#include "content/town/store_building.h"
#include "content/town/store_props.h"
#include "customers/navigation/graph.h"
#include "customers/navigation/nav_mesh_control.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/customer_points.h"
#include "customers/store/market_manager.h"
#include "customers/store/shelf_in_market_manager.h"
#include "customers/store/status_market_raycast.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "stock/shelves/area_storage.h"

namespace dunholt {
namespace {

// So that nobody meets their double in a queue, while the order still varies.
constexpr int kCustomersBetweenVisits = people::kCustomerCount - 3;

void AddWaitingPoints(SceneObject& store) {
  SceneObject& points = store.AddChild("WaitingPoints");
  for (const plan::Spot& spot : plan::kWaitingPoints) {
    // The name is formatted before the child is added, so the numbering starts at Waiting_0.
    SceneObject& point = plan::AddAt(points, fmt::format("Waiting_{}", points.ChildCount()), spot);
    point.layer = layers::kZone;
    // The centre is twice the radius above the spot, which leaves the sphere's lowest point 0.25
    // above it.
    point.Add<SphereCollider>(0.25f, Vec3{0, 0.5f, 0}).SetTrigger();
    point.Add<PointWaiting>();
  }
}

WaitingOutside& AddOutsideSpots(SceneObject& store) {
  SceneObject& spots = store.AddChild("WaitingOutside");
  auto& waiting = spots.Add<WaitingOutside>();
  for (const plan::Spot& spot : plan::kOutsideSpots) {
    SceneObject& point = plan::AddAt(spots, fmt::format("Outside_{}", spots.ChildCount()), spot);
    point.Add<PositionOutSide>();
    // The list keeps the order of plan::kOutsideSpots.
    waiting.waitingOutsides.push_back(point);
  }
  return waiting;
}

}  // namespace

void AddMarket(SceneObject& store) {
  auto& market = store.Add<MarketManager>();
  // The lookups happen now, so the storage doors and the camera must be in the store already, as
  // well as the trash can.
  market.doorStorage = {store.Find(kStorageDoorsName)};
  market.cameraModel = store.Find(kStoreCameraName);
  market.trashCanTransform = store.Find("TrashCan");
  market.cashierWaitingTransform = plan::AddAt(store, "CashierWaiting", plan::kCashierBreak);
  market.poolProducts = store.AddChild("PoolProducts");
  market.waitingOutside = AddOutsideSpots(store);
  AddWaitingPoints(store);
  for (const Vec3& marker : plan::kMapMarkers) {
    // The length of the list is the value of the next PointInMap, so the third marker finds 2 and
    // takes the name of enumerator 2. The order of plan::kMapMarkers must therefore match that of
    // the enum.
    const auto area = static_cast<PointInMap>(market.pointMap.size());
    market.pointMap.push_back(store.AddChild(std::string(EnumName(area)), marker));
  }
}

void AddStoreSign(SceneObject& store) {
  const StoreSignModel model = AddStoreSignModel(store);
  auto& sign = model.root.Add<StatusMarketRaycast>();
  sign.status = model.board;
  sign.open = model.open;
  sign.closed = model.closed;
  sign.arrow = AddTutorialArrow(model.root, kUp * (kStoreSignHeight + 0.1f));
}

void AddCustomers(SceneObject& scene) {
  SceneObject& waypoints = scene.AddChild("Waypoints");
  auto& graph = waypoints.Add<Graph>();
  for (const Vec3& position : plan::kWaypoints) {
    graph.nodes.push_back(waypoints.AddChild(fmt::format("Node_{}", graph.nodes.size()), position));
  }
  for (const auto& [from, to] : plan::kWaypointEdges) {
    // The two lists run in parallel: entry i of both makes one edge, so they must grow together.
    graph.edges1.push_back(from);
    graph.edges2.push_back(to);
  }
  auto& spawner = scene.AddChild("Customers").Add<NpcManager>();
  spawner.diffMax = kCustomersBetweenVisits;
  InviteThieves(spawner);
}

void AddWalkableMesh(SceneObject& scene, const Rect& area) {
  SceneObject& object = scene.AddChild("NavMesh");
  auto& surface = object.Add<NavSurface>();
  surface.bounds = town::Over(area, -1, 4);
  surface.layers = layers::kWalkMask;
  object.Add<NavMeshControl>().surface = surface;
}

void OpenToCustomers(SceneObject& shelf, const std::vector<Vec3>& standPoints, bool isFreezer) {
  shelf.Add<ShelfInMarketManager>().isFreezer = isFreezer;
  // The compartments are collected once, and the same list goes to each stand point; one added to
  // the shelf later would be missing from it.
  const auto areas = shelf.GetAllInChildren<AreaStorage>();
  int number = 0;
  for (const Vec3& position : standPoints) {
    SceneObject& point = shelf.AddChild(fmt::format("StandPoint_{}", number++), position);
    point.Add<CustomerPointBuy>().listAreaStorage = areas;
  }
}

}  // namespace dunholt
