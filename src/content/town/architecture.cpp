/*
 * Builds the meshes of town houses from boxes, panels and tapered solids. A house is centred on x,
 * stands on y = 0 and has its street front at z = 0, with the body reaching back to -kHouseDepth.
 * TownHouse puts the walls up first, then the windows or shop front, the shade at the foot, the
 * roof and the chimney, using the smaller builders. DistantHouse makes a much plainer house from
 * the same style. Flat layers are set slightly apart in depth so that they do not flicker against
 * each other.
 */
#include "content/town/architecture.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"

namespace dunholt::town {
namespace {

using namespace palette;

constexpr float kStoreyHeight = 2.9f;
constexpr float kEaves = 0.4f;
constexpr int kRoofCourses = 5;
constexpr Color kPane = Color::Hex(0x7FAFCF);
constexpr Color kWindowGlow = Color::Hex(0xFFCF7A);

// An unlit pane keeps its glossy colour and gets a clear glow, so it stays dark at night.
Paint Pane(bool lit) { return LitAtNight(Glossy(kPane), lit ? kWindowGlow : kClear); }

Paint Course(Paint tiles, int course) {
  // Odd courses are 7 percent darker, which makes the rows of tiles readable.
  tiles.color = tiles.color.Darker(course % 2 * 0.07f);
  return tiles;
}

// Two storeys give 2 * 2.9 + 0.4 = 6.2.
float WallHeight(const HouseStyle& style) { return style.storeys * kStoreyHeight + 0.4f; }

void FrontDoor(MeshBuilder& m, float x, Color color) {
  m.Box({x, 1.15f, 0.03f}, {1.35f, 2.3f, 0.08f}, kSnow);
  // The frame's front face is at 0.03 + 0.04 = 0.07, so the leaf at 0.08 just clears it, and the
  // inset panels follow at 0.09.
  m.Panel({x, 1.1f, 0.08f}, {1.05f, 2.1f}, color);
  m.Panel({x, 0.55f, 0.09f}, {0.7f, 0.6f}, color.Darker(0.15f));
  m.Panel({x, 1.6f, 0.09f}, {0.7f, 0.7f}, Pane(true));
  m.Disc({x + 0.4f, 1.05f, 0.1f}, 0.045f, kGold, 6);
}

void ShopFloor(MeshBuilder& m, const HouseStyle& style) {
  // The 3.2 taken off is the room for the door on the right. In a house 8 wide the glass is 4.8
  // wide and runs from -3.25 to 1.55, while the door stands at 2.7 with its frame starting at
  // about 2.03.
  const float width = style.width - 3.2f;
  FrontDoor(m, style.width / 2 - 1.3f, style.trim);
  m.At({-0.85f, 0, 0}, [&] {
    m.Box({0, 1.3f, 0.04f}, {width + 0.3f, 2.6f, 0.12f}, style.trim);
    m.Panel({0, 1.55f, 0.11f}, {width, 1.7f}, Pane(true));
    for (const float x : {-0.33f, 0.f, 0.33f}) {
      m.Label({x * width, 1.25f, 0.13f}, {0.8f, 0.8f}, style.trade);
    }
    m.Box({0, 0.72f, 0.14f}, {width + 0.2f, 0.08f, 0.2f}, kSnow);
    Awning(m, {0, 2.95f, 0.05f}, width + 0.5f, 1.0f, style.trim);
  });
}

// Evenly spaced windows on every storey from `firstStorey` up.
void Windows(MeshBuilder& m, const HouseStyle& style, float width, int firstStorey, bool front) {
  // The cast drops the fraction: a width of 7.6 gives three windows, at about -2.53, 0 and 2.53. A
  // front narrower than 2.5 gets none, and no door either, since the door takes a window's slot.
  const int count = front ? static_cast<int>(width / 2.5f) : 2;
  for (int storey = firstStorey; storey < style.storeys; ++storey) {
    for (int i = 0; i < count; ++i) {
      const Vec3 center{((i + 0.5f) / count - 0.5f) * width, storey * kStoreyHeight + 1.75f, 0};
      // On the ground floor the middle slot becomes the door. With an even count that is the slot
      // right of the centre.
      if (storey == 0 && i == count / 2) {
        FrontDoor(m, center.x, style.trim);
        continue;
      }
      // The sum leaves one window in four dark, shifted from storey to storey. With three storeys,
      // window 1 on storey 2 gives 1 + 4 + 3 = 8 and stays unlit.
      Window(m, center, {0.95f, 1.3f},
             {.shutters = front ? style.trim : kClear,
              .flowers = front && storey == 1 && i % 2 == 0 && !style.outOfReach,
              .lit = (i + storey * 2 + style.storeys) % 4 != 0});
    }
  }
}

}  // namespace

void Window(MeshBuilder& m, Vec3 center, Vec2 size, const WindowStyle& style) {
  m.At(center, [&] {
    m.Panel({0, 0, 0.02f}, size + 0.2f, kSnow);
    m.Panel({0, 0, 0.035f}, size, Pane(style.lit));
    m.Panel({0, 0, 0.05f}, {0.05f, size.y}, kSnow);
    m.Panel({0, size.y * 0.15f, 0.05f}, {size.x, 0.05f}, kSnow);
    m.Panel({0, -size.y / 2 - 0.12f, 0.06f}, {size.x + 0.34f, 0.1f}, kSnow);
    m.Panel({0, -size.y / 2 - 0.2f, 0.02f}, {size.x + 0.26f, 0.07f}, kStone.Darker(0.15f));
    // A clear colour stands for no shutters, which is how the side walls ask for none.
    if (style.shutters.a > 0) {
      m.Mirrored([&] {
        // A shutter is 0.38 wide, so its inner edge lies 0.12 from the glass, just outside the
        // frame's 0.1.
        const float x = size.x / 2 + 0.31f;
        m.Panel({x, 0, 0.03f}, {0.38f, size.y + 0.14f}, style.shutters);
        m.Panel({x, 0, 0.045f}, {0.22f, size.y - 0.1f}, style.shutters.Darker(0.14f));
      });
    }
    if (!style.flowers) return;
    m.Box({0, -size.y / 2 - 0.2f, 0.2f}, {size.x + 0.1f, 0.2f, 0.24f}, kWalnut);
    // The seed comes from the window's position, so the boxes along a front vary in colour.
    // std::abs keeps it from going negative, as Flowers uses it to index an array.
    Flowers(m, {0, -size.y / 2 - 0.1f, 0.2f}, size.x, static_cast<int>(std::abs(center.x) * 3));
  });
}

void Awning(MeshBuilder& m, Vec3 top, float width, float reach, Color stripe) {
  // The count is always odd, so both outer stripes have the awning's own colour: a width of 5.3
  // gives 5 * 2 + 1 = 11.
  const int stripes = static_cast<int>(width / 0.9f) * 2 + 1;
  const float drop = reach * 0.36f, step = width / stripes;
  // Each piece is added twice with opposite winding, so the cloth shows from above and from below.
  // The corners are taken by value because they are reversed in place.
  const auto cloth = [&m](std::vector<Vec3> corners, Color color) {
    m.Polygon(corners, color);
    std::ranges::reverse(corners);
    m.Polygon(corners, color);
  };
  m.At(top, [&] {
    for (int i = 0; i < stripes; ++i) {
      const float a = i * step - width / 2, b = a + step, hem = -drop - 0.13f;
      const Color color = i % 2 ? kSnow : stripe;
      cloth({{a, 0, 0}, {a, -drop, reach}, {b, -drop, reach}, {b, 0, 0}}, color);
      // The hanging flap narrows over its last 0.1, which gives the hem its scallops.
      cloth({{a, -drop, reach},
             {a, hem, reach},
             {a + step * 0.28f, hem - 0.1f, reach},
             {b - step * 0.28f, hem - 0.1f, reach},
             {b, hem, reach},
             {b, -drop, reach}},
            color);
    }
    for (const float x : {-width / 2, width / 2}) {
      cloth({{x, 0, 0}, {x, -drop, 0}, {x, -drop, reach}}, stripe);
    }
  });
}

void Flowers(MeshBuilder& m, Vec3 center, float width, int seed) {
  constexpr Color kBlooms[] = {kRed, kYellow, kPink, kSnow, kCoral, kLilac};
  m.Taper(center, {width, 0.24f}, {width - 0.1f, 0.12f}, 0.14f, kLeaf);
  const int count = static_cast<int>(width / 0.2f);
  for (int i = 0; i < count; ++i) {
    // Odd flowers stand 0.06 higher and 0.12 further back, making two staggered rows.
    const Vec3 at{((i + 0.5f) / count - 0.5f) * width, 0.1f + i % 2 * 0.06f, 0.1f - i % 2 * 0.12f};
    m.Lathe(center + at, {{0, -0.03f}, {0.075f, 0.03f}, {0, 0.08f}}, kBlooms[(seed + i % 3) % 6],
            4);
  }
}

void HipRoof(MeshBuilder& m, Vec3 base, Vec2 size, float height, Paint tiles) {
  const Vec2 eaves = size + 2 * kEaves;
  // Both sides shrink by the same run, chosen so that the shorter one ends at 0.3. An 8 by 6 roof
  // has eaves of 8.8 by 6.8 and a run of 1.3, and closes in a ridge of 2.3 by 0.3.
  const float run = (std::min(eaves.x, eaves.y) - 0.3f) / kRoofCourses,
              rise = height / kRoofCourses;
  m.Box(base, {eaves.x - 0.1f, 0.2f, eaves.y - 0.1f}, kSnow);
  for (int i = 0; i < kRoofCourses; ++i) {
    // The foot of each course is 0.16 wider than the top of the one below, so the tiles overhang
    // in steps.
    m.Taper(base + kUp * (0.1f + i * rise), eaves - i * run + 0.16f, eaves - (i + 1) * run, rise,
            Course(tiles, i));
  }
}

void GableRoof(MeshBuilder& m, Vec3 base, Vec2 size, float height, Paint tiles, Color wall) {
  const float half = size.x / 2, length = size.y + 2 * kEaves;
  const Vec3 ridge{0, height + 0.12f, 0};
  // Runs from the ridge past the wall by the eaves. With half = 4 and height = 3.2 the factor is
  // 1.1 and the slope is (4.4, -3.52), so the pitch stays that of the gable.
  const Vec3 slope = Vec3{half, -height, 0} * (1 + kEaves / half);
  m.At(base, [&] {
    m.Extrude({{-half, 0}, {half, 0}, {0, height}}, -size.y / 2, size.y / 2, wall);
    m.Mirrored([&] {
      for (int i = 0; i < kRoofCourses; ++i) {
        // The 1.f keeps the division from being done in integers, which would put every course at
        // the ridge.
        const Vec3 from = ridge + slope * (1.f * i / kRoofCourses);
        // Each course is 5 percent too long and raised at its lower end, so it laps over the next
        // one down.
        m.Beam(from, from + slope * (1.05f / kRoofCourses) + kUp * 0.05f, {length, 0.12f},
               Course(tiles, i));
      }
      const Vec3 verge = ridge + Vec3{0, -0.12f, length / 2 - 0.03f};
      m.Beam(verge, verge + slope, {0.1f, 0.22f}, kSnow);
    });
    m.Box(ridge + kUp * 0.03f, {0.3f, 0.18f, length + 0.06f}, Course(tiles, 3));
  });
}

void FootShade(MeshBuilder& m, float from, float to, float reach, float strength) {
  constexpr float kLift = 0.008f;
  int corner = 0;
  // The first two corners, along the wall, get the full strength and the two at `reach` get zero.
  // This relies on the quad's corner order and on nothing else being drawn inside this Edit.
  const auto fade = [&](Vertex& vertex) { vertex.color.a = corner++ < 2 ? strength : 0; };
  m.Edit(fade, [&] {
    m.Quad({to, kLift, 0}, {from, kLift, 0}, {from, kLift, reach}, {to, kLift, reach}, kCocoa);
  });
}

void Chimney(MeshBuilder& m, Vec3 base, float height) {
  m.Box(base + kUp * height / 2.f, {0.7f, height, 0.7f}, kBrick);
  m.Box(base + kUp * height, {0.86f, 0.16f, 0.86f}, kStone);
  m.Cone(base + kUp * height, 0.17f, 0.13f, 0.45f, kTerracotta, 5);
}

void TownHouse(MeshBuilder& m, const HouseStyle& style) {
  const float height = WallHeight(style), half = style.width / 2;
  const Vec3 top{0, height, -kHouseDepth / 2};
  m.Block({-half, 0, -kHouseDepth}, {half, height, 0}, style.wall);
  m.Block({-half - 0.02f, 0, -kHouseDepth}, {half + 0.02f, 0.5f, 0.025f}, kStone);
  m.Box({0, kStoreyHeight + 0.3f, 0.03f}, {style.width, 0.14f, 0.1f}, kSnow);
  m.Mirrored([&] {
    m.Block({half - 0.3f, 0, -0.3f}, {half + 0.03f, height, 0.05f}, style.wall.Lighter(0.5f));
    // Only the top storey of a house in the row is seen from the side.
    const int firstStorey = style.outOfReach ? style.storeys - 1 : 1;
    // The quarter turn makes the windows face sideways, and the mirroring repeats them on the
    // other wall. Across this wall the house's depth serves as the width.
    m.At({half, 0, -kHouseDepth / 2}, 90,
         [&] { Windows(m, style, kHouseDepth, firstStorey, false); });
  });
  // With a trade, windows start at storey 1, because ShopFloor fills the ground floor and brings
  // its own door.
  Windows(m, style, style.width - 0.4f, style.trade.empty() ? 0 : 1, true);
  if (!style.trade.empty()) ShopFloor(m, style);
  FootShade(m, -half, half, 1.2f, 0.25f);
  if (style.gableToStreet) {
    // The gable's height follows the width, so wide and narrow houses have the same pitch.
    GableRoof(m, top, {style.width, kHouseDepth}, half * 0.8f, style.roof, style.wall);
    m.Disc({0, height + 1.1f, 0.02f}, 0.52f, kSnow);
    m.Disc({0, height + 1.1f, 0.04f}, 0.4f, Pane(true));
  } else {
    HipRoof(m, top, {style.width, kHouseDepth}, 2.9f, style.roof);
  }
  Chimney(m, top + Vec3{half * 0.5f, 0.8f, 1}, 2.3f);
}

void DistantHouse(MeshBuilder& m, const HouseStyle& style) {
  const float height = WallHeight(style);
  const Vec3 middle{0, 0, -kHouseDepth / 2};
  const Vec2 size{style.width, kHouseDepth};
  // The walls reach down far enough to stand on a slope.
  m.Box(middle + kUp * (height / 2 - 2), {size.x, height + 4, size.y}, style.wall);
  // The top of the taper is nearly a line: it runs front to back over the full depth for a gable,
  // or along the street at 0.4 of the width for a hip.
  const Vec2 ridge = style.gableToStreet ? Vec2{0.1f, size.y} : Vec2{size.x * 0.4f, 0.1f};
  m.Taper(middle + kUp * height, size + 2 * kEaves, ridge, 3, style.roof);
  // Covers the left, front and right walls; the back gets no windows.
  for (int side = -1; side <= 1; ++side) {
    m.At(middle, side * 90.f, [&] {
      // A wider gap than on the near houses, since depth precision gets coarser with distance.
      const float out = (side == 0 ? size.y : size.x) / 2 + 0.15f;
      for (int i = 0; i < style.storeys * 2; ++i) {
        // i % 2 picks the column and the integer i / 2 the storey, so i = 3 is the right-hand pane
        // of storey 1.
        m.Panel({i % 2 ? 1.8f : -1.8f, i / 2 * kStoreyHeight + 1.75f, out}, {1.1f, 1.4f},
                Pane((i + side) % 3 != 1));
      }
    });
  }
}

}  // namespace dunholt::town
