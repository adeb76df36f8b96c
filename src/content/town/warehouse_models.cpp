// The warehouse: a brick shed with a roller door, and the hoardings of its unbought expansions.
#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/store_models.h"
#include "engine/core/random.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

constexpr float kShedHeight = 3.7f;
// Edges by world x, the left one being the smaller. Walls seen from inside run the other way and
// need them negated and swapped.
constexpr float kDoorLeft = kWarehouseStreetDoor.position.x - kWarehouseStreetDoorWidth / 2;
constexpr float kDoorRight = kDoorLeft + kWarehouseStreetDoorWidth;
constexpr Vec3 kWindow{-11, 2.1f, 0};
constexpr Vec2 kWindowSize{1.6f, 1};
// The outside of the walls: one wall thickness beyond the room to the west and the back, while the
// street front stands at z = kWallThickness.
constexpr Rect kShed{kWarehouse.min - kWallThickness, {kWarehouseEast, kWallThickness}};

// Each wall is at z = 0 and faces +z, between two values of x.

void PaintedWall(MeshBuilder& m, float from, float to, float bottom = 0) {
  constexpr float kBand = 1.1f;
  const float middle = (from + to) / 2, width = to - from;
  m.Panel({middle, (bottom + kCeilingHeight) / 2, 0}, {width, kCeilingHeight - bottom}, kCream);
  // A piece that starts above the floor is the wall over a door, where the band, stripe and shade
  // have no place.
  if (bottom > 0) return;
  m.Panel({middle, kBand / 2, 0.004f}, {width, kBand}, kSteel);
  FootShade(m, from, to, 0.6f, 0.2f);
  m.Panel({middle, kBand + 0.06f, 0.004f}, {width, 0.12f}, kYellow);
}

// Plain brick with a scatter of lighter and darker ones, which reads as a whole wall of them.
void BrickWall(MeshBuilder& m, float from, float to, float bottom = 0) {
  constexpr Vec2 kBrickSize{0.44f, 0.17f};
  const Vec2 size{to - from, kShedHeight - bottom};
  m.Panel({from + size.x / 2, bottom + size.y / 2, 0}, size, kBrick);
  if (bottom == 0) m.Block({from, 0, 0}, {to, 0.4f, 0.03f}, kStone);
  FootShade(m, from, to, 0.9f, 0.22f);
  // A fixed seed, so the wall looks the same on every build. Each brick drawn takes a second
  // number for its shade, so changing the share of bricks also moves those after it.
  RandomSource random(7);
  // The half taken off leaves room for the shift of every second row: a wall 5 wide gets 9
  // columns, and the last brick ends at 4.745.
  const int columns = static_cast<int>(size.x / 0.5f - 0.5f),
            rows = static_cast<int>(size.y / 0.22f);
  // On the ground this skips the stone foot, 0.4 high: row 2 begins at about 0.465. Over a door it
  // skips one row, which clears the lintel.
  for (int row = bottom == 0 ? 2 : 1; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (random.Value() > 0.2f) continue;
      const Vec3 at{from + (column + 0.55f + row % 2 * 0.5f) * 0.5f, bottom + (row + 0.5f) * 0.22f,
                    0.008f};
      m.Panel(at, kBrickSize, random.Value() < 0.6f ? kBrick.Lighter(0.14f) : kBrick.Darker(0.1f));
    }
  }
}

// Drawn around the middle of the wall's thickness, standing out 5 cm on either side. The posts are
// 1 cm less deep than the lintel, so their faces don't coincide where they overlap.
void DoorFrame(MeshBuilder& m, float width, float height, Color color) {
  constexpr float kDepth = kWallThickness + 0.1f;
  m.Box({0, height + 0.06f, 0}, {width + 0.26f, 0.16f, kDepth}, color);
  m.Mirrored([&] {
    m.Box({width / 2 + 0.055f, height / 2, 0}, {0.15f, height, kDepth - 0.01f}, color);
  });
  m.Tile({0, 0.002f, 0}, {width, kWallThickness}, kSteel);
}

// Makes shapes in the thickness of the wall at each door.
void InStreetDoor(MeshBuilder& m, const MeshBuilder::Shapes& shapes) {
  // The frame and the door itself both go through here, so they stay in line. InInnerDoor does the
  // same for the other door, turned so that x runs along its wall.
  m.At(kWarehouseStreetDoor.position + kForward * (kWallThickness / 2), shapes);
}

void InInnerDoor(MeshBuilder& m, const MeshBuilder::Shapes& shapes) {
  m.At(kWarehouseInnerDoor.position - kRight * (kWallThickness / 2), kToEast, shapes);
}

