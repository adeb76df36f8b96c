/*
 * Builds the cafe's furniture from boxes, lathes and tubes. Cabinet is the common base of the
 * shelf, bench, counter and bar, and the small helpers make what stands on or around them. Many
 * sizes and heights come from the header's constants and from people::kSeatHeight, so that code
 * placing things by those constants meets the surfaces built here. Flat details are set a few
 * thousandths in front of the face behind them, since coinciding faces would flicker.
 */
#include "content/cafe/furniture_models.h"

#include "content/art/palette.h"
#include "content/people/clips.h"

namespace dunholt::cafe {
namespace {

using namespace palette;

constexpr Color kRose = Color::Hex(0xEE9C92);
constexpr Color kSage = Color::Hex(0x8FC2AC);
// BackBar reads five of these by index, so there can't be fewer.
constexpr Color kChina[] = {kSnow, kCoral, kSky, kButter, kMint};

// A painted cupboard with panels, under a wooden top that overhangs it.
void Cabinet(MeshBuilder& m, Vec3 size, int panels, Color paint, Color top) {
  constexpr float kTop = 0.05f, kPlinth = 0.09f, kOverhang = 0.03f;
  // x and z are half extents, but y is the height at which the body ends and the top begins.
  // `size` is the outside of the top; the plinth stays another 0.03 behind the body.
  const Vec3 half{size.x / 2 - kOverhang, size.y - kTop, size.z / 2 - kOverhang};
  m.Box({0, kPlinth / 2, 0}, {size.x - 0.12f, kPlinth, size.z - 0.12f}, kCocoa);
  m.Block({-half.x, kPlinth, -half.z}, half, paint);
  m.Box({0, size.y - kTop / 2, 0}, {size.x, kTop, size.z}, top, 0.012f);
  // For the bench, 3 wide with 4 panels, the body is 2.94 wide, so a panel gets 0.735 and the
  // first is centred on x = -1.1025.
  const float width = 2 * half.x / panels, height = half.y - kPlinth;
  for (int i = 0; i < panels; ++i) {
    const Vec3 middle{(i + 0.5f) * width - half.x, kPlinth + height / 2, half.z + 0.003f};
    m.Panel(middle, {width - 0.1f, height - 0.12f}, kCream);
    m.Panel(middle + kForward * 0.003f, {width - 0.14f, height - 0.16f}, paint.Lighter(0.2f));
  }
}

void Cup(MeshBuilder& m, Vec3 at, Color glaze) {
  m.Lathe(at, {{0.03f, 0}, {0.048f, 0.075f}}, Glossy(glaze), 7);
  // The drink lies 0.007 below the rim, at a radius just inside the cup's wall there.
  m.Lathe(at, {{0.046f, 0.068f}, {0, 0.068f}}, kCocoa, 7);
  m.Box(at + Vec3{0.052f, 0.042f, 0}, {0.03f, 0.036f, 0.012f}, glaze);
}

void Jar(MeshBuilder& m, Vec3 at, Color filling) {
  m.Lathe(at, {{0.065f, 0}, {0.065f, 0.17f}}, Glossy(filling), 7);
  m.Lathe(at, {{0.07f, 0.17f}, {0.07f, 0.2f}, {0, 0.21f}}, kPine, 7);
}

void Chair(MeshBuilder& m) {
  constexpr float kSeat = people::kSeatHeight;
  m.Lathe(kUp * kSeat, {{0.2f, -0.07f}, {0.21f, -0.04f}}, kWalnut, 10);
  m.Lathe(kUp * kSeat, {{0.21f, -0.04f}, {0.18f, -0.005f}, {0, 0}}, kRose.Darker(0.08f), 10);
  m.Mirrored([&] {
    m.Tube({0.17f, 0, 0.17f}, {0.13f, kSeat - 0.05f, 0.12f}, 0.018f, kWalnut, 4);
    // Back leg, upright and half of the top rail in one. It ends on x = 0, where it meets its
    // mirror image.
    m.Pipe({{0.17f, 0, -0.2f},
            {0.15f, kSeat, -0.17f},
            {0.18f, 0.76f, -0.21f},
            {0.11f, 0.88f, -0.225f},
            {0, 0.91f, -0.23f}},
           0.018f, kWalnut, 4);
    m.Tube({0.04f, kSeat - 0.04f, -0.18f}, {0.07f, 0.89f, -0.225f}, 0.011f, kWalnut, 3);
  });
}

void Posy(MeshBuilder& m) {
  m.Lathe(kZero, {{0.028f, 0}, {0.04f, 0.05f}, {0.018f, 0.12f}}, Glossy(kSky), 6);
  int stem = 0;
  m.Around(3, [&] {
    const Vec3 bloom{0, 0.19f + stem * 0.02f, 0.04f};
    m.Tube(kUp * 0.1f, bloom, 0.005f, kLeaf, 3);
    // Counts up last, as `bloom` needs the old value: the heights are 0.19, 0.21 and 0.23, and the
    // second bloom is yellow.
    m.Sphere(bloom, 0.03f, stem++ == 1 ? kYellow : kCoral, 5);
  });
}

void Till(MeshBuilder& m) {
  m.Box({0, 0.05f, 0}, {0.38f, 0.1f, 0.36f}, kWalnut, 0.012f);
  m.Taper({0, 0.1f, 0.02f}, {0.34f, 0.3f}, {0.3f, 0.14f}, 0.16f, Glossy(kGold));
  m.Box({0, 0.32f, 0.04f}, {0.26f, 0.13f, 0.07f}, Glossy(kGold), 0.015f);
  m.Label({0, 0.32f, 0.078f}, {0.2f, 0.08f}, "3.50", kCocoa, kCream);
}

void GlassCase(MeshBuilder& m) {
  constexpr float kHigh = 0.4f, kHalfDeep = 0.3f, kHalf = kCaseWidth / 2;
  m.Tile(kUp * 0.003f, {kCaseWidth, 2 * kHalfDeep}, kSnow);
  m.Block({-kHalf, 0.01f, -kHalfDeep}, {kHalf, kHigh, kHalfDeep}, Glossy(kGlass.WithAlpha(0.1f)));
  for (const float z : {-kHalfDeep, kHalfDeep}) {
    m.Box({0, kHigh, z}, {kCaseWidth + 0.02f, 0.02f, 0.02f}, Glossy(kGold));
    m.Mirrored([&] { m.Box({kHalf, kHigh / 2, z}, {0.02f, kHigh, 0.02f}, Glossy(kGold)); });
  }
  m.Mirrored([&] { m.Box({kHalf, kHigh, 0}, {0.02f, 0.02f, 2 * kHalfDeep}, Glossy(kGold)); });
}

}  // namespace

void CakeShelf(MeshBuilder& m) {
  // Needs exactly two tiers, or the binding doesn't compile. Each y is the surface of its tier, so
  // the boards are built down from it.
  const auto [low, high] = kShelfTiers;
  const float half = kShelfSize.x / 2, back = -kShelfSize.z / 2;
  Cabinet(m, {kShelfSize.x, low.y, kShelfSize.z}, 3, kSage, kPine);
  m.Block({0.03f - half, low.y, back + 0.02f}, {half - 0.03f, high.y - 0.04f, -0.02f}, kCream);
  m.Block({-half, high.y - 0.04f, back}, {half, high.y, 0.01f}, kPine, 0.01f);
  // A scalloped valance under the upper tier, and a crested board behind it.
  constexpr int kScallops = 14;
  for (int i = 0; i < kScallops; ++i) {
    // Centres run from about -0.761 to 0.761. The spacing, 1.64 / 14 = 0.117, is just over a
    // disc's width of 0.116. kScallops / 2 is a whole-number division, so an odd count would sit
    // off centre.
    const float x = (i + 0.5f - kScallops / 2) * (kShelfSize.x - 0.08f) / kScallops;
    m.Disc({x, high.y - 0.06f, -0.016f}, 0.058f, i % 2 ? kRose : kSage, 8);
  }
  m.Extrude({{-half, high.y},
             {-half, 1.36f},
             {-0.45f, 1.4f},
             {-0.22f, 1.54f},
             {0, 1.58f},
             {0.22f, 1.54f},
             {0.45f, 1.4f},
             {half, 1.36f},
             {half, high.y}},
            back, back + 0.025f, kSage);
  m.Label({0, 1.44f, back + 0.028f}, {0.18f, 0.18f}, "🍒", kWhite, kSage);
  m.ShadeFoot();
}

void SectionMat(MeshBuilder& m) {
  const Vec2 size{kSectionRoom.x + 0.03f, kSectionRoom.z - 0.01f};
  m.Prism(RoundedRectangle(size, 0.05f), -0.002f, 0.003f, kSnow);
}

void Tray(MeshBuilder& m) {
  const Vec2 size{kTraySize.x, kTraySize.z};
  m.Prism(RoundedRectangle(size, 0.04f), 0, kTraySize.y - 0.004f, kWalnut);
  // At 0.028, still under kTraySize.y, so things set down at that height clear it.
  m.Tile(kUp * (kTraySize.y - 0.002f), size - 0.05f, kCream);
  m.Mirrored([&] {
    const float x = size.x / 2 - 0.01f;
    m.Pipe({{x, 0.02f, -0.08f},
            {x + 0.03f, 0.06f, -0.06f},
            {x + 0.03f, 0.06f, 0.06f},
            {x, 0.02f, 0.08f}},
           0.009f, Glossy(kGold), 4);
  });
}

void TrayBench(MeshBuilder& m) {
  Cabinet(m, kTrayBenchSize, 4, kRose, kPine);
  m.ShadeFoot();
}

void ServingCounter(MeshBuilder& m) {
  Cabinet(m, kCounterSize, 6, kRose, kWalnut);
  m.ShadeFoot();
  // The case spans -1.8 to 1 in x and the till starts at 1.26, on a top that ends at 1.85.
  m.At({kCaseX, kCounterSize.y, 0}, [&] { GlassCase(m); });
  m.At({kTillX, kCounterSize.y, -0.05f}, [&] { Till(m); });
}

void BackBar(MeshBuilder& m) {
  const float wall = -kBarSize.z / 2;
  Cabinet(m, kBarSize, 6, kSage, kPine);
  m.ShadeFoot();
  for (int i = 0; i < 4; ++i) Cup(m, {0.35f + i * 0.15f, kBarSize.y, 0.08f}, kChina[i]);
  Jar(m, {-1.55f, kBarSize.y, 0}, kCocoa);
  // Open shelves at both ends leave the middle of the wall to the menu.
  m.Mirrored([&] {
    // y is the shelf's upper face, on which the cups and jars stand.
    for (const float y : {1.65f, 2.1f})
      m.Box({1.4f, y - 0.02f, wall + 0.11f}, {0.9f, 0.04f, 0.22f}, kOak);
    for (int i = 0; i < 5; ++i) Cup(m, {1.06f + i * 0.16f, 1.65f, wall + 0.13f}, kChina[i]);
    // Declared inside the callback, so a run starts afresh: jars at 1.12, 1.31, 1.5 and 1.69.
    float x = 1.12f;
    for (const Color filling : {kWalnut, kCoral, kGold, kLeaf}) {
      Jar(m, {std::exchange(x, x + 0.19f), 2.1f, wall + 0.11f}, filling);
    }
  });
}

void CoffeeMachine(MeshBuilder& m) {
  m.Box({0, 0.03f, 0.02f}, {0.72f, 0.06f, 0.44f}, Glossy(kSilver), 0.012f);
  m.Box({0, 0.24f, -0.08f}, {0.7f, 0.4f, 0.24f}, Glossy(kRed), 0.03f);
  m.Box({0, 0.38f, 0.02f}, {0.72f, 0.18f, 0.42f}, Glossy(kRed), 0.04f);
  m.Panel({0, 0.18f, 0.043f}, {0.6f, 0.2f}, Glossy(kSilver));
  m.Disc({0, 0.38f, 0.232f}, 0.05f, Glossy(kGold), 10);
  m.Disc({0, 0.38f, 0.235f}, 0.038f, kSnow, 10);
  m.Mirrored([&] {
    m.Disc({0.2f, 0.38f, 0.232f}, 0.02f, Unlit(kLime), 6);
    m.Cylinder({0.17f, 0.22f, 0.14f}, 0.05f, 0.08f, Glossy(kSilver), 7);
    m.Tube({0.17f, 0.24f, 0.18f}, {0.17f, 0.23f, 0.31f}, 0.015f, kInk, 4);
    // One cup stands on the base, which ends at 0.06, the other on the head, which ends at 0.47.
    Cup(m, {0.17f, 0.06f, 0.14f}, kSnow);
    Cup(m, {0.14f, 0.47f, 0}, kButter);
  });
}

void TableForTwo(MeshBuilder& m) {
  constexpr float kTop = 0.74f;
  m.Lathe(kZero, {{0.24f, 0}, {0.04f, 0.07f}, {0.03f, kTop - 0.03f}}, kCharcoal, 8);
  m.Lathe(kUp * kTop, {{0.41f, -0.12f}, {0.4f, 0}, {0, 0}}, kSnow, 16);
  m.Lathe(kUp * kTop, {{0.414f, -0.125f}, {0.412f, -0.09f}}, kRose, 16);
  m.At(kUp * (kTop + 0.002f), 45, [&] { m.Tile(kZero, {0.54f, 0.54f}, kRose); });
  m.At(kUp * kTop, [&] { Posy(m); });
  m.Around(2, [&] {
    Cup(m, {0.25f, kTop, 0.1f}, kSnow);
    // Turning the chair by -90 points its front, +z, at the table. The second copy is half a turn
    // round, so both seats get a cup.
    m.At({kChairOffset, 0, 0}, -90, [&] { Chair(m); });
  });
}

void Sofa(MeshBuilder& m) {
  constexpr Color kVelvet = Color::Hex(0xE3A63E);
  const float half = kSofaSize.x / 2;
  m.Box({0, 0.21f, 0}, {kSofaSize.x - 0.1f, 0.22f, kSofaSize.z - 0.06f}, kVelvet.Darker(0.12f));
  m.Box({0, 0.58f, -0.28f}, {kSofaSize.x - 0.1f, 0.62f, 0.2f}, kVelvet, 0.06f);
  m.Mirrored([&] {
    // Centred half its thickness below the seat height, so its top is exactly that height. It
    // spans 0.005 to 0.735 in x, which leaves a slim gap to its mirror image.
    m.Box({0.37f, people::kSeatHeight - 0.07f, 0.08f}, {0.73f, 0.14f, 0.56f}, kVelvet, 0.04f);
    m.Box({half - 0.08f, 0.38f, 0}, {0.16f, 0.52f, kSofaSize.z}, kVelvet, 0.05f);
    for (const float z : {-0.3f, 0.3f})
      m.Box({half - 0.1f, 0.06f, z}, {0.06f, 0.12f, 0.06f}, kWalnut);
  });
}

}  // namespace dunholt::cafe
