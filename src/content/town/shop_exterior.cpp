// The shop from the street: a two-storey house with a glass front, and a low wing of four bays.
#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/store_models.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

constexpr Color kPlaster = Color::Hex(0xFBE6BE);
constexpr float kFront = kWallThickness;
constexpr float kSill = 0.6f;
constexpr float kLintel = 2.7f;
constexpr float kHouseHeight = 7.1f;
constexpr float kWingHeight = 4.1f;
constexpr float kPierWidth = 0.5f;
// What is left of a section between two piers that each stand half inside it. The awnings and the
// painted shutters use the same width.
constexpr float kBayWindowWidth = kSectionSize.x - kPierWidth;
constexpr Rect kHouseArea{kFirstRoom.min - kWallThickness, kFirstRoom.max + kWallThickness};
// Starts at the house's outer right edge, so the two buildings touch without overlapping, and
// shares its back line.
constexpr Rect kWingArea{{kHouseArea.max.x, kHouseArea.min.y}, kSalesFloor.max + kWallThickness};

void Glass(MeshBuilder& m, Vec3 center, Vec2 size) {
  // A panel shows one face only, so it is drawn twice, half a turn apart.
  m.At(center, [&] { m.Around(2, [&] { m.Panel(kZero, size, Glossy(kGlass)); }); });
}

// Fills the front wall between two piers, and is seen from both sides.
void DisplayWindow(MeshBuilder& m, float from, float to, int lights) {
  // `lights` is the number of panes side by side, and must be at least 1 for the widths below. The
  // glass and its bars stand in the middle of the wall's thickness.
  const float width = to - from, z = kFront / 2;
  m.Block({from, 0, 0}, {to, kSill, kFront}, kBrand);
  m.Block({from, kSill - 0.03f, -0.03f}, {to, kSill + 0.04f, kFront + 0.06f}, kSnow);
  m.Block({from, 0, -0.025f}, {to, 0.14f, kFront + 0.03f}, kBrandDark);
  m.Box({from + width / 2, 2.3f, z}, {width, 0.05f, 0.07f}, kSnow);
  // Bars go between panes only, so the first pass adds none: three panes over a width of 3 have
  // bars at 1 and 2. Each pane also gets a sunk-looking panel below the sill, just in front of the
  // base.
  for (int i = 0; i < lights; ++i) {
    const float x = from + i * width / lights;
    if (i > 0) m.Block({x - 0.03f, kSill, z - 0.04f}, {x + 0.03f, kLintel, z + 0.04f}, kSnow);
    m.Panel({x + width / lights / 2, 0.35f, kFront + 0.005f}, {width / lights - 0.2f, 0.26f},
            kBrand.Darker(0.12f));
  }
  Glass(m, {from + width / 2, (kSill + kLintel) / 2, z}, {width, kLintel - kSill});
}

void Pier(MeshBuilder& m, float x, float width) {
  m.Box({x, kLintel / 2, kFront / 2 + 0.02f}, {width, kLintel, kFront + 0.06f}, kBrandDark);
  m.Box({x, 0.15f, kFront / 2 + 0.035f}, {width + 0.06f, 0.3f, kFront + 0.12f}, kBrandDark);
  // The pier's face is at kFront + 0.05, so this lies 0.004 in front of it and the two do not
  // flicker.
  m.Panel({x, 1.5f, kFront + 0.054f}, {width - 0.18f, 2}, kBrand);
}

// The way in stands open, between two windows.
void Doorway(MeshBuilder& m) {
  const float half = kDoorWidth / 2;
  m.Block({-half, kShopDoorHeight, 0}, {half, kLintel, kFront}, kBrandDark);
  m.Tile({0, 0.002f, kFront / 2}, {kDoorWidth, kFront}, kSteel);
  // One side is described and the other is its mirror image, so everything here is measured from
  // the middle of the door.
  m.Mirrored([&] {
    // Covers half to half + 0.32, where the window begins. The corner pier overlaps the window's
    // other end by 0.02, so no slit is left.
    Pier(m, half + 0.16f, 0.32f);
    Pier(m, kFirstRoom.max.x - 0.04f, kPierWidth - 0.04f);
    DisplayWindow(m, half + 0.32f, kFirstRoom.max.x - kPierWidth / 2, 2);
  });
}

