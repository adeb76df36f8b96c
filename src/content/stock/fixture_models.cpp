/*
 * Works out where a fixture's decks, bays and tags are, and builds its mesh around them. PlanOf
 * turns a fixture's kind and number of compartments into a FixturePlan, with the floor at y 0 and
 * the front towards +z. FixtureMesh then picks the model function and the level's style. The model
 * functions read the plan, so goods that are placed by it stand on the decks that are drawn. Some
 * of them count on the order in which the bays were added.
 */
#include "content/stock/fixture_models.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

using namespace palette;

constexpr float kWall = 0.03f;
// Width of a column before the cap below. Three columns just reach it, 3 * 0.58 + 0.06 = 1.8; four
// would need 2.38 and are squeezed to 0.435 each.
constexpr float kColumnWidth = 0.58f;
constexpr float kWidest = 1.8f;
constexpr float kTagDrop = 0.04f;
constexpr float kTagGap = 0.012f;

// The deck heights of a kind that has four, from the top.
using Decks = std::array<float, 4>;
// One column holds four compartments, one for each deck. UprightPlan and the model function must
// use the same heights, or the goods would float or sink.
constexpr Decks kShelfDecks{1.39f, 1.01f, 0.63f, 0.25f};
constexpr Decks kFridgeDecks{1.42f, 1.07f, 0.72f, 0.37f};
constexpr float kStandTilt = 20;
constexpr float kRackFoot = 0.2f;
constexpr float kRackPitch = 0.46f;

// Each level has finer materials than the last, and adds something: a sign, a coloured edge on
// every deck, lamps, and at last a crest of stars.
struct Style {
  // Counts from 0, so the fourth level has 3 here. The tests below add up: a level keeps
  // everything that the lower ones have.
  int level;
  Paint body, deck, back, trim, sign;
  Color lettering;

  bool HasSign() const { return level >= 1; }
  bool HasTrim() const { return level >= 2; }
  bool HasLamps() const { return level >= 3; }
  bool HasCrest() const { return level >= 4; }
};

// FixtureMesh picks an entry by its index, while the entry's own tests read its `level`, so the
// two must agree.
constexpr Style kWoodStyles[] = {
    {0, kPine, kPine.Lighter(0.25f), kSand, kPine.Darker(0.08f), kOak, kSnow},
    {1, kOak, kPine.Lighter(0.25f), kCream, kOak, kCream, kWalnut},
    {2, kBrand, kSnow, kBrandLight, kAccent, kBrandDark, kSnow},
    {3, kWalnut, kPine, kCream, Glossy(kSilver), kForest, kButter},
    {4, Glossy(kNavy), kSnow, kButter, Glossy(kGold), Glossy(kWine), kYellow}};
constexpr Style kColdStyles[] = {
    {0, kSnow, kSilver, kIce, kSilver, kSteel, kSnow},
    {1, kSnow, kSnow, kIce, kSky, kBlue, kSnow},
    {2, Glossy(kBlue), kSnow, kIce, kSnow, kNavy, kSnow},
    {3, Glossy(kSteel), kSnow, Unlit(kIce), Glossy(kBrand), kBrandDark, kIce},
    {4, Glossy(kCharcoal), kSnow, Unlit(kIce), Glossy(kGold), Glossy(kNavy), kYellow}};

FixturePlan Columns(int count, float height, float depth) {
  return {{std::min(count * kColumnWidth + 2 * kWall, kWidest), height, depth}, count, {}};
}

// The width after the cap, so it may be less than kColumnWidth.
float ColumnWidth(const FixturePlan& plan) { return (plan.size.x - 2 * kWall) / plan.columns; }

// Repeats one column's bays across the plan. Each can be aimed at over the column's whole width.
FixturePlan WithBays(FixturePlan plan, const std::vector<FixtureBay>& column) {
  // The bays passed in leave x at 0, and it is filled in here for each column. The end columns can
  // be aimed at 3 cm further out, over the side walls. Column 0 is at the +x end, so it gets the
  // extra on `max`, and the last column on `min`; a single column gets both.
  const float width = ColumnWidth(plan);
  for (int i = 0; i < plan.columns; ++i) {
    for (FixtureBay bay : column) {
      bay.position.x = plan.ColumnX(i);
      bay.room.x = width - kWall;
      bay.aim.min.x = -width / 2 - (i == plan.columns - 1 ? kWall : 0);
      bay.aim.max.x = width / 2 + (i == 0 ? kWall : 0);
      plan.bays.push_back(bay);
    }
  }
  return plan;
}

