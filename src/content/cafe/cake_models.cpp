/*
 * Builds the cakes' meshes out of simple shapes. CakeMesh finds the recipe for a name and hands
 * CachedMesh a callback that runs the recipe's model function, then adds a coarse mound for the
 * view from afar. The model functions share helpers for bases, slices and toppings, and stand
 * their cake around the y axis. Baked and Fluted recolour or move the vertices of shapes made
 * inside their callback, so it matters what goes inside. Lathe profiles are pairs of radius and
 * height.
 */
#include "content/cafe/cake_models.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"

namespace dunholt::cafe {
namespace {

using namespace palette;

constexpr Color kCrust = Color::Hex(0xE3A354);
constexpr Color kSponge = Color::Hex(0xF8D98C);
constexpr Color kChocolate = Color::Hex(0x5C3424);
constexpr Color kBerry = Color::Hex(0x55469E);
constexpr Color kJam = Color::Hex(0xE0313F);
constexpr Color kIcing = Color::Hex(0xFF93B5);
constexpr Color kSprinkles[] = {kSnow, kYellow, kSky, kLime, kPurple};

// Toppings. Each stands on `at`.

void Berry(MeshBuilder& m, Vec3 at, float radius, Color color) {
  m.Lathe(at,
          {{radius * 0.6f, 0}, {radius, radius}, {radius * 0.65f, radius * 1.7f}, {0, radius * 2}},
          Glossy(color), 5);
}

void Cherry(MeshBuilder& m, Vec3 at) {
  Berry(m, at, 0.017f, kJam.Darker(0.12f));
  // The berry is 0.034 high, so a stalk that starts at 0.03 is rooted inside it and shows no gap.
  m.Lathe(at, {{0.004f, 0.03f}, {0, 0.062f}}, kForest, 3);
}

void Strawberry(MeshBuilder& m, Vec3 at, float size) {
  m.Lathe(at, {{size * 0.7f, 0}, {size, size * 0.7f}, {size * 0.7f, size * 1.6f}, {0, size * 2.3f}},
          Glossy(kJam), 5);
}

void Dollop(MeshBuilder& m, Vec3 at, float radius, Paint cream) {
  m.Lathe(at, {{radius, 0}, {radius * 0.75f, radius * 0.7f}, {0, radius * 1.3f}}, cream, 5);
}

// Browns the shapes from one height to another, as the oven would.
void Baked(MeshBuilder& m, float from, float to, Color brown, const MeshBuilder::Shapes& shapes) {
  // The share of brown is the vertex's place between the two heights: in Muffin, from 0.08 to
  // 0.19, a vertex at 0.135 is halfway to brown.
  m.Edit([=](Vertex& v) { v.color = Lerp(v.color, brown, InverseLerp(from, to, v.position.y)); },
         shapes);
}

// Pushes every second of `sides` ribs in: paper cases, tart shells, ring moulds.
void Fluted(MeshBuilder& m, int sides, float depth, const MeshBuilder::Shapes& shapes) {
  // Numbers the ribs by angle around the y axis. With 16 sides a quarter turn is rib 4 and stays,
  // while rib 5 is odd and has x and z scaled by 1 - depth. Negative odd ribs count too, as -3 % 2
  // is -1, not 0. The lathes inside need the same number of sides, so that each corner is one rib.
  const auto flute = [=](Vertex& v) {
    const float turn = std::atan2(v.position.x, v.position.z) / (2 * kPi);
    if (RoundToInt(turn * sides) % 2) v.position *= Vec3{1 - depth, 1, 1 - depth};
  };
  // The flag is cleared afterwards, not put back to what it was, so a Fluted nested in `shapes`
  // would end the faceting early.
  m.faceted = true;
  m.Edit(flute, shapes);
  m.faceted = false;
}

void PaperCase(MeshBuilder& m, Color paper) {
  Fluted(m, 16, 0.1f, [&] { m.Lathe(kZero, {{0.062f, 0}, {0.092f, 0.085f}}, paper, 16); });
}

void Plate(MeshBuilder& m, Color glaze) {
  m.Lathe(kZero, {{0.118f, 0.008f}, {0, 0.004f}}, Glossy(glaze), 12);
}

struct Layer {
  Paint paint;
  float thickness;
};

// A slice on a plate, its tip forward and to the side so that a cut face shows. The toppings are
// made on its top.
void Slice(MeshBuilder& m, Color plate, std::initializer_list<Layer> layers,
           const MeshBuilder::Shapes& toppings) {
  // Anticlockwise seen from above, which also winds the side quads below anticlockwise as seen
  // from outside.
  const Vec3 corners[] = {{0, 0, 0.115f}, {0.07f, 0, -0.075f}, {-0.07f, 0, -0.075f}};
  Plate(m, plate);
  m.At(kUp * 0.006f, 50, [&] {
    Vec3 up = kZero;
    for (const Layer& layer : layers) {
      // The old top becomes this layer's bottom. Cheesecake's 0.024, 0.062 and 0.016 put the tops
      // at 0.024, 0.086 and 0.102.
      const Vec3 down = std::exchange(up, up + kUp * layer.thickness);
      for (int i = 0; i < 3; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 3];
        m.Quad(a + down, b + down, b + up, a + up, layer.paint);
      }
    }
    // The top takes the last layer's paint, so `layers` must not be empty. No underside is made,
    // as it rests on the plate.
    m.Polygon({corners[0] + up, corners[1] + up, corners[2] + up}, std::rbegin(layers)->paint);
    m.At(up, toppings);
  });
}

// The round cakes' sides, from the board up. Returns their height.
float Tiers(MeshBuilder& m, std::initializer_list<Layer> layers) {
  float y = 0;
  Plate(m, kGold);
  for (const Layer& layer : layers) {
    m.Lathe(kZero, {{0.102f, y}, {0.102f, y + layer.thickness}}, layer.paint, 12);
    y += layer.thickness;
  }
  // The walls have no lid; both callers close the top with Glaze. StrawberryGateau's layers add up
  // to 0.03 + 0.016 + 0.06 = 0.106.
  return y;
}

void TartShell(MeshBuilder& m, Color filling) {
  Fluted(m, 20, 0.07f, [&] { m.Lathe(kZero, {{0.096f, 0}, {0.118f, 0.045f}}, kCrust, 20); });
  // The rim has 10 sides to the wall's 20: one corner for each rib that Fluted leaves standing
  // out.
  m.Lathe(kZero, {{0.118f, 0.045f}, {0.1f, 0.05f}}, kCrust.Lighter(0.15f), 10);
  m.Lathe(kZero, {{0.1f, 0.05f}, {0, 0.05f}}, Glossy(filling), 10);
}

void Cupcake(MeshBuilder& m) {
  PaperCase(m, kSky);
  m.Lathe(kZero, {{0.084f, 0.08f}, {0.094f, 0.096f}, {0.07f, 0.108f}}, kCrust, 8);
  m.Lathe(kUp * 0.1f,
          {{0.07f, 0},
           {0.088f, 0.02f},
           {0.055f, 0.042f},
           {0.062f, 0.058f},
           {0.03f, 0.078f},
           {0, 0.098f}},
          kIcing, 8);
  Cherry(m, kUp * 0.186f);
}

void Doughnut(MeshBuilder& m) {
  m.Lathe(kZero, {{0.09f, 0}, {0.11f, 0.025f}, {0.108f, 0.045f}}, kCrust, 12);
  m.Lathe(kZero,
          {{0.11f, 0.04f}, {0.096f, 0.066f}, {0.068f, 0.076f}, {0.042f, 0.066f}, {0.03f, 0.04f}},
          Glossy(kIcing), 12);
  m.Lathe(kZero, {{0.031f, 0.042f}, {0.04f, 0}}, kCrust, 6);
  int i = 0;
  m.Around(14, [&] {
    // Distance and turn both follow from i, so the sprinkles look scattered yet come out the same
    // each time. Sprinkle 4 lies at 0.057 + 0.012 = 0.069, turned by 268 degrees, in the fifth
    // colour.
    m.At({0, 0.077f, 0.057f + i % 3 * 0.012f}, i * 67.f, [&] {
      m.Tile(kZero, {0.008f, 0.022f}, kSprinkles[i % 5]);
    });
    ++i;
  });
}

void Macaron(MeshBuilder& m) {
  const auto one = [&m](Color shell) {
    m.Lathe(kZero, {{0.07f, 0}, {0.09f, 0.024f}}, shell, 9);
    m.Lathe(kZero, {{0.084f, 0.022f}, {0.084f, 0.042f}}, kSnow, 9);
    m.Lathe(kZero, {{0.092f, 0.04f}, {0.076f, 0.062f}, {0, 0.072f}}, shell, 9);
  };
  one(kMint.Darker(0.08f));
  // One macaron is 0.072 high and the next starts 0.07 further up, so they overlap a little
  // despite the tilt.
  m.Turned({0.012f, 0.07f, 0}, {0, 0, -5}, [&] { one(kLilac); });
  m.Turned({-0.006f, 0.14f, 0}, {-6, 0, 6}, [&] { one(kIcing); });
}

void Muffin(MeshBuilder& m) {
  PaperCase(m, kWalnut);
  Baked(m, 0.08f, 0.19f, kCrust, [&] {
    m.Lathe(kZero,
            {{0.082f, 0.08f}, {0.108f, 0.105f}, {0.095f, 0.145f}, {0.055f, 0.175f}, {0, 0.186f}},
            kSponge, 9);
  });
  m.Around(4, [&] { Berry(m, {0.02f, 0.135f, 0.078f}, 0.016f, kBerry); });
  Berry(m, {0.015f, 0.168f, 0.015f}, 0.017f, kBerry);
}

void Eclair(MeshBuilder& m) {
  m.At(kZero, 60, [&] {
    const auto layer = [&m](float y, float radius, float squash, Paint paint) {
      // Moved first and scaled inside, so the squash flattens a layer about its own middle and
      // leaves y alone. The chocolate ends at 0.068 + 0.046 * 0.55 = 0.0933, just under the
      // stripes at 0.094.
      m.At(kUp * y, [&] {
        m.Scaled({1, squash, 1}, [&] {
          m.Capsule({0, 0, -0.078f}, {0, 0, 0.078f}, radius, paint, 6);
        });
      });
    };
    layer(0.022f, 0.046f, 0.6f, kCrust);
    layer(0.046f, 0.046f, 0.45f, kSnow);
    layer(0.068f, 0.046f, 0.55f, Glossy(kChocolate));
    for (int i = -2; i <= 2; ++i) {
      m.At({0, 0.094f, i * 0.034f}, i % 2 ? 25 : -25, [&] {
        m.Tile(kZero, {0.056f, 0.007f}, kSnow);
      });
    }
  });
}

void Croissant(MeshBuilder& m) {
  Baked(m, 0.01f, 0.11f, Color::Hex(0xCE7A2E), [&] {
    m.Ellipsoid({0, 0.046f, -0.03f}, {0.036f, 0.05f, 0.058f}, kSponge, 7);
    // The middle lobe lies on x = 0 and is made once. The others step outwards, forwards and down
    // to bend the crescent.
    m.Mirrored([&] {
      m.At({0.044f, 0.037f, -0.016f}, -28, [&] {
        m.Ellipsoid(kZero, {0.032f, 0.04f, 0.048f}, kSponge, 6);
      });
      m.At({0.074f, 0.026f, 0.016f}, -55, [&] {
        m.Ellipsoid(kZero, {0.032f, 0.028f, 0.033f}, kSponge, 6);
      });
      m.Ellipsoid({0.082f, 0.016f, 0.054f}, {0.018f, 0.016f, 0.032f}, kCrust, 5);
    });
  });
}

// Winds outwards in the x-z plane, rising to its middle.
std::vector<Vec3> Spiral(float radius, float turns, float rise) {
  // Eight steps a turn, with a point at both ends: 2.25 turns give 18 steps and 19 points. `turns`
  // has to round to at least one step, since share divides by it.
  const int steps = RoundToInt(turns * 8);
  std::vector<Vec3> points;
  for (int i = 0; i <= steps; ++i) {
    const float share = static_cast<float>(i) / steps;
    const Vec3 out = FromYaw(360 * turns * share) * kForward;
    points.push_back(out * radius * (0.1f + 0.9f * share) + kUp * rise * (1 - share));
  }
  return points;
}

void CinnamonBun(MeshBuilder& m) {
  m.Lathe(kZero, {{0.088f, 0}, {0.104f, 0.03f}, {0.096f, 0.058f}}, kCrust, 10);
  m.Lathe(kZero, {{0.096f, 0.058f}, {0, 0.088f}}, Color::Hex(0x9A5428), 10);
  // The spiral's rise of 0.03 equals that of the cone beneath, so the icing follows its slope.
  m.At(kUp * 0.058f, [&] { m.Pipe(Spiral(0.092f, 2.25f, 0.03f), 0.015f, Glossy(kCream), 4); });
}

void SwissRoll(MeshBuilder& m) {
  Plate(m, kSnow);
  // Lays the lathe's axis along z, then turns it by 18 degrees. With its middle at 0.072 and a
  // radius of 0.068, the roll comes down to 0.004, the height of the plate's middle.
  m.Turned({0, 0.072f, -0.05f}, {90, 18, 0}, [&] {
    m.Lathe(kZero, {{0, 0}, {0.068f, 0}, {0.068f, 0.11f}}, kCrust, 10);
    m.Lathe(kZero, {{0.068f, 0.11f}, {0, 0.11f}}, kSponge, 10);
    m.At(kUp * 0.108f, [&] { m.Pipe(Spiral(0.055f, 2, 0), 0.007f, Glossy(kJam), 3); });
  });
  Dollop(m, {0.016f, 0.135f, 0}, 0.028f, kSnow);
  Strawberry(m, {0.016f, 0.152f, 0}, 0.015f);
}

void Cheesecake(MeshBuilder& m) {
  Slice(m, kSnow, {{kOak, 0.024f}, {kButter.Lighter(0.4f), 0.062f}, {Glossy(kWine), 0.016f}}, [&] {
    m.Mirrored([&] { Berry(m, {0.028f, 0, -0.045f}, 0.016f, kBerry); });
    Strawberry(m, {0, 0, -0.005f}, 0.02f);
  });
}

void RainbowSlice(MeshBuilder& m) {
  constexpr float kEach = 0.021f;
  Slice(m, kSnow,
        {{kPurple, kEach},
         {kBlue, kEach},
         {kGreen, kEach},
         {kYellow, kEach},
         {kOrange, kEach},
         {kRed, kEach},
         {kSnow, 0.014f}},
        [&] {
          Dollop(m, {0, 0, -0.035f}, 0.032f, kSnow);
          Cherry(m, {0, 0.026f, -0.035f});
        });
}

void CarrotCake(MeshBuilder& m) {
  const Layer crumb{Color::Hex(0xB56A32), 0.032f}, frosting{kSnow, 0.012f};
  // Ends with frosting, because Slice paints the top like the last layer.
  Slice(m, kMint, {crumb, frosting, crumb, frosting, crumb, frosting}, [&] {
    m.Turned({0, 0.013f, -0.03f}, {90, 0, 0}, [&] {
      m.Lathe(kZero, {{0, -0.008f}, {0.018f, 0}, {0, 0.09f}}, kOrange, 5);
      m.Lathe(kZero, {{0, -0.038f}, {0.02f, -0.032f}, {0, 0}}, kGreen, 4);
    });
  });
}

void FruitTart(MeshBuilder& m) {
  TartShell(m, kButter);
  m.Around(4, [&] {
    Strawberry(m, {0, 0.05f, 0.07f}, 0.021f);
    m.Dome({0.05f, 0.05f, 0.05f}, {0.028f, 0.022f, 0.028f}, Glossy(kLime), 5);
    m.Dome({0.022f, 0.05f, 0.022f}, {0.022f, 0.032f, 0.022f}, Glossy(kOrange), 5);
  });
  Berry(m, kUp * 0.07f, 0.017f, kBerry);
}

void MeringuePie(MeshBuilder& m) {
  TartShell(m, kYellow);
  // The shell stays outside and keeps its colour. The ring's peaks, at about 0.097, get over a
  // third of the brown, the middle one at 0.127 nearly nine tenths.
  Baked(m, 0.075f, 0.135f, kOak, [&] {
    m.Around(7, [&] { Dollop(m, {0, 0.05f, 0.06f}, 0.036f, kSnow); });
    Dollop(m, kUp * 0.062f, 0.05f, kSnow);
  });
}

void RingCake(MeshBuilder& m) {
  Plate(m, kSky);
  Fluted(m, 16, 0.1f, [&] {
    m.Lathe(kZero, {{0.11f, 0}, {0.104f, 0.05f}, {0.094f, 0.08f}}, kCrust.Darker(0.06f), 16);
    m.Lathe(kZero, {{0.102f, 0.066f}, {0.082f, 0.112f}, {0.05f, 0.114f}, {0.026f, 0.06f}},
            Glossy(kSnow), 16);
  });
  m.Lathe(kZero, {{0.03f, 0.062f}, {0, 0.03f}}, kWalnut, 6);
  m.Around(4, [&] { Berry(m, {0, 0.11f, 0.064f}, 0.013f, kJam); });
}

// Rounds off the top of a cake of that height, and lets the glaze run down its side.
void Glaze(MeshBuilder& m, float top, Paint glaze) {
  const auto drip = [top](Vertex& v) {
    // Ribs as in Fluted, for the lathe's 12 sides. The lower rim, at top - 0.014, is the one ring
    // under the threshold, and its odd corners sink by 0.024. With top at 0.106 the edge
    // alternates between 0.092 and 0.068.
    const int rib = RoundToInt(std::atan2(v.position.x, v.position.z) / (2 * kPi) * 12);
    if (v.position.y < top - 0.005f && rib % 2) v.position.y -= 0.024f;
  };
  m.Edit(drip, [&] {
    m.Lathe(kUp * top, {{0.105f, -0.014f}, {0.105f, 0}, {0.094f, 0.01f}, {0, 0.01f}}, glaze, 12);
  });
}

void StrawberryGateau(MeshBuilder& m) {
  const float top = Tiers(m, {{kSponge, 0.03f}, {kIcing, 0.016f}, {kSponge, 0.06f}});
  Glaze(m, top, kSnow);
  m.Around(6, [&] { Strawberry(m, {0, top + 0.01f, 0.07f}, 0.019f); });
  Dollop(m, kUp * (top + 0.01f), 0.036f, kIcing);
}

void ChocolateCake(MeshBuilder& m) {
  const float top = Tiers(m, {{kWalnut, 0.034f}, {kCream, 0.014f}, {kWalnut, 0.062f}});
  Glaze(m, top, Glossy(kChocolate));
  m.Around(5, [&] {
    Dollop(m, {0, top + 0.01f, 0.066f}, 0.025f, kSnow);
    Berry(m, {0, top + 0.028f, 0.066f}, 0.014f, kJam);
  });
}

struct Recipe {
  std::string_view name;
  void (*model)(MeshBuilder&);
  // From afar it is a mound of this height, in two colours.
  float height;
  Color below;
  Color above;
};

// Names must be unique: the search stops at the first match, and the name is also part of the
// cache key.
constexpr Recipe kRecipes[] = {
    {"Cupcake", Cupcake, 0.19f, kSky, kIcing},
    {"Doughnut", Doughnut, 0.075f, kCrust, kIcing},
    {"Macaron", Macaron, 0.2f, kMint, kIcing},
    {"Blueberry_Muffin", Muffin, 0.18f, kWalnut, kCrust},
    {"Eclair", Eclair, 0.08f, kCrust, kChocolate},
    {"Croissant", Croissant, 0.08f, kCrust, kCrust},
    {"Cinnamon_Bun", CinnamonBun, 0.09f, kCrust, kSand},
    {"Swiss_Roll", SwissRoll, 0.14f, kSponge, kCrust},
    {"Berry_Cheesecake", Cheesecake, 0.11f, kButter, kWine},
    {"Rainbow_Slice", RainbowSlice, 0.15f, kGreen, kOrange},
    {"Carrot_Cake", CarrotCake, 0.14f, kOak, kSnow},
    {"Fruit_Tart", FruitTart, 0.09f, kCrust, kCoral},
    {"Lemon_Meringue_Pie", MeringuePie, 0.11f, kCrust, kCream},
    {"Iced_Ring_Cake", RingCake, 0.12f, kCrust, kSnow},
    {"Strawberry_Gateau", StrawberryGateau, 0.14f, kSponge, kPink},
    {"Cherry_Chocolate_Cake", ChocolateCake, 0.14f, kWalnut, kChocolate},
};

}  // namespace

MeshPtr CakeMesh(std::string_view name) {
  const Recipe* recipe = std::ranges::find(kRecipes, name, &Recipe::name);
  // The match is exact, case and underscores included. Fail throws, so the end pointer is not
  // followed below.
  if (recipe == std::end(kRecipes)) Fail("The cake {} has no model", name);
  // The callback holds a pointer into the constant table, not the name, whose characters may
  // belong to the caller.
  return CachedMesh(fmt::format("Cake/{}", name), [recipe](MeshBuilder& m) {
    recipe->model(m);
    m.FromAfar([recipe](MeshBuilder& far) {
      // For the cupcake's 0.19 the lower colour ends at 0.095, and the upper one narrows at 0.171
      // and closes at 0.19.
      const float top = recipe->height, waist = top / 2;
      far.Lathe(kZero, {{0.085f, 0}, {0.098f, waist}}, recipe->below, 6);
      far.Lathe(kZero, {{0.098f, waist}, {0.07f, top * 0.9f}, {0, top}}, recipe->above, 6);
    });
  });
}

}  // namespace dunholt::cafe
