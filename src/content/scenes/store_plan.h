// The one plan of the Gameplay scene: where everything stands, in metres. All ground is at y = 0.
// The shop's door is the origin, and the shop faces +z: the road, then the water.
//
//        +z                              +--------+
//         |    +---------+     ~ ~       |  pier  |      ~ ~
//         |    |  house  |  ~      ~     +--+  +--+   ~       ~
//         |    |  plot   |  +---------------+  +-------------------------+
//         |    +---------+     promenade        tackle shop    parking
//         |   ============================ road =========================
//         |                    deliveries    pavement
//         |    +--------+ +-----------+--door--+----+----+----+----+
//         |    | garden | | warehouse | first  |  1 |  4 |  7 | 10 |
//         |    +--------+ |  2  |  1  |  room  |  2 |  5 |  8 | 11 |
//         |               |  4  |  3  |        |  3 |  6 |  9 | 12 |
//         |               |  6  |  5  +--------+----+----+----+----+
//         +-----------------------------------------------------------> +x
#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/scene/scene_object.h"

namespace dunholt::plan {

// A place, and the way that a thing there turns its +z side.
struct Spot {
  Vec3 position = kZero;
  float yaw = 0;

  Quat Rotation() const { return FromYaw(yaw); }
};

inline constexpr float kToStreet = 0;  // +z
inline constexpr float kToEast = 90;   // +x
inline constexpr float kToBack = 180;  // -z
inline constexpr float kToWest = 270;  // -x

// A new, empty child at the spot; the parent stands at the origin.
inline SceneObject& AddAt(SceneObject& parent, std::string name, const Spot& spot) {
  return parent.AddChild(std::move(name), spot.position, spot.yaw);
}

// The shop. Areas are (x, z), measured between the inner faces of walls.

inline constexpr Vec2 kSectionSize{4.45572f, 3.187806f};
inline constexpr int kSectionColumns = 4;
inline constexpr int kSectionRows = 3;
inline constexpr int kSectionCount = kSectionColumns * kSectionRows;
inline constexpr float kCeilingHeight = 3.3f;
inline constexpr float kWallThickness = 0.24f;

// As deep as the whole shop: a decoration that an opening section carries to the rear wall also
// shifts one step towards -x, and must find wall there.
inline constexpr Rect kFirstRoom{{-kSectionSize.x, -kSectionRows* kSectionSize.y},
                                 {kSectionSize.x, 0}};
inline constexpr Rect kSalesFloor{kFirstRoom.min, {(1 + kSectionColumns) * kSectionSize.x, 0}};

// Ids run from 1, front to back and then column by column.
constexpr Rect SectionArea(int id) {
  const float x = kFirstRoom.max.x + (id - 1) / kSectionRows * kSectionSize.x;
  const float z = -((id - 1) % kSectionRows) * kSectionSize.y;
  return {{x, z - kSectionSize.y}, {x + kSectionSize.x, z}};
}

inline constexpr float kDoorWidth = 2.2f;
inline constexpr Spot kDoor{{0, 0, 0.1f}, kToStreet};
inline constexpr Spot kPlayerStart{{0.2f, 0, 7.6f}, 180};
// West of the door: from its east side the sign stood between the player and the first register.
inline constexpr Spot kStoreSign{{-1.85f, 0, 1.05f}, kToStreet};
inline constexpr Spot kTrashCan{{-2.9f, 0, 0.75f}, kToStreet};
inline constexpr Spot kComputer{{-4.0f, 0, -1.2f}, kToEast};
inline constexpr Spot kElevator{{-3.0f, 0, kFirstRoom.min.y}, kToStreet};
inline constexpr Spot kSecurityGate{{0, 0, -0.55f}, kToStreet};
inline constexpr Spot kStoreCamera{{-4.15f, kCeilingHeight, -0.35f}, 135};
inline constexpr Spot kFireExtinguisher{{-4.2f, 0, -4.6f}, kToEast};
inline constexpr Spot kFire{{-2.9f, 0, -6.2f}};
inline constexpr Spot kRewardBox{{3.75f, 0, -8.85f}, kToStreet};
inline constexpr Spot kCurrencyReward{{3.7f, 0, 0.95f}, kToStreet};

// What a new game starts with. Customers use a fixture from its +z side; a counter runs along its
// x axis and is worked from its -z side.
inline constexpr Spot kFirstFruitShelf{{-1.7f, 0, -5.4f}, kToStreet};
inline constexpr Spot kFirstShelf{{0.3f, 0, -5.5f}, kToStreet};
inline constexpr Spot kFirstRegister{{2.7f, 0, -2.4f}, kToWest};

inline constexpr std::array<Spot, 6> kWaitingPoints{{{{-0.4f, 0, -3.0f}, 90},
                                                     {{-1.5f, 0, -2.5f}, 80},
                                                     {{-2.6f, 0, -3.4f}, 70},
                                                     {{2.4f, 0, -6.6f}, 0},
                                                     {{0.6f, 0, -7.6f}, 30},
                                                     {{-1.6f, 0, -7.4f}, 50}}};

// The warehouse: a front bay that the service opens, and expansions behind it.

inline constexpr int kWarehouseExpansionCount = 6;
inline constexpr Vec2 kExpansionSize{4, 2.8f};
inline constexpr float kWarehouseEast = kFirstRoom.min.x - kWallThickness;
inline constexpr Rect kWarehouseBay{{kWarehouseEast - 2 * kExpansionSize.x, -4.4f},
                                    {kWarehouseEast, 0}};
inline constexpr Rect kWarehouse{{kWarehouseBay.min.x, kWarehouseBay.min.y - 3 * kExpansionSize.y},
                                 kWarehouseBay.max};

// Ids run from 1.
constexpr Rect ExpansionArea(int id) {
  const float x = kWarehouseEast - (id - 1) % 2 * kExpansionSize.x;
  const float z = kWarehouseBay.min.y - (id - 1) / 2 * kExpansionSize.y;
  return {{x - kExpansionSize.x, z - kExpansionSize.y}, {x, z}};
}

inline constexpr Spot kWarehouseStreetDoor{{-7.4f, 0, 0}, kToStreet};
inline constexpr float kWarehouseStreetDoorWidth = 3;
inline constexpr Spot kWarehouseInnerDoor{{kFirstRoom.min.x, 0, -3.2f}, kToEast};
inline constexpr float kWarehouseInnerDoorWidth = 1.7f;

// Deliveries. These are points on the ground; a box needs its own height added.

inline constexpr Rect kDeliveryBay{{-8.2f, 3.3f}, {-1.6f, 4.9f}};
// General goods, fruit, frozen, chilled, and last furniture and decorations.
inline constexpr std::array<Vec3, 5> kDeliveryPoints{
    {{-2.3f, 0, 4.1f}, {-3.5f, 0, 4.1f}, {-4.7f, 0, 4.1f}, {-5.9f, 0, 4.1f}, {-7.3f, 0, 4.1f}}};
inline constexpr Vec3 kFirstBox{0.2f, 0, 3.5f};

// Staff. Each cashier's walk from a spawn point to its waiting spot passes no other such spot.

inline constexpr std::array<Spot, 4> kCashierSpawns{{{{6.0f, 0, 4.4f}, kToBack},
                                                     {{7.4f, 0, 4.4f}, kToBack},
                                                     {{8.8f, 0, 4.4f}, kToBack},
                                                     {{10.2f, 0, 4.4f}, kToBack}}};
inline constexpr std::array<Spot, 4> kCashierCandidates{
    {{{5.6f, 0, 1}}, {{7.0f, 0, 1}}, {{8.4f, 0, 1}}, {{9.8f, 0, 1}}}};
// Where a hired cashier stands aside while the player works the counter.
inline constexpr Spot kCashierBreak{{3.8f, 0, -0.6f}, 225};
inline constexpr Spot kGuardPost{{-1.9f, 0, -0.7f}, kToBack};
inline constexpr Spot kCleanerPost{{-3.9f, 0, 0.9f}, kToStreet};
inline constexpr Spot kStockerPost{{-5.2f, 0, 1.0f}, kToStreet};

// Customers' ways. Node 0 is inside the door, 2 and 3 are out of sight in the alleys, and the last
// but one, just round the corner, is where the first customers appear.

inline constexpr std::array<Vec3, 9> kWaypoints{{{0, 0, -1.6f},
                                                 {0, 0, 2.2f},
                                                 {-14.2f, 0, -5},
                                                 {23.8f, 0, -5},
                                                 {-14.2f, 0, 2.2f},
                                                 {-6.5f, 0, 2.3f},
                                                 {23.8f, 0, 2.4f},
                                                 {-13.6f, 0, -1.2f},
                                                 {16, 0, 2.5f}}};
inline constexpr std::array<std::pair<int, int>, 8> kWaypointEdges{
    {{0, 1}, {1, 5}, {5, 4}, {4, 2}, {5, 7}, {1, 8}, {8, 6}, {6, 3}}};
inline constexpr std::array<Spot, 3> kOutsideSpots{
    {{{2.2f, 0, 3.7f}, kToBack}, {{3.2f, 0, 3.7f}, kToBack}, {{4.2f, 0, 3.7f}, kToBack}}};

// The town.

// All that can be walked on lies within this.
inline constexpr Rect kTown{{-33, -14}, {33, 33}};
inline constexpr float kRoadNear = 5.2f;
inline constexpr float kRoadFar = 11.6f;
inline constexpr float kRoadMiddle = (kRoadNear + kRoadFar) / 2;
inline constexpr float kQuay = 18;
// West of this the land reaches out past the quay, and holds the house plot.
inline constexpr float kHeadlandEast = -10;
inline constexpr float kWaterLevel = -0.9f;
inline constexpr Rect kGarden{{-25, -9}, {-15.5f, 0}};
inline constexpr Rect kParking{{16, kRoadFar}, {31, 17}};

// Each footpath runs from one hidden end to the other.
inline constexpr std::array<Vec3, 4> kPavementPath{
    {{-14.0f, 0, -5.5f}, {-14.0f, 0, 2.9f}, {23.6f, 0, 2.9f}, {23.6f, 0, -5.5f}}};
inline constexpr std::array<Vec3, 6> kPromenadePath{{{-14.4f, 0, -5.5f},
                                                     {-14.4f, 0, 3},
                                                     {-13.5f, 0, 13.8f},
                                                     {13.5f, 0, 13.8f},
                                                     {24, 0, 3},
                                                     {24, 0, -5.5f}}};
// Seats are 0.45 high and 1.6 long, and the spot is on the ground under the middle of one.
inline constexpr std::array<Spot, 4> kBenches{{{{-7.0f, 0, 16.6f}, kToBack},
                                               {{-0.6f, 0, 16.6f}, kToBack},
                                               {{14.0f, 0, 0.9f}, kToStreet},
                                               {{-23.6f, 0, -3.4f}, kToEast}}};
inline constexpr std::array<Spot, 3> kBystanders{
    {{{1.9f, 0, 17.3f}, kToStreet}, {{18.2f, 0, 1.1f}, 70}, {{19.3f, 0, 1.3f}, 260}}};
inline constexpr Spot kSpeaker{{-11.4f, 0, 0.8f}, kToStreet};
inline constexpr std::array<Spot, 3> kDancers{
    {{{-12.4f, 0, 1.5f}, 40}, {{-10.3f, 0, 1.4f}, 330}, {{-11.3f, 0, 3.9f}, 160}}};
inline constexpr std::array<Vec3, 4> kFlightPath{
    {{-190, 48, 40}, {-60, 42, 70}, {60, 44, 80}, {190, 54, 60}}};

// The pier's deck is at y = 0. The town gives both parts their floor and unseen edges.
inline constexpr Rect kPierWalk{{3.5f, kQuay}, {6.5f, 23}};
inline constexpr Rect kPierHead{{0.5f, 23}, {9.5f, 28}};
inline constexpr Spot kPierEntrance{{5, 0, kQuay}, kToStreet};
// There is room for a hut 3.5 wide and 2.5 deep.
inline constexpr Spot kTackleShop{{9.6f, 0, 16.3f}, kToBack};
inline constexpr Spot kFishingBoard{{2.6f, 0, 16.4f}, kToBack};

// Level lawn, left clear for the house, whose front looks at the road.
inline constexpr Rect kHousePlot{{-28, 16}, {-14, 30}};
inline constexpr Spot kHouse{{-21, 0, 23}, kToBack};
inline constexpr Spot kHouseBoard{{-15, 0, 15.4f}, 150};
inline constexpr Spot kHouseWorker{{-17, 0, 15.2f}, kToBack};
inline constexpr Spot kBuildingStorehouse{{-12, 0, 21}, kToBack};
inline constexpr Vec3 kHouseFurnitureDelivery{-23.5f, 0, 14.6f};
inline constexpr Vec3 kHouseDecorDelivery{-25.2f, 0, 14.6f};
inline constexpr std::array<Spot, 3> kMaterialPickups{
    {{{-12, 0, 26}}, {{-30.5f, 0, 17}}, {{-18, 0, -3}}}};

// Market, fishing, parking, building.
inline constexpr std::array<Vec3, 4> kMapMarkers{
    {{0, 0, -3}, {5, 0, 24}, {23.5f, 0, 14.5f}, kHouse.position}};

}  // namespace dunholt::plan