FixturePlan UprightPlan(int compartments, const Decks& decks, float height, float depth) {
  std::vector<FixtureBay> column;
  // Carries the lower end of one bay's aim over as the upper end of the next, so no gap is left
  // between them. In a shelf 1.74 high the first bay takes 1.74 to 1.31, the second 1.31 to 0.93,
  // and the last reaches the floor. The ends are stored relative to the deck.
  float top = height;
  for (const float y : decks) {
    const float bottom = y == decks.back() ? 0 : y - 2 * kTagDrop;
    column.push_back({.position = {0, y, 0.02f},
                      .room = {0, 0.27f, depth - 0.1f},
                      .aim = {{0, bottom - y, -depth / 2 - 0.02f}, {0, top - y, depth / 2 - 0.02f}},
                      .tag = {0, -kTagDrop, depth / 2 - 0.02f + kTagGap}});
    top = bottom;
  }
  // Eight compartments over four decks make two columns; the division drops a remainder.
  return WithBays(Columns(compartments / decks.size(), height, depth), column);
}

// Two tilted tiers for each column, the upper one behind. StandModel takes the first two bays as
// these two tiers.
FixturePlan StandPlan(int compartments) {
  const auto tier = [](float y, float z) {
    return FixtureBay{.position = {0, y, z},
                      .tilt = kStandTilt,
                      .room = {0, 0.3f, 0.34f},
                      .aim = {{0, -y, -0.19f}, {0, 0.2f, 0.19f}},
                      .tag = {0, -0.075f, 0.19f + kTagGap}};
  };
  return WithBays(Columns(compartments / 2, 1.25f, 0.76f),
                  {tier(1.04f, -0.19f), tier(0.66f, 0.19f)});
}

// The rear well comes first, then the lower one in front; FreezerModel reads both heights by these
// places. The rear tag is 0.33 above its well, just before the back wall.
FixturePlan FreezerPlan(int compartments) {
  const auto well = [](float y, float z, Vec3 tag) {
    return FixtureBay{.position = {0, y, z},
                      .room = {0, 0.24f, 0.32f},
                      .aim = {{0, -y, -0.2f}, {0, 0.2f, 0.2f}},
                      .tag = tag};
  };
  return WithBays(
      Columns(compartments / 2, 0.9f, 0.76f),
      {well(0.72f, -0.18f, {0, 0.33f, -0.13f}), well(0.54f, 0.18f, {0, -0.07f, 0.2f + kTagGap})});
}

FixturePlan RackPlan(int rows) {
  // A taller rack is also a box wider.
  FixturePlan plan{{0.48f + 0.38f * rows, kRackFoot + rows * kRackPitch, 0.58f}, 1, {}};
  // From the bottom up, unlike the decks of a shelf. Three rows give a rack 1.62 wide and 1.58
  // high, with decks at 0.2, 0.66 and 1.12.
  for (int row = 0; row < rows; ++row) {
    // The aim stops short of the front, so that the boxes stand out of it and can be picked.
    plan.bays.push_back(
        {.position = {0, kRackFoot + row * kRackPitch, 0},
         .room = {plan.size.x - 0.11f, kRackPitch - 0.1f, 0.56f},
         .aim = {{-plan.size.x / 2, -0.1f, -0.29f}, {plan.size.x / 2, kRackPitch - 0.1f, 0.22f}},
         .tag = {0, -0.05f, 0.29f + kTagGap}});
  }
  return plan;
}

void Star(MeshBuilder& m, Vec3 center, float radius) {
  MeshBuilder::Outline points;
  // Ten corners 36 degrees apart, from the top: even ones at the full radius, odd ones at 45
  // percent of it, which gives five points.
  for (int i = 0; i < 10; ++i) {
    const float reach = i % 2 ? radius * 0.45f : radius;
    points.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * reach);
  }
  m.At(center, [&] { m.Extrude(points, -0.012f, 0.012f, Glossy(kGold)); });
}

