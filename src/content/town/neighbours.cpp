// The houses along the street, and the village and hills behind them.
#include <fmt/format.h>

#include <cmath>

#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/street_props.h"
#include "content/town/town.h"
#include "engine/core/random.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

// The spot is where the middle of the front wall meets the ground. The styles are used twice: for
// the street, and again for the villages on the hills.
struct Neighbour {
  Spot spot;
  HouseStyle style;
};

// Puts the front walls in line with the front of the shop, which also stands one wall thickness
// forward of z = 0.
constexpr float kLine = kWallThickness;
// Positions and widths have to be changed together: the first house covers x 25 to 33 and the next
// starts at 33.2. A house without a picture has no shop.
constexpr Neighbour kNeighbours[] = {
    {{{29, 0, kLine}}, {8, 2, kPink.Lighter(0.3f), kWine, kSlate, true, "🌷"}},
    {{{37.2f, 0, kLine}}, {8, 3, kButter, kBlue, kTerracotta, false, "☕"}},
    {{{45, 0, kLine}}, {7, 2, kSky.Lighter(0.3f), kNavy, kBrick, true}},
    {{{53.5f, 0, kLine}}, {9, 2, kPeach, kForest, kSlate, false}},
    {{{-29, 0, kLine}}, {8, 2, kSky.Lighter(0.35f), kNavy, kTerracotta, false, "📚"}},
    {{{-36.8f, 0, kLine}}, {7, 3, kCoral.Lighter(0.25f), kBrandDark, kSlate, true, "🍦"}},
    {{{-45, 0, kLine}}, {8.5f, 2, kButter, kForest, kBrick, false}},
    {{{-53.5f, 0, kLine}}, {7.5f, 2, kMint, kWine, kTerracotta, true}},
    {{{-43, 0, 18}, kToBack}, {8, 2, kLilac.Lighter(0.35f), kPurple, kSlate, true}},
};

// The outline is made at unit size and stretched by the radii, so radii.y is the hill's height.
struct Hill {
  Vec3 foot;
  Vec3 radii;
  Color color;
  int trees = 0;
  int houses = 0;
};

constexpr Color kMeadow = Color::Hex(0x86BE66);
constexpr Color kUpland = Color::Hex(0x6AAA6C);
constexpr Hill kHills[] = {
    // Behind the street.
    {{-30, 0, -75}, {60, 24, 45}, kMeadow, 16, 4},
    {{45, 0, -80}, {62, 30, 48}, kUpland, 16, 4},
    {{0, 0, -170}, {130, 72, 60}, kUpland},
    // At its two ends.
    {{-135, 0, -5}, {50, 28, 75}, kMeadow, 12, 0},
    {{140, 0, -22}, {52, 26, 62}, kMeadow, 12, 0},
    // Across the bay.
    {{-105, -1, 125}, {75, 25, 42}, kUpland, 10, 4},
    {{-35, -1, 205}, {85, 36, 40}, kUpland},
    {{150, -1, 130}, {62, 22, 45}, kMeadow, 8, 0},
};

// A hill's outline, from its foot at radius 1 to its top.
constexpr Vec2 kSlope[] = {{1, 0}, {0.72f, 0.42f}, {0.42f, 0.82f}, {0.18f, 0.97f}, {0, 1}};

// A point on the side of the hill that looks at the shop, a little sunk because the facets are.
Vec3 PointOn(const Hill& hill, RandomSource& random) {
  // The angle towards the origin, give or take 1.1 radians (63 degrees). It is measured from +z,
  // which is why sine goes to x and cosine to z below.
  const float angle = std::atan2(-hill.foot.x, -hill.foot.z) + random.Range(-1.1f, 1.1f);
  // Band n lies between points n and n + 1. The last point has index 4, so a band above 3 would
  // read past the end.
  const int band = random.Range(0, 3);
  // Starting at 0.15 keeps off the very foot of the hill. Halfway along band 0 gives (0.86, 0.21),
  // which on a hill 24 high is about 5 up.
  const Vec2 point = Lerp(kSlope[band], kSlope[band + 1], random.Range(0.15f, 1.f));
  const float out = point.x * 0.97f;
  return hill.foot + hill.radii * Vec3{std::sin(angle) * out, point.y, std::cos(angle) * out};
}