// The smaller white face stands 0.02 in front of the accent board and leaves a rim 0.1 wide. The
// pictures sit near the two ends, with the middle left bare between them.
void NameBoard(MeshBuilder& m) {
  m.At(kNameBoardCenter, [&] {
    m.Extrude(RoundedRectangle({6.7f, 1.2f}, 0.42f, 4), -0.2f, -0.03f, kAccent);
    m.Extrude(RoundedRectangle({6.5f, 1.0f}, 0.34f, 4), -0.1f, -0.01f,
              LitAtNight(kSnow, kLampLight.WithAlpha(0.85f)));
    const Paint clear = LitAtNight(kClear, kWhite.WithAlpha(0.5f));
    m.Label({2.68f, 0, 0}, {0.72f, 0.72f}, "🍎", kWhite, clear);
    m.Label({-2.68f, 0, 0}, {0.72f, 0.72f}, "🥖", kWhite, clear);
  });
}

// A plain wall, listed from the right to the left of someone who looks at it.
void OuterWall(MeshBuilder& m, Vec2 from, Vec2 to, float bottom, float top) {
  // The order of the corners decides which way the wall faces, so swapping `from` and `to` would
  // turn it inwards.
  m.Quad({from.x, bottom, from.y}, {to.x, bottom, to.y}, {to.x, top, to.y}, {from.x, top, from.y},
         kPlaster);
}

}  // namespace

// Built in layers from the door upwards: the glass front to kLintel, a dark band to 3.3, the brand
// band to 4.45 and plaster to kHouseHeight. Parts that overlap differ slightly in depth, so that
// the front one wins.
void ShopFacade(MeshBuilder& m) {
  const Rect& house = kHouseArea;
  Doorway(m);
  m.Block({house.min.x, kLintel, 0.002f}, {house.max.x, 3.3f, kFront + 0.03f}, kBrandDark);
  // Solid only from just above the ceiling, because the sales room takes up the space below. The
  // back wall further down ends at the same height to meet it.
  m.Block({house.min.x, kCeilingHeight + 0.02f, house.min.y}, {house.max.x, kHouseHeight, kFront},
          kPlaster);
  m.Block({house.min.x, 3.3f, 0.1f}, {house.max.x, 4.45f, kFront + 0.02f}, kBrand);
  m.Box({0, 4.5f, kFront}, {house.Size().x + 0.2f, 0.14f, 0.3f}, kSnow);
  OuterWall(m, {house.max.x, house.min.y}, house.min, 0, kCeilingHeight + 0.02f);
  Awning(m, {0, 3.28f, kFront + 0.04f}, house.Size().x - 0.2f, 1.35f, kAccent);
  NameBoard(m);
  // FootShade works on a wall at z = 0, so it is moved out to the street face.
  m.At(kForward * kFront, [&] { FootShade(m, house.min.x, house.max.x, 1.7f, 0.3f); });
  m.Mirrored([&] {
    m.Block({house.max.x - 0.3f, 4.5f, -0.1f}, {house.max.x + 0.03f, kHouseHeight, kFront + 0.04f},
            kSnow);
  });
  for (const float x : {-2.8f, 0.f, 2.8f}) {
    Window(m, {x, 5.95f, kFront}, {1.1f, 1.35f}, {.shutters = kBrand, .flowers = true});
  }
  // The emblem in the gable.
  m.Disc({0, kHouseHeight + 1.25f, kFront + 0.02f}, 0.68f, kBrandDark, 16);
  // The gable behind the emblem is made by ShopRoof, on the same kHouseHeight. Each layer is 0.02
  // further out than the last, and a lower or deeper-set gable would leave the emblem in the air.
  m.Disc({0, kHouseHeight + 1.25f, kFront + 0.04f}, 0.57f, LitAtNight(kSnow, kLampLight), 16);
  m.Label({0, kHouseHeight + 1.25f, kFront + 0.06f}, {0.76f, 0.76f}, "🧺");
}