void Padlock(MeshBuilder& m, Vec3 center) {
  m.Disc(center, 0.26f, kSnow, 14);
  m.Label(center + kForward * 0.004f, {0.33f, 0.33f}, "🔒", kWhite, kSnow);
}

// The board, the ground and the picture each lie a few millimetres before the last, in that order,
// or they would flicker.
void Notice(MeshBuilder& m, float x, const char* picture, Color ground) {
  m.Box({x, 1.95f, 0}, {0.74f, 0.74f, 0.03f}, kBrandDark);
  m.Panel({x, 1.95f, 0.017f}, {0.66f, 0.66f}, ground);
  m.Label({x, 1.95f, 0.02f}, {0.5f, 0.5f}, picture, kWhite, ground);
}

void Hoarding(MeshBuilder& m, float width) {
  const int boards = RoundToInt(width / 0.5f);
  for (int i = 0; i < boards; ++i) {
    // Centred on x = 0, unlike the walls above. A width of 4 gives 8 boards, their middles from
    // -1.75 to 1.75, in three repeating shades.
    m.Panel({((i + 0.5f) / boards - 0.5f) * width, kCeilingHeight / 2, 0},
            {width / boards, kCeilingHeight}, kPine.Darker(i * 2 % 3 * 0.04f));
  }
  for (const float y : {0.5f, 2.7f}) m.Box({0, y, 0}, {width, 0.16f, 0.05f}, kOak);
  Notice(m, 0, "🚧", kSnow);
  FootShade(m, -width / 2, width / 2, 0.6f, 0.2f);
}

}  // namespace

void WarehouseInside(MeshBuilder& m) {
  const Rect& room = kWarehouse;
  const float depth = room.Size().y;
  const Vec2 slab = kWarehouseBay.Size() / Vec2{4, 2};
  m.Tile(Middle(room), room.Size(), kConcrete);
  for (int i = 0; i < 8; ++i) {
    // Four slabs across and two deep; i / 4 has to stay a whole division to give the row. Slab 5
    // is in column 1, row 1, so its middle is 1.5 slabs from the corner both ways.
    const Vec2 at = kWarehouseBay.min + slab * Vec2{i % 4 + 0.5f, i / 4 + 0.5f};
    m.Tile({at.x, 0.002f, at.y}, slab - 0.03f, kConcrete.Lighter(0.1f + i % 3 * 0.04f));
  }
  for (int id = 1; id <= kWarehouseExpansionCount; ++id) {
    const Rect area = ExpansionArea(id);
    m.Tile(Middle(area, 0.002f), area.Size() - 0.2f, kYellow);
    m.Tile(Middle(area, 0.004f), area.Size() - 0.36f, kConcrete.Lighter(0.12f));
  }
  // Turned over to face down into the room.
  m.Turned(Middle(room, kCeilingHeight), {180, 0, 0},
           [&] { m.Tile(kZero, room.Size(), kSnow.Darker(0.06f)); });
  // Beams from near the street to the back, one expansion's depth apart. The lamps' tops meet the
  // undersides of the beams, 0.12 below the ceiling.
  for (float z = -2.6f; z > room.min.y; z -= kExpansionSize.y) {
    m.Box({room.Center().x, kCeilingHeight - 0.06f, z}, {room.Size().x, 0.12f, 0.18f}, kBrandDark);
    for (const float x : {-2.f, 2.f}) {
      m.Box({room.Center().x + x, kCeilingHeight - 0.15f, z}, {1.4f, 0.06f, 0.14f}, Unlit(kSnow));
    }
  }
  m.At({0, 0, room.min.y}, [&] { PaintedWall(m, room.min.x, room.max.x); });
  m.At({room.min.x, 0, 0}, kToEast, [&] {
    PaintedWall(m, 0, depth);
    Notice(m, 1.5f, "📦", kButter);
    Notice(m, 2.6f, "🦺", kIce);
  });
  // Facing west, x here equals the world's z, so the door's position can be used as it is.
  m.At({room.max.x, 0, 0}, kToWest, [&] {
    const float door = kWarehouseInnerDoor.position.z, half = kWarehouseInnerDoorWidth / 2;
    PaintedWall(m, -depth, door - half);
    PaintedWall(m, door - half, door + half, kShopDoorHeight);
    PaintedWall(m, door + half, 0);
  });
  // Facing the back, x here is the world's x negated. That is why the ends of each piece are
  // swapped, and the window is at 11 for the one at -11 outside.
  m.At(kZero, kToBack, [&] {
    PaintedWall(m, -room.max.x, -kDoorRight);
    PaintedWall(m, -kDoorRight, -kDoorLeft, kStorageDoorHeight);
    PaintedWall(m, -kDoorLeft, -room.min.x);
    Window(m, {-kWindow.x, kWindow.y, 0}, kWindowSize, {.lit = false});
  });
  InInnerDoor(m, [&] { DoorFrame(m, kWarehouseInnerDoorWidth, kShopDoorHeight, kBrandDark); });
}