// The same seed gives the same village. Trees draw their numbers before the houses, so changing a
// hill's tree count moves its houses too.
void HillWithVillage(MeshBuilder& m, const Hill& hill, int seed) {
  m.faceted = true;
  m.At(hill.foot, [&] {
    // Only the hill itself is stretched. Trees and houses are added outside this scale, at points
    // that PointOn has already multiplied by the radii.
    m.Scaled(hill.radii, [&] {
      m.Lathe(kZero, {std::begin(kSlope), std::end(kSlope)}, hill.color, 14);
    });
  });
  m.faceted = false;
  RandomSource random(seed);
  for (int i = 0; i < hill.trees; ++i) {
    const Vec3 foot = PointOn(hill, random);
    FarTree(m, foot, random.Range(5.f, 9.f), i % 3 ? kForest : kLeaf);
  }
  for (int i = 0; i < hill.houses; ++i) {
    // A copy, so the table stays as it is when the storeys change. Hill 1 borrows from entry 1
    // onwards, wrapping round after the last.
    HouseStyle style = kNeighbours[(i + seed) % std::size(kNeighbours)].style;
    style.storeys = 1 + i % 2;
    const Vec3 foot = PointOn(hill, random);
    // Only the yaw is kept, so a house high on the slope still stands upright while it looks
    // towards the origin.
    m.At(foot, ToEuler(LookRotation(-foot)).y + random.Range(-25.f, 25.f),
         [&] { m.Scaled(Vec3(0.7f), [&] { DistantHouse(m, style); }); });
  }
}

// Where the road enters a hill. It faces +z.
void Tunnel(MeshBuilder& m) {
  // Runs along the ground from left to right, then back over the arch in seven points. With radius
  // 3.5 the top is at 5.7.
  const auto arch = [](float radius) {
    MeshBuilder::Outline outline{{-radius, 0}, {radius, 0}};
    for (int i = 0; i <= 6; ++i) {
      outline.push_back({radius * std::cos(kPi * i / 6), 2.2f + radius * std::sin(kPi * i / 6)});
    }
    return outline;
  };
  m.Taper({0, 0, -9}, {19, 18}, {13, 18}, 7.6f, kConcrete);
  m.Box({0, 7.8f, -9}, {14, 0.6f, 18.6f}, kMeadow);
  m.Extrude(arch(4.4f), 0, 0.3f, kSnow.Darker(0.1f));
  // No hole is cut: this dark shape stands 0.2 further out than the pale one and covers all but
  // its rim.
  m.Extrude(arch(3.5f), 0, 0.5f, kCharcoal.Darker(0.3f));
}

// Closes an alley.
void AlleyEnd(MeshBuilder& m) {
  // Nine boards of 0.3 make 2.7, the length of the rails.
  for (int i = 0; i < 9; ++i) {
    m.Panel({(i - 4) * 0.3f, 1.05f, 0}, {0.3f, 2.1f + i % 2 * 0.12f}, kOak.Darker(i % 3 * 0.05f));
  }
  for (const float y : {0.5f, 1.7f}) m.Box({0, y, 0.02f}, {2.7f, 0.12f, 0.04f}, kWalnut);
}

}  // namespace

void AddNeighbours(SceneObject& parent) {
  int number = 0;
  for (const auto& [spot, style] : kNeighbours) {
    HouseStyle seen = style;
    seen.outOfReach = std::abs(spot.position.x) > kTown.max.x;
    // `seen` is held by reference and ends with this pass, so the mesh must be built before
    // AddScenery returns.
    const auto model = [&seen](MeshBuilder& m) { TownHouse(m, seen); };
    SceneObject& house =
        AddScenery(parent, fmt::format("Neighbour_{}", ++number), model, spot).Object();
    // The wall runs on behind the house, to the end of the alley beside it.
    AddWall(house, {{-style.width / 2, kTown.min.y}, {style.width / 2, 0.1f}}, 0, kSkyLimit);
  }
  number = 0;
  for (const Hill& hill : kHills) {
    // Raised first, as it serves both as the name and as the seed. Names must differ, since hills
    // with one name would share a mesh.
    ++number;
    AddScenery(parent, fmt::format("Hill_{}", number),
               [&](MeshBuilder& m) { HillWithVillage(m, hill, number); });
  }

  AddScenery(parent, "Tunnel", Tunnel, {{-84, 0, kRoadMiddle}, kToEast});
  AddScenery(parent, "Tunnel", Tunnel, {{93, 0, kRoadMiddle}, kToWest});
  AddScenery(parent, "AlleyEnd", AlleyEnd, {{-14.2f, 0, kGarden.min.y}});
  AddScenery(parent, "AlleyEnd", AlleyEnd, {{23.8f, 0, kSalesFloor.min.y - kWallThickness}});
  AddScenery(parent, "AlleyHedge", [](MeshBuilder& m) {
    Hedge(m, {25.4f, 0, -kHouseDepth + kLine}, {25.4f, 0, -10.5f}, 2.1f);
  });
  AddTree(parent, {24, -13}, TreeKind::Green, 1.5f);
  AddTree(parent, {-14.6f, -12.5f}, TreeKind::Lime, 1.4f);
}

}  // namespace dunholt::town