void WingFacade(MeshBuilder& m) {
  const Rect& wing = kWingArea;
  for (int column = 0; column < kSectionColumns; ++column) {
    // Section ids start at 1 and count through the rows of a column before the next column, so
    // this picks one section from each column.
    const Rect bay = SectionArea(1 + column * kSectionRows);
    // Each pass adds only the pier on its right. The first bay has none of its own on the left, so
    // its window starts 0.15 in, where the others leave half a pier, 0.25.
    DisplayWindow(m, bay.min.x + (column == 0 ? 0.15f : kPierWidth / 2), bay.max.x - kPierWidth / 2,
                  3);
    Pier(m, bay.max.x, kPierWidth);
    Awning(m, {bay.Center().x, 3.2f, kFront + 0.01f}, kBayWindowWidth, 0.9f, kBrand);
  }
  m.Block({wing.min.x, kLintel, 0.002f}, {wing.max.x, kWingHeight, kFront}, kPlaster);
  m.Block({wing.min.x, 3.45f, kFront}, {wing.max.x, 3.6f, kFront + 0.04f}, kBrand);
  m.At(kForward * kFront, [&] { FootShade(m, wing.min.x, wing.max.x, 1.3f, 0.26f); });
  // The right side, then the back. The side towards the house is not drawn, as the house stands
  // against it.
  OuterWall(m, wing.max, {wing.max.x, wing.min.y}, 0, kWingHeight);
  OuterWall(m, {wing.max.x, wing.min.y}, wing.min, 0, kWingHeight);
  m.At({wing.max.x, 0, 0}, kToEast, [&] {
    // In this frame x runs from z = 0 towards the back, so the strip is shorter than the wing by
    // the part of the wall that lies in front of z = 0.
    m.Block(kZero, {wing.Size().y - kFront, kSill, 0.03f}, kBrand);
    m.Disc({2.6f, 2.2f, 0.01f}, 0.95f, kBrandLight, 20);
    m.Label({2.6f, 2.2f, 0.02f}, {1.25f, 1.25f}, "🧺", kWhite, kBrandLight);
    FootShade(m, 0, wing.Size().y, 0.9f, 0.22f);
  });
}

// The tiles have no colour of their own and take the renderer's tint, while the gable wall is
// plaster to match the facade. The chimney ends at 10.3, just above the ridge at 10.2.
void ShopRoof(MeshBuilder& m) {
  GableRoof(m, Middle(kHouseArea, kHouseHeight), kHouseArea.Size(), 3.1f, Tinted(), kPlaster);
  HipRoof(m, Middle(kWingArea, kWingHeight), kWingArea.Size(), 2.7f, Tinted());
  Chimney(m, {-2.4f, kHouseHeight + 1, -2.5f}, 2.2f);
}

// Drawn around x = 0, so the caller moves it to the middle of the bay. `column` picks the mural
// directly and must be 0 to 3.
void PaintedShutter(MeshBuilder& m, int column) {
  struct Mural {
    Color ground;
    const char* pictures[3];
  };
  constexpr Mural kMurals[] = {{kButter, {"🍇", "🍉", "🍋"}},
                               {kMint, {"🥐", "🍞", "🧁"}},
                               {kPeach, {"🥦", "🥕", "🍆"}},
                               {kSky, {"🧀", "🥛", "🍦"}}};
  constexpr int kSlats = 12;
  // Twelve slats fill the 2.1 between sill and lintel, 0.175 each. They lie 0.02 behind the wall's
  // face, and are 0.2 wider than the window so that their ends go behind the piers.
  constexpr float kSlat = (kLintel - kSill) / kSlats, kZ = kFront - 0.02f;
  const Mural& mural = kMurals[column];
  for (int i = 0; i < kSlats; ++i) {
    m.Panel({0, kSill + (i + 0.5f) * kSlat, kZ}, {kBayWindowWidth + 0.2f, kSlat},
            mural.ground.Darker(i % 2 * 0.05f));
  }
  for (int i = 0; i < 3; ++i) {
    m.Label({1.2f - i * 1.2f, 1.6f, kZ + 0.01f}, {0.9f, 0.9f}, mural.pictures[i]);
  }
}

}  // namespace dunholt::town
