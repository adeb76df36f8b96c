// The sales floor from inside: tiles, panelled walls, beams, lamps and the closed sections.
#include <cmath>

#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/store_models.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

constexpr Color kWallPaint = Color::Hex(0xFCEFD6);
constexpr Color kLightTile = Color::Hex(0xF7EBD3);
constexpr Color kDarkTile = Color::Hex(0xE6CBA4);
// Heights where the wall changes: panelling up to the dado, paint up to the frieze, and the brand
// colour from there to the ceiling.
constexpr float kDado = 1.0f;
constexpr float kFrieze = 2.86f;

struct Poster {
  const char* picture;
  Color ground;
};
constexpr Poster kPosters[] = {{"🍓", kPink}, {"🥖", kButter}, {"🥑", kPeach}, {"🧀", kSky},
                               {"🍇", kMint}, {"🥕", kIce},    {"🍉", kButter},   {"🥛", kLilac},
                               {"🍋", kSky},  {"🍩", kMint},      {"🥦", kPeach}, {"🍒", kButter}};

// These make wall at z = 0 that faces +z, between two values of x.

void UpperWall(MeshBuilder& m, float from, float to, float bottom) {
  // `bottom` must stay below 2.765, the lower edge of the accent line, or that line would hang in
  // the opening beneath. The lowest it is given is 0, the highest 2.7.
  const float middle = (from + to) / 2, width = to - from;
  m.Panel({middle, (bottom + kFrieze) / 2, 0}, {width, kFrieze - bottom}, kWallPaint);
  m.Panel({middle, (kFrieze + kCeilingHeight) / 2, 0}, {width, kCeilingHeight - kFrieze}, kBrand);
  m.Panel({middle, kFrieze - 0.07f, 0.004f}, {width, 0.05f}, kAccent);
}

void PanelledWall(MeshBuilder& m, float from, float to) {
  const float middle = (from + to) / 2, width = to - from;
  // Panels come out near 0.8 wide and fill the wall exactly: 5 / 0.8 = 6.25 gives 6 panels of
  // 0.83. The minimum of 1 keeps a strip narrower than 0.4 from having none.
  const int panels = std::max(1, RoundToInt(width / 0.8f));
  UpperWall(m, from, to, kDado);
  m.Panel({middle, kDado / 2, 0}, {width, kDado}, kBrandLight);
  for (int i = 0; i < panels; ++i) {
    m.Panel({from + (i + 0.5f) * width / panels, 0.56f, 0.004f}, {width / panels - 0.16f, 0.62f},
            kBrandLight.Darker(0.06f));
  }
  m.Block({from, 0, 0}, {to, 0.14f, 0.025f}, kBrandDark);
  FootShade(m, from, to, 0.55f, 0.16f);
  // The rail covers the seam between the panelling and the paint above it.
  m.Block({from, kDado - 0.03f, 0}, {to, kDado + 0.04f, 0.03f}, kSnow);
}

void HangPoster(MeshBuilder& m, float x, int index) {
  // Goes round the list again after the last poster. The index must not be negative, as the
  // remainder is taken unsigned.
  const Poster& poster = kPosters[index % std::size(kPosters)];
  m.Box({x, 2.05f, 0}, {0.8f, 1.0f, 0.04f}, kOak);
  m.Panel({x, 2.05f, 0.022f}, {0.72f, 0.92f}, poster.ground);
  m.Label({x, 2.13f, 0.025f}, {0.56f, 0.56f}, poster.picture, kWhite, poster.ground);
  m.Panel({x, 1.75f, 0.025f}, {0.46f, 0.05f}, poster.ground.Darker(0.35f));
  m.Panel({x, 1.67f, 0.025f}, {0.3f, 0.03f}, poster.ground.Darker(0.2f));
}

void Bunting(MeshBuilder& m, float from, float to) {
  constexpr Color kFlags[] = {kAccent, kYellow, kBrand, kPink, kSky};
  // A length of 2.7 gives 10 flags, stretched a little to fit. A length that rounds to none draws
  // nothing, and the division by `count` is never reached.
  const int count = RoundToInt((to - from) / 0.26f);
  const auto string = [&](float i) {
    // Half a sine wave, so the string hangs from 2.72 at both ends and sags to 2.46 in the middle.
    // Each flag starts at the point where the one before it ended.
    return Vec3{Lerp(from, to, i / count), 2.72f - 0.26f * std::sin(kPi * i / count), 0.012f};
  };
  for (int i = 0; i < count; ++i) {
    const Vec3 a = string(i), b = string(i + 1.f);
    m.Polygon({a, (a + b) / 2.f - kUp * 0.24f, b}, kFlags[i % 5]);
  }
}