// A board that stands on `foot`, with the level's crest on top of it.
void Sign(MeshBuilder& m, const Style& style, Vec3 foot, float width, std::string_view words) {
  constexpr float kHeight = 0.19f;
  const Vec3 center = foot + kUp * (kHeight / 2);
  m.Box(center, {width, kHeight, 0.05f}, style.sign, 0.012f);
  m.Label(center + kForward * 0.027f, {0.54f, 0.135f}, words, style.lettering, style.sign);
  if (style.HasTrim()) m.Box(foot + kUp * kHeight, {width + 0.02f, 0.025f, 0.07f}, style.trim);
  // The star's lowest points are 0.081 under its middle, so at 0.095 it stands just above the
  // trim, which rises 0.0125 over the board.
  if (style.HasCrest()) Star(m, foot + kUp * (kHeight + 0.095f), 0.1f);
}

// The decks with their front edges, and from the fourth level a strip of light under each.
void UprightDecks(MeshBuilder& m, const Style& style, const FixturePlan& plan, const Decks& decks) {
  const float x = plan.size.x / 2 - kWall, z = plan.size.z / 2;
  for (const float y : decks) {
    m.Block({-x, y - 0.025f, -z + kWall}, {x, y - 0.002f, z - 0.02f}, style.deck);
    m.Block({-x, y - 2 * kTagDrop + 0.01f, z - 0.02f}, {x, y + 0.006f, z}, style.trim);
    if (!style.HasLamps()) continue;
    m.Panel({0, y + 0.29f, -z + kWall + 0.003f}, {2 * x, 0.05f}, Unlit(kLampLight));
  }
  // A partition at each border between two columns, so none for a single one. Column i lies on the
  // -x side of column i - 1, and half a width towards +x is their border.
  for (int i = 1; i < plan.columns; ++i) {
    const float at = plan.ColumnX(i) + ColumnWidth(plan) / 2;
    m.Block({at - 0.008f, decks.back(), -z + kWall}, {at + 0.008f, decks.front() + 0.3f, -z + 0.1f},
            style.body);
  }
}

void BackWall(MeshBuilder& m, const Style& style, Vec3 size) {
  const float x = size.x / 2 - kWall, z = -size.z / 2;
  // Ends 2 mm behind the coloured panel, or the two would flicker.
  m.Block({-x, 0, z}, {x, size.y - 0.01f, z + kWall - 0.002f}, style.body);
  m.Panel({0, size.y / 2, z + kWall}, {2 * x, size.y - 0.06f}, style.back);
}

void Grille(MeshBuilder& m, Vec3 center, float width) {
  m.Panel(center, {width, 0.13f}, kSlate);
  for (const float y : {-0.04f, 0.f, 0.04f}) {
    m.Panel(center + Vec3(0, y, 0.002f), {width - 0.03f, 0.016f}, kInk);
  }
}

void ShelfModel(MeshBuilder& m, const Style& style, const FixturePlan& plan) {
  const Vec3 half = plan.size / 2.f;
  BackWall(m, style, plan.size);
  UprightDecks(m, style, plan, kShelfDecks);
  m.Block({-half.x + kWall, 0, -half.z + kWall}, {half.x - kWall, 0.2f, half.z - 0.05f},
          style.body.color.Darker(0.2f));
  m.Mirrored([&] {
    m.Block({half.x - kWall, 0, -half.z}, {half.x, plan.size.y, half.z}, style.body, 0.008f);
    if (!style.HasTrim()) return;
    m.Panel({half.x - kWall / 2, half.y, half.z + 0.002f}, {0.014f, plan.size.y - 0.1f},
            style.trim);
  });
  if (style.HasLamps()) {
    m.Box({0, plan.size.y, 0}, {plan.size.x + 0.03f, 0.04f, plan.size.z + 0.03f}, style.body);
  }
  // From the fourth level a roof covers the shelf and the sign moves to its front edge; before
  // that it stands over the back wall.
  const float signZ = style.HasLamps() ? half.z - 0.04f : -half.z + 0.04f;
  if (style.HasSign()) Sign(m, style, {0, plan.size.y - 0.01f, signZ}, plan.size.x, "GROCERY");
}

