/*
 * Assembles the shop and its warehouse under one root object, with looks and collision made
 * separately: the scenery meshes are only seen, while plain boxes from AddWalls do the blocking.
 * AddStoreBuilding puts what stays for good under "Building" and hangs the closed sections and the
 * warehouse blockers on the store itself. AddWalls leaves the doorways open below their lintels,
 * and AddWarehouseBlockers then fills the two of the warehouse. The doorway rectangles at the top
 * are shared by walls, placement zones and blockers, so these stay in line when a door moves on
 * the plan.
 */
#include "content/town/store_building.h"

#include <fmt/format.h>

#include "building/exterior/roof_color_shop.h"
#include "building/sections/seaction_item.h"
#include "content/art/palette.h"
#include "content/building/house_plan.h"
#include "content/town/scenery.h"
#include "content/town/store_models.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "framework/layers.h"
#include "stock/storage/warehouse_item.h"

namespace dunholt {
namespace {

using namespace plan;
using namespace town;

constexpr float kThick = kWallThickness;
constexpr float kHalfDoor = kDoorWidth / 2;
// The street wall fills z from 0 to kThick: the rooms lie on the negative side and the pavement
// starts at kThick. The rectangle is the full depth of that wall, so it can be used as a piece of
// wall as it is.
constexpr Rect kStreetDoorway{
    {kWarehouseStreetDoor.position.x - kWarehouseStreetDoorWidth / 2, 0},
    {kWarehouseStreetDoor.position.x + kWarehouseStreetDoorWidth / 2, kThick}};
// Here the wall runs the other way, so its thickness is the gap in x between kWarehouseEast and
// kFirstRoom.min.x, and the width of the door is measured along z.
constexpr Rect kInnerDoorway{
    {kWarehouseEast, kWarehouseInnerDoor.position.z - kWarehouseInnerDoorWidth / 2},
    {kFirstRoom.min.x, kWarehouseInnerDoor.position.z + kWarehouseInnerDoorWidth / 2}};

void AddLooks(SceneObject& building) {
  AddScenery(building, "ShopWalls", ShopWalls);
  AddScenery(building, "ShopFacade", ShopFacade);
  AddScenery(building, "WingFacade", WingFacade);
  AddScenery(building, "WarehouseInside", WarehouseInside);
  AddScenery(building, "WarehouseOutside", WarehouseOutside);
  auto& looks = building.Add<StoreExterior>();
  looks.roof = AddScenery(building, kStoreRoofName, ShopRoof);
  looks.roof->tint = palette::kTerracotta;
  // StoreExterior gets the same function that makes the first sign below, so a new name or ink
  // yields a mesh of the same size about the same centre, and the renderer need not be moved.
  looks.signMesh = [](const std::string& name, Color ink) { return StoreNameMesh(name, ink); };
  AddScenery(building, kStoreCameraName, SecurityCamera, kStoreCamera).Off();
  looks.sign = AddModel(building, kStoreNameName, StoreNameMesh("DUNHOLT", Color::Hex(0x505050)),
                        kNameBoardCenter);
  AddScenery(building, "FirstRoom", [](MeshBuilder& m) {
    // Two columns by kSectionRows rows, counted across first: cell 3 is column 3 % 2 = 1 and row 3
    // / 2 = 1, one section's size from the room's corner along both axes.
    for (int cell = 0; cell < 2 * kSectionRows; ++cell) {
      const Vec2 corner = kFirstRoom.min + kSectionSize * Vec2{cell % 2, cell / 2};
      ShopCell(m, {corner, corner + kSectionSize});
    }
  });
  // One light volume for each room. It reaches to the middle of the walls, 0.1 below the floor and
  // 0.01 above the ceiling, so that surfaces lying exactly at floor or ceiling height are still
  // inside it.
  for (const Rect& room : {kSalesFloor, kWarehouse}) {
    building.AddChild("Lighting")
        .Add<IndoorLight>(Over(Grown(room, kThick / 2), -0.1f, kCeilingHeight + 0.01f));
  }
}

// Every wall is a box on a rectangle of the plan. The rooms are grown by kThick, so walls stand
// outside the floor area and take nothing from it. A lone height after the rectangle is where the
// wall starts, which leaves the opening below it free.
void AddWalls(SceneObject& building) {
  const Rect shop = Grown(kSalesFloor, kThick), shed = Grown(kWarehouse, kThick);
  // Along the street, from west to east.
  AddWall(building, {{shed.min.x, 0}, {kStreetDoorway.min.x, kThick}});
  AddWall(building, kStreetDoorway, kStorageDoorHeight);
  AddWall(building, {{kStreetDoorway.max.x, 0}, {-kHalfDoor, kThick}});
  AddWall(building, {{-kHalfDoor, 0}, {kHalfDoor, kThick}}, kShopDoorHeight);
  AddWall(building, {{kHalfDoor, 0}, shop.max});
  // The east end, the two rear walls and the west end.
  AddWall(building, {{kSalesFloor.max.x, shop.min.y}, {shop.max.x, 0}});
  AddWall(building, {shop.min, {shop.max.x, kSalesFloor.min.y}});
  AddWall(building, {shed.min, {shed.max.x, kWarehouse.min.y}});
  AddWall(building, {shed.min, {kWarehouse.min.x, 0}});
  // Between shop and warehouse.
  AddWall(building, {{kWarehouseEast, shed.min.y}, {kFirstRoom.min.x, kInnerDoorway.min.y}});
  AddWall(building, kInnerDoorway, kShopDoorHeight);
  AddWall(building, {{kWarehouseEast, kInnerDoorway.max.y}, {kFirstRoom.min.x, 0}});

  // A slab one unit thick lies on each part, and the boundary starts where the slab ends, so the
  // two leave no gap between them. Shop and shed are treated separately because their rear walls
  // need not be in line.
  for (const Rect& roofed : {shop, shed}) {
    constexpr float kSlabTop = kCeilingHeight + 1;
    AddSolid(building, Over(roofed, kCeilingHeight, kSlabTop), layers::kCeiling, tags::kCeiling);
    AddBoundary(building, roofed, kSlabTop);
  }
}

// Lays out invisible zones that differ only in tag and extent. They overlap on purpose: a doorway
// lies in a place area and in a doorway zone at once, so code that looks for a place has to ask
// for both tags.
void AddPlacementAreas(SceneObject& building) {
  constexpr float kKneeHeight = 0.3f, kClearance = 0.9f, kPastTheTurn = 0.6f;
  AddZone(building, tags::kGroundTrigger, Over(kTown, 0, kKneeHeight));
  AddZone(building, tags::kGroundStorage, Over(kWarehouse, 0, kCeilingHeight));
  // All outdoors, around the player's house too, and enough floor inside each door that no fixture
  // can close it.
  const Rect home = Grown(house_plan::kInsideInTown, kThick);
  // One walks through this door along x, so the clearance is added to x on both sides. The street
  // doors are passed along z and get theirs there.
  const Rect innerDoorway{kInnerDoorway.min - Vec2{kClearance, 0},
                          kInnerDoorway.max + Vec2{kClearance, 0}};
  // The first four rectangles form a frame around the house: a strip across the whole town in
  // front of it, one on either side, and one behind that fills only the width between those two.
  // Then come the ground west of the warehouse and east of the shop, and last the doorways.
  const Rect outdoors[] = {
      {{kTown.min.x, kThick}, {kTown.max.x, home.min.y}},
      {{kTown.min.x, home.min.y}, {home.min.x, kTown.max.y}},
      {{home.max.x, home.min.y}, kTown.max},
      {{home.min.x, home.max.y}, {home.max.x, kTown.max.y}},
      {kTown.min, {kWarehouse.min.x - kThick, kThick}},
      {{kSalesFloor.max.x + kThick, kTown.min.y}, {kTown.max.x, kThick}},
      {{-kHalfDoor, kWaypoints[0].z - 0.3f}, {kHalfDoor, kThick}},
      {kStreetDoorway.min - Vec2{0, kClearance}, kStreetDoorway.max},
      innerDoorway,
  };
  for (const Rect& area : outdoors) AddZone(building, tags::kPlaceArea, Over(area, 0, 2));
  // A piece that may stand outdoors could otherwise stand in a doorway and close it.
  // Outside the street doors as well: a piece just outside the shop's door shut every customer out,
  // and two benches outside the warehouse's closed the stocker's way in through it.
  const Rect doorways[] = {
      // Out past the waypoint on the pavement where customers turn in.
      {{-kHalfDoor, kWaypoints[0].z - 0.3f}, {kHalfDoor, kWaypoints[1].z + kPastTheTurn}},
      {kStreetDoorway.min - Vec2{0, kClearance}, kStreetDoorway.max + Vec2{0, kClearance}},
      innerDoorway};
  // The strips at the street doors begin indoors at the same line as the place areas above, but
  // run on into the open. Change the indoor ends in both lists together.
  for (const Rect& doorway : doorways) AddZone(building, tags::kDoorway, Over(doorway, 0, 2));
}

// A closed section is a plinth with four walls, and no collider of its own reaches into the volume
// that looks for a shelf inside it.
SeactionItem& AddSection(SceneObject& parent, int id) {
  // Height of the solid base. The four walls below are given no heights and so stand on the ground
  // like those of the building, overlapping the plinth.
  constexpr float kPlinth = 0.45f;
  const Rect area = SectionArea(id), hollow = Grown(area, -kThick);
  SceneObject& section = parent.AddChild(fmt::format("Section_{}", id));
  AddScenery(section, fmt::format("SectionWalls_{}", id),
             [id](MeshBuilder& m) { ClosedSection(m, id); });
  AddWall(section, area, 0, kPlinth);
  AddWall(section, {area.min, {hollow.min.x, area.max.y}});
  AddWall(section, {area.min, {area.max.x, hollow.min.y}});
  AddWall(section, {{hollow.max.x, area.min.y}, area.max});
  AddWall(section, {{area.min.x, hollow.max.y}, area.max});
  // The volume keeps 0.1 away from the walls and 0.05 above the plinth, from 0.5 to 1.5 in height.
  // Making it larger than the hollow would let the section's own colliders touch it.
  const Bounds volume = Over(Grown(hollow, -0.1f), kPlinth + 0.05f, 1.5f);
  section.layer = layers::kZone;
  section.Add<BoxCollider>(volume.Size(), volume.Center()).SetTrigger();
  auto& item = section.Add<SeactionItem>();
  item.id = id;
  // The builder refers to area, a local of this function, so it has to be run before AddSection
  // returns.
  const auto cell = [&area](MeshBuilder& m) { ShopCell(m, area); };
  // The floor hangs on the parent and not on the section, so walls and interior can be switched
  // independently of each other.
  item.interior = AddScenery(parent, fmt::format("SectionFloor_{}", id), cell).Object();
  return item;
}

// Sections are counted along a column first. With four rows, index 5 would be column 1, row 1: its
// forward neighbour is index 4 and its right neighbour index 1. Both neighbours have lower indices
// and already exist, so each link is set in both directions at once. At the edges of the grid the
// links are left as they were.
void AddSections(SceneObject& store) {
  SceneObject& parent = store.AddChild("Sections");
  std::vector<Ref<SeactionItem>> sections;
  for (int i = 0; i < kSectionCount; ++i) {
    SeactionItem& section = AddSection(parent, i + 1);
    if (i % kSectionRows > 0) {
      section.forwardSeaction = sections[i - 1];
      sections[i - 1]->backSeaction = section;
    }
    if (i >= kSectionRows) {
      section.rightSeaction = sections[i - kSectionRows];
      sections[i - kSectionRows]->leftSeaction = section;
    }
    // Comes after the linking, so that while section i is being linked the list holds exactly
    // those before it and an index is also a position in it.
    sections.emplace_back(section);
  }
}

// These walls have no lower edge given, so they close the openings that AddWalls left under the
// lintels. Both doors hang on one object and open together when it is switched off.
void AddWarehouseBlockers(SceneObject& store) {
  SceneObject& doors = AddScenery(store, kStorageDoorsName, WarehouseDoors).Object();
  AddWall(doors, kStreetDoorway);
  AddWall(doors, kInnerDoorway);

  SceneObject& parent = store.AddChild("WarehouseExpansions");
  for (int id = 1; id <= kWarehouseExpansionCount; ++id) {
    const auto hoardings = [id](MeshBuilder& m) { ClosedExpansion(m, id); };
    SceneObject& blocker = AddScenery(parent, fmt::format("Expansion_{}", id), hoardings).Object();
    AddWall(blocker, ExpansionArea(id));
    // Unlike a section, the blocker is given no id here. Its name and its place among the children
    // are what tell it apart, so keep the loop in ascending order.
    blocker.Add<WarehouseItem>();
  }
}

}  // namespace

SceneObject& AddStoreBuilding(SceneObject& scene) {
  SceneObject& store = scene.AddChild("Store");
  SceneObject& building = store.AddChild("Building");
  AddLooks(building);
  AddWalls(building);
  AddPlacementAreas(building);
  AddSections(store);
  AddWarehouseBlockers(store);
  return store;
}

// Builds a new mesh on every call, since name and ink can be anything. The lettering is centred on
// the origin, and whoever shows it decides where it hangs.
MeshPtr StoreNameMesh(std::string_view name, Color ink) {
  MeshBuilder m;
  m.Label(kZero, kNameSize, name, ink);
  return m.Build();
}

}  // namespace dunholt