// Painted straight on the plaster, so that shelves may stand before it.
void HarvestMural(MeshBuilder& m, float x) {
  // The four discs sit at 1.5, 0.5, -0.5 and -1.5 from `x`. With the bunting, the mural needs 2.7
  // of wall on either side.
  float offset = 1.5f;
  for (const Poster& fruit : {Poster{"🍐", kButter}, {"🍊", kMint}, {"🍎", kPeach}, {"🍌", kSky}}) {
    m.Disc({x + offset, 1.9f, 0.004f}, 0.43f, fruit.ground, 20);
    m.Label({x + offset, 1.9f, 0.008f}, {0.56f, 0.56f}, fruit.picture, kWhite, fruit.ground);
    offset -= 1;
  }
  Bunting(m, x - 2.7f, x);
  Bunting(m, x, x + 2.7f);
}

// Everything hangs below the hook. The cord runs on past the top of the shade at -0.15, so they
// join without a gap, and the unlit disc underneath looks bright whatever light falls on it.
void PendantLamp(MeshBuilder& m, Vec3 hook) {
  m.At(hook, [&] {
    m.Lathe(kZero, {{0.26f, -0.42f}, {0.18f, -0.26f}, {0.012f, -0.15f}}, kAccent, 8);
    m.Lathe(kZero, {{0.012f, -0.3f}, {0.012f, 0}}, kCharcoal, 3);
    m.Lathe(kZero, {{0, -0.47f}, {0.26f, -0.42f}}, Unlit(kLampLight.Lighter(0.5f)), 8);
  });
}

}  // namespace

// Each wall is drawn in its own frame, turned so that its +z points into the room.
void ShopWalls(MeshBuilder& m) {
  const Rect& floor = kSalesFloor;
  const float depth = -floor.min.y;
  m.At({0, 0, floor.min.y}, [&] {
    PanelledWall(m, floor.min.x, floor.max.x);
    HarvestMural(m, 1.3f);
    for (int column = 1; column <= kSectionColumns; ++column) {
      HangPoster(m, (column + 0.5f) * kSectionSize.x, column + 5);
    }
  });
  // Here x runs from the back corner to the front. On the opposite wall, further down, it runs
  // from the front to the back.
  m.At({floor.max.x, 0, floor.min.y}, kToWest, [&] {
    PanelledWall(m, 0, depth);
    HarvestMural(m, depth / 2);
  });
  m.At({floor.min.x, 0, 0}, kToEast, [&] {
    // Along this wall x is the distance back from the front, which is why the door's z changes
    // sign. Only the part above kShopDoorHeight is built between the two panelled stretches,
    // leaving the doorway open.
    const float door = -kWarehouseInnerDoor.position.z, half = kWarehouseInnerDoorWidth / 2;
    PanelledWall(m, 0, door - half);
    UpperWall(m, door - half, door + half, kShopDoorHeight);
    PanelledWall(m, door + half, depth);
    HangPoster(m, 6.1f, 4);
    HangPoster(m, 7.9f, 5);
    // A notice board over the desk.
    m.Box({1.2f, 2.1f, 0}, {1.3f, 0.75f, 0.05f}, kWalnut);
    m.Panel({1.2f, 2.1f, 0.027f}, {1.2f, 0.65f}, kCardboard);
    m.Label({0.85f, 2.12f, 0.03f}, {0.34f, 0.4f}, "📈", kWhite, kSnow);
    m.Label({1.27f, 2.2f, 0.03f}, {0.26f, 0.26f}, "🚚", kWhite, kButter);
    m.Label({1.58f, 2.02f, 0.03f}, {0.24f, 0.28f}, "🐟", kWhite, kIce);
  });
  // Turned to face back into the room, x is reversed, hence the negated ends. The 2.7 is the
  // height where the shop front's glass ends, and the two must change together.
  m.At(kZero, kToBack, [&] { UpperWall(m, -floor.max.x, -floor.min.x, 2.7f); });
  // The doormat, lying just inside the entrance. The inner piece is 0.002 higher than its border,
  // so that it shows.
  m.At({0, 0.004f, -0.62f}, [&] {
    m.Prism(RoundedRectangle({2, 1}, 0.12f), -0.01f, 0, kBrandDark);
    m.Prism(RoundedRectangle({1.8f, 0.8f}, 0.06f), -0.01f, 0.002f, kBrand);
  });
}