void FridgeModel(MeshBuilder& m, const Style& style, const FixturePlan& plan) {
  const Vec3 half = plan.size / 2.f;
  const float roof = plan.size.y - 0.12f;
  BackWall(m, style, plan.size);
  UprightDecks(m, style, plan, kFridgeDecks);
  m.Block({-half.x, 0, -half.z + kWall}, {half.x, 0.29f, half.z}, style.body, 0.015f);
  Grille(m, {0, 0.14f, half.z + 0.002f}, plan.size.x - 0.16f);
  m.Block({-half.x, roof, -half.z + kWall}, {half.x, plan.size.y, half.z}, style.body, 0.015f);
  m.Box({0, roof - 0.012f, half.z - 0.07f}, {plan.size.x - 0.1f, 0.024f, 0.05f}, Unlit(kIce));
  m.Label({half.x - 0.11f, roof + 0.06f, half.z + 0.002f}, {0.09f, 0.09f}, "❄️", kWhite,
          style.body);
  m.Label({-half.x + 0.14f, roof + 0.06f, half.z + 0.002f}, {0.14f, 0.06f}, "4°C", kMint,
          Unlit(kInk));
  m.Mirrored([&] {
    m.Block({half.x - kWall, 0, -half.z}, {half.x, plan.size.y, -half.z + 0.2f}, style.body);
    m.Block({half.x - kWall, 0.29f, half.z - 0.035f}, {half.x, roof, half.z}, style.trim);
    m.Block({half.x - 0.02f, 0.29f, -half.z + 0.2f}, {half.x - 0.01f, roof, half.z - 0.035f},
            Glossy(kGlass));
  });
  if (style.HasSign()) Sign(m, style, {0, plan.size.y, half.z - 0.04f}, plan.size.x, "CHILLED");
}

void FreezerModel(MeshBuilder& m, const Style& style, const FixturePlan& plan) {
  const Vec3 half = plan.size / 2.f;
  // Both heights come from the plan, by the order in which FreezerPlan adds its wells: 0 is the
  // rear one at 0.72, 1 the front one at 0.54. The rim is then at 0.78 and the top of the back at
  // 1.14.
  const float front = plan.bays[1].position.y, rear = plan.bays[0].position.y;
  const float rim = front + 0.24f, back = rear + 0.42f, inner = half.x - kWall;
  m.Block({-half.x, 0.04f, -half.z}, {half.x, front - 0.004f, half.z}, style.body, 0.025f);
  m.Block({-inner, 0, -half.z + kWall}, {inner, 0.05f, half.z - kWall}, kSlate);
  m.Block({-inner, front - 0.01f, -half.z + 0.06f}, {inner, rear - 0.003f, 0}, style.back);
  m.Block({-half.x, front - 0.03f, -half.z}, {half.x, back, -half.z + 0.06f}, style.body, 0.015f);
  m.Panel({0, rear + 0.13f, -half.z + 0.062f}, {2 * inner, 0.26f}, style.back);

  m.Panel({0, 0.31f, half.z + 0.002f}, {2 * inner, 0.16f}, style.HasSign() ? style.trim : kIce);
  for (int i = 0; i < plan.columns; ++i) {
    m.Label({plan.ColumnX(i), 0.31f, half.z + 0.004f}, {0.14f, 0.14f}, "❄️");
  }
  Grille(m, {0, 0.145f, half.z + 0.002f}, plan.size.x * 0.6f);

  // A glass tub under a rail.
  m.Block({-inner, front, half.z - 0.025f}, {inner, rim, half.z - 0.015f}, Glossy(kGlass));
  m.Beam({-half.x, rim, half.z - 0.02f}, {half.x, rim, half.z - 0.02f}, {0.035f, 0.025f},
         style.trim);
  m.Mirrored([&] {
    const float x = half.x - kWall / 2, top = back - 0.1f;
    // The outline is given in x and y. The turn lays its x along the depth, so the pane slopes
    // from 1.04 at the back down to the rim at 0.78.
    m.At({x, 0, 0}, -90, [&] {
      m.Extrude({{-half.z, front}, {half.z, front}, {half.z, rim}, {-half.z, top}}, -0.005f, 0.005f,
                Glossy(kGlass));
    });
    m.Beam({x, rim, half.z - 0.02f}, {x, top, -half.z + 0.05f}, {0.03f, 0.025f}, style.trim);
    m.Beam({x, front - 0.02f, half.z - 0.02f}, {x, rim, half.z - 0.02f}, {0.03f, 0.03f},
           style.trim);
  });
  if (style.HasLamps())
    m.Box({0, rear + 0.26f, -half.z + 0.07f}, {2 * inner, 0.02f, 0.03f}, Unlit(kSky));
  if (style.HasSign()) Sign(m, style, {0, back, -half.z + 0.03f}, plan.size.x, "FROZEN");
}