void WarehouseOutside(MeshBuilder& m) {
  // Only the street side and the west side get brick walls here. The front is in three pieces to
  // leave the doorway open.
  m.At({0, 0, kShed.max.y}, [&] {
    BrickWall(m, kShed.min.x, kDoorLeft);
    BrickWall(m, kDoorLeft, kDoorRight, kStorageDoorHeight);
    BrickWall(m, kDoorRight, kShed.max.x);
    Window(m, kWindow, kWindowSize, {});
    m.Disc({kShed.Center().x, kShedHeight + 0.75f, 0.02f}, 0.62f, kCream, 14);
    m.Label({kShed.Center().x, kShedHeight + 0.75f, 0.04f}, {0.8f, 0.8f}, "📦", kWhite, kCream);
    m.Box({kShed.Center().x, kShedHeight, 0.02f}, {kShed.Size().x, 0.14f, 0.1f}, kStone);
  });
  m.At({kShed.min.x, 0, 0}, kToWest, [&] { BrickWall(m, kShed.min.y, kShed.max.y); });
  // Pulls back whatever part of the roof would reach past the shed's east end; the other sides
  // keep their overhang.
  m.Edit([](Vertex& eaves) { eaves.position.x = std::min(eaves.position.x, kShed.max.x); },
         [&] { GableRoof(m, Middle(kShed, kShedHeight), kShed.Size(), 2.2f, kSlate, kBrick); });
  InStreetDoor(m, [&] { DoorFrame(m, kWarehouseStreetDoorWidth, kStorageDoorHeight, kStone); });
}

// The shut, padlocked doors, in a model of their own; the inside and outside models draw only the
// frames.
void WarehouseDoors(MeshBuilder& m) {
  constexpr int kSlats = 13;
  // Divided from the height, so the slats fill the doorway exactly.
  constexpr float kSlat = kStorageDoorHeight / kSlats;
  InStreetDoor(m, [&] {
    for (int i = 0; i < kSlats; ++i) {
      m.Panel({0, (i + 0.5f) * kSlat, 0.05f}, {kWarehouseStreetDoorWidth, kSlat},
              kBrand.Darker(i % 2 * 0.1f));
    }
    m.Box({0, 0.45f, 0.07f}, {0.5f, 0.05f, 0.05f}, kSilver);
    Padlock(m, {0, 1.5f, 0.06f});
  });
  InInnerDoor(m, [&] {
    const float leaf = kWarehouseInnerDoorWidth / 2;
    // Dark backing that shows through the 2 cm gap between the leaves. The leaves' faces are at
    // 0.045, with plates, windows and padlock in steps in front of them.
    m.Panel({0, kShopDoorHeight / 2, 0}, {leaf * 2, kShopDoorHeight}, kInk);
    m.Mirrored([&] {
      m.Box({leaf / 2, kShopDoorHeight / 2, 0.02f}, {leaf - 0.02f, kShopDoorHeight, 0.05f}, kOak);
      m.Panel({leaf / 2, 0.22f, 0.048f}, {leaf - 0.1f, 0.34f}, Glossy(kSilver));
      m.Disc({leaf / 2, 1.9f, 0.048f}, 0.2f, kSilver, 12);
      m.Disc({leaf / 2, 1.9f, 0.052f}, 0.16f, Glossy(kSlate), 12);
    });
    Padlock(m, {0, 1.25f, 0.055f});
  });
}

// Closes off two sides, the one towards the street and one more. Ids start at 1.
void ClosedExpansion(MeshBuilder& m, int id) {
  const Rect area = ExpansionArea(id);
  m.At({area.Center().x, 0, area.max.y}, [&] { Hoarding(m, area.Size().x); });
  // The side towards the expansion beside it.
  const bool east = id % 2 == 1;
  // Odd ids lie to the east, so their hoarding is on the west edge and faces west; even ids mirror
  // this. Either way it faces out of the closed area.
  m.At({east ? area.min.x : area.max.x, 0, area.Center().y}, east ? kToWest : kToEast,
       [&] { Hoarding(m, area.Size().y); });
}

}  // namespace dunholt::town