void ShopCell(MeshBuilder& m, const Rect& area) {
  constexpr int kAcross = 7, kDeep = 5;
  const Vec2 tile = area.Size() / Vec2{kAcross, kDeep};
  // Carries the chequered pattern on from one cell to the next. A cell that starts 7 tiles along x
  // has odd parity and begins with the other colour. A negative sum works too, since only zero or
  // not zero is tested below.
  const int parity = RoundToInt(area.min.x / tile.x) + RoundToInt(area.min.y / tile.y);
  for (int x = 0; x < kAcross; ++x) {
    for (int z = 0; z < kDeep; ++z) {
      const Vec2 at = area.min + tile * Vec2{x + 0.5f, z + 0.5f};
      m.Tile({at.x, 0, at.y}, tile, (x + z + parity) % 2 ? kLightTile : kDarkTile);
    }
  }
  const Vec3 ceiling = Middle(area, kCeilingHeight);
  // A tile faces up, so it is turned over to be seen from below.
  m.Turned(ceiling, {180, 0, 0}, [&] { m.Tile(kZero, area.Size(), kSnow); });
  m.Box(ceiling - kUp * 0.04f, {area.Size().x, 0.08f, 0.2f}, kPine);
  for (const float side : {-0.25f, 0.25f}) PendantLamp(m, ceiling + kRight * side * area.Size().x);
}

// Makes the section look like the end of the shop: the side towards the lower x values gets the
// same panelling as a real outer wall, with a poster chosen by id.
void ClosedSection(MeshBuilder& m, int id) {
  const Rect area = SectionArea(id);
  const Vec2 size = area.Size();
  m.At({area.min.x, 0, area.min.y}, kToWest, [&] {
    PanelledWall(m, 0, size.y);
    HangPoster(m, size.y / 2, id - 1);
  });
  // A section that stops short of z = 0 has shop floor in front of it and needs a proper wall
  // there. One that reaches the street has a window instead, which gets the painted shutter of its
  // column. With two rows, ids 1 and 2 give column 0 and id 3 gives column 1.
  if (area.max.y < 0) {
    m.At({0, 0, area.max.y}, [&] {
      PanelledWall(m, area.min.x, area.max.x);
      Bunting(m, area.min.x + 0.4f, area.max.x - 0.4f);
    });
  } else {
    m.At({area.Center().x, 0, 0}, [&] { PaintedShutter(m, (id - 1) / kSectionRows); });
  }
  // Sections open in order, so these two sides are hardly ever seen.
  m.At({area.max.x, 0, area.max.y}, kToEast, [&] { UpperWall(m, 0, size.y, 0); });
  // A bottom of 0 brings the paint down to the floor, without panelling or skirting.
  m.At({area.max.x, 0, area.min.y}, kToBack, [&] { UpperWall(m, 0, size.x, 0); });
}

// Hangs from its origin and looks along +z, tipped 22 degrees downwards. The lens begins at 0.24,
// exactly where the body's front ends.
void SecurityCamera(MeshBuilder& m) {
  m.Cylinder({0, -0.03f, 0}, 0.09f, 0.03f, kSilver, 8);
  m.Tube(kZero, {0, -0.24f, 0}, 0.02f, kSilver);
  m.Turned({0, -0.3f, 0}, {22, 0, 0}, [&] {
    m.Box({0, 0, 0.06f}, {0.15f, 0.14f, 0.36f}, kSnow, 0.025f);
    m.Tube({0, 0, 0.24f}, {0, 0, 0.28f}, 0.05f, Glossy(kInk), 8);
    m.Disc({0.045f, 0.045f, 0.243f}, 0.012f, Unlit(kRed), 6);
  });
}

}  // namespace dunholt::town