void Awning(MeshBuilder& m, const Style& style, const FixturePlan& plan, float height) {
  // An odd number, so that with white on the odd stripes both ends are coloured. A stand 1.22 wide
  // gives 2 * 4 + 1 = 9 stripes.
  const int stripes = 2 * static_cast<int>(plan.size.x / 0.3f) + 1;
  const float width = plan.size.x / stripes, back = -plan.size.z / 2, front = 0.2f;
  for (int i = 0; i < stripes; ++i) {
    const float x = (i + 0.5f) * width - plan.size.x / 2;
    const Paint cloth = i % 2              ? kSnow
                        : style.HasCrest() ? kWine
                        : style.HasLamps() ? kForest
                                           : kAccent;
    m.Beam({x, height, back}, {x, height - 0.14f, front}, {width, 0.012f}, cloth);
    m.Panel({x, height - 0.175f, front}, {width, 0.07f}, cloth);
    // The disc's middle is on the hem's lower edge, so its lower half makes the scallop.
    m.Disc({x, height - 0.21f, front}, width / 2, cloth, 8);
  }
}

void StandModel(MeshBuilder& m, const Style& style, const FixturePlan& plan) {
  const Vec3 half = plan.size / 2.f;
  for (const FixtureBay& bay : plan.bays) {
    const Vec3 crate{bay.room.x + 0.02f, 0.07f, bay.room.z + 0.04f};
    m.Turned(bay.position, {bay.tilt, 0, 0}, [&] {
      m.Box({0, -0.012f, 0}, {crate.x, 0.02f, crate.z}, style.deck);
      m.Box({0, 0.035f, -crate.z / 2}, {crate.x, 0.11f, 0.016f}, style.deck);
      m.Mirrored([&] { m.Box({crate.x / 2, 0.015f, 0}, {0.014f, crate.y, crate.z}, style.deck); });
    });
  }
  // Two steps of planks, each with a board that holds the fruit back.
  for (const FixtureBay& tier : {plan.bays[0], plan.bays[1]}) {
    // The first column's bays are enough, as the planks run over the whole width. Adding 0.19
    // gives the tier's front: 0 for the upper step and 0.38, the stand's own front, for the lower.
    const float y = tier.position.y, z = tier.position.z + 0.19f;
    m.Block({-half.x, y - 0.125f, z - 0.02f}, {half.x, y - 0.025f, z}, style.trim);
    m.Block({-half.x + kWall, 0.06f, z - 0.38f}, {half.x - kWall, y - 0.125f, z - 0.02f},
            style.body);
    for (float seam = y - 0.25f; seam > y - 0.55f; seam -= 0.125f) {
      m.Panel({0, seam, z - 0.018f}, {plan.size.x - 2 * kWall, 0.01f},
              style.body.color.Darker(0.3f));
    }
  }
  // The rear posts grow with what they carry: 1.25 when bare, 1.45 behind a sign, 2 under an
  // awning.
  const float top = style.HasTrim() ? 2 : style.HasSign() ? 1.45f : plan.size.y;
  m.Mirrored([&] {
    m.Block({half.x - 0.05f, 0, half.z - 0.055f}, {half.x, 0.55f, half.z - 0.005f}, style.body);
    m.Block({half.x - 0.05f, 0, -0.055f}, {half.x, 0.93f, -0.005f}, style.body);
    m.Block({half.x - 0.05f, 0, -half.z - 0.005f}, {half.x, top, -half.z + 0.045f}, style.body);
    if (style.HasLamps())
      m.Sphere({half.x * 0.5f, top - 0.3f, -0.05f}, 0.05f, Unlit(kLampLight), 6);
    if (style.HasLamps())
      m.Tube({half.x * 0.5f, top - 0.27f, -0.05f}, {half.x * 0.5f, top - 0.09f, -0.05f}, 0.006f,
             kInk, 3);
  });
  if (style.HasTrim()) Awning(m, style, plan, top);
  if (style.HasSign()) Sign(m, style, {0, 1.28f, -half.z + 0.05f}, plan.size.x - 0.06f, "FRESH");
}

// Takes no style, so a rack looks the same at every level.
void RackModel(MeshBuilder& m, const FixturePlan& plan) {
  const Vec3 half = plan.size / 2.f;
  const float x = half.x - 0.025f, z = half.z - 0.03f;
  for (const FixtureBay& row : plan.bays) {
    const float y = row.position.y;
    m.Block({-x, y - 0.02f, -z}, {x, y - 0.002f, z}, kPine);
    for (const float side : {-1.f, 1.f}) {
      m.Box({0, y - 0.045f, side * (half.z - 0.015f)}, {2 * x - 0.05f, 0.08f, 0.03f}, kOrange);
    }
  }
  m.Mirrored([&] {
    for (const float side : {-z, z}) {
      m.Box({x, half.y, side}, {0.05f, plan.size.y, 0.06f}, Glossy(kBlue));
      m.Box({x, 0.01f, side}, {0.09f, 0.02f, 0.1f}, kSlate);
    }
    for (std::size_t i = 0; i < plan.bays.size(); ++i) {
      // Even rows lean from back to front and odd ones the other way, so the braces zigzag up the
      // side.
      const float y = plan.bays[i].position.y, from = i % 2 ? z : -z;
      m.Beam({x, y, from}, {x, y + kRackPitch - 0.03f, -from}, {0.02f, 0.02f}, kSteel);
    }
  });
}

}  // namespace

float FixturePlan::ColumnX(int column) const {
  // Column 0 is at the +x end, and the columns are centred on 0: two are at 0.29 and -0.29, three
  // at 0.58, 0 and -0.58.
  return ((columns - 1) / 2.f - column) * ColumnWidth(*this);
}

// Ask this before FixtureMesh: for other kinds PlanOf falls back to the shelf's plan, and no model
// function is called.
bool HasFixtureModel(const ShelfStat& stat) {
  return IsSalesShelf(stat.shelfType) || stat.shelfType == TypeContain::Warehouse_shelves;
}

FixturePlan PlanOf(const ShelfStat& stat) {
  // Counted over the whole fixture. Eight make two columns of a shelf or fridge and four of a
  // stand or freezer; for a rack the number is its rows.
  const int compartments = stat.quantityOfShelfCompartment;
  switch (stat.shelfType) {
    case TypeContain::Fruit_Shelf:
      return StandPlan(compartments);
    case TypeContain::Freezer:
      return FreezerPlan(compartments);
    case TypeContain::Fridge:
      return UprightPlan(compartments, kFridgeDecks, 1.88f, 0.6f);
    case TypeContain::Warehouse_shelves:
      return RackPlan(compartments);
    default:
      return UprightPlan(compartments, kShelfDecks, 1.74f, 0.5f);
  }
}

MeshPtr FixtureMesh(const ShelfStat& stat, int level) {
  // Two stats with the same kind and size share a mesh at each level, so they must agree in
  // compartments too. Except for racks, `level` must be from 0 to 4, the entries of the style
  // tables.
  const std::string key =
      fmt::format("fixture {} {}", ShelfTemplateName(stat.shelfType, stat.shelfSize), level);
  return CachedMesh(key, [&](MeshBuilder& m) {
    const FixturePlan plan = PlanOf(stat);
    if (stat.shelfType == TypeContain::Shelf) ShelfModel(m, kWoodStyles[level], plan);
    if (stat.shelfType == TypeContain::Fruit_Shelf) StandModel(m, kWoodStyles[level], plan);
    if (stat.shelfType == TypeContain::Freezer) FreezerModel(m, kColdStyles[level], plan);
    if (stat.shelfType == TypeContain::Fridge) FridgeModel(m, kColdStyles[level], plan);
    if (stat.shelfType == TypeContain::Warehouse_shelves) RackModel(m, plan);
    m.ShadeFoot();
  });
}

}  // namespace dunholt
