/*
 * Models the decorations in code from simple shapes and hands out their meshes by name. Pieces
 * that stand rise from the origin, wall pieces have their back at z = 0 and face forward, and
 * hanging pieces reach down from the origin into negative y. DecorMesh looks a name up in kModels
 * and passes the function found there to the mesh cache, so a new decoration needs both a function
 * and a row in that table.
 */
#include "content/building/decor_models.h"

#include <utility>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace dunholt {
namespace {

using namespace palette;

void Pot(MeshBuilder& m, float radius, float height, Color glaze) {
  // The profile lists radius and height from the foot up. For a radius of 0.2 the foot is 0.15,
  // the rim 0.2 and the lip 0.216.
  m.Lathe(kZero, {{radius * 0.75f, 0}, {radius, height}, {radius * 1.08f, height}}, Glossy(glaze),
          10);
  // The profile leaves the pot open at the top, so this disc closes it. It lies 0.01 below the
  // rim, where the wall is a little narrower, hence the 0.95.
  m.Disc(kUp * (height - 0.01f), radius * 0.95f, kSoil, 10);
}

void PottedPalm(MeshBuilder& m) {
  Pot(m, 0.2f, 0.34f, kTerracotta);
  for (int ring = 0; ring < 4; ++ring) {
    // Segments start 0.2 apart but are 0.21 tall, so they overlap by 0.01 and leave no gap. The
    // first starts at 0.3, under the soil at 0.33, and the last ends at 1.11, where the fronds
    // begin.
    m.Cone(kUp * (0.3f + ring * 0.2f), 0.05f - ring * 0.006f, 0.04f - ring * 0.006f, 0.21f,
           kWalnut.Lighter(ring % 2 * 0.08f), 7);
  }
  // Broad fronds that bow from the crown.
  m.Around(7, [&] {
    m.Turned({0, 1.1f, 0.2f}, {28, 0, 0}, [&] {
      m.Ellipsoid(kZero, {0.11f, 0.018f, 0.3f}, kLeaf, 6);
    });
  });
  m.Around(4, [&] {
    m.Turned({0, 1.16f, 0.1f}, {-20, 45, 0}, [&] {
      m.Ellipsoid(kZero, {0.07f, 0.015f, 0.18f}, kLeaf.Lighter(0.1f), 6);
    });
  });
}

void FlowerTub(MeshBuilder& m) {
  m.Box(kUp * 0.18f, {0.8f, 0.36f, 0.4f}, kOak, 0.02f);
  // Centred on the tub's top edge at 0.36, so the soil stands 0.01 proud and does not share a
  // surface with the wood.
  m.Box(kUp * 0.36f, {0.76f, 0.02f, 0.36f}, kSoil);
  const Color petals[] = {kCoral, kYellow, kPink, kLilac, kSnow};
  for (int i = 0; i < 5; ++i) {
    // Flowers stand 0.15 apart from -0.3 to 0.3, and zigzag in depth between -0.04 and 0.04.
    const Vec3 at{-0.3f + i * 0.15f, 0.36f, (i % 2) * 0.08f - 0.04f};
    m.Tube(at, at + kUp * 0.18f, 0.012f, kLeaf, 4);
    m.Sphere(at + kUp * 0.2f, 0.06f, petals[i], 6);
  }
}

void ParkBench(MeshBuilder& m) {
  // Mirrored draws its shapes at x and again at -x, so one end of the bench is enough.
  m.Mirrored([&] {
    m.Box({0.7f, 0.2f, 0}, {0.06f, 0.4f, 0.42f}, kCharcoal);
    m.Box({0.7f, 0.6f, -0.18f}, {0.06f, 0.42f, 0.06f}, kCharcoal);
  });
  for (int slat = 0; slat < 3; ++slat) {
    // Slats are 0.11 deep and 0.14 apart, which leaves gaps of 0.03.
    m.Box({0, 0.42f, -0.14f + slat * 0.14f}, {1.5f, 0.04f, 0.11f}, kOak, 0.01f);
  }
  for (int slat = 0; slat < 2; ++slat) {
    m.Box({0, 0.6f + slat * 0.16f, -0.2f}, {1.5f, 0.11f, 0.04f}, kOak, 0.01f);
  }
}

void ChalkboardSign(MeshBuilder& m) {
  // Two boards lean together at the top, each tilted by 14 degrees. The side also sets which way
  // the writing looks: the back board's panel is turned by 180 degrees to face outwards.
  for (const float side : {-1.f, 1.f}) {
    m.Turned({0, 0, side * 0.12f}, {side * -14.f, 0, 0}, [&] {
      m.Box({0, 0.45f, 0}, {0.56f, 0.9f, 0.04f}, kWalnut, 0.01f);
      // The board's surface is 0.02 from its middle, so 0.025 puts the panel just in front of it.
      m.At({0, 0.47f, side * 0.025f}, [&] {
        m.Turned(kZero, {0, side > 0 ? 0.f : 180.f, 0}, [&] {
          m.Panel(kZero, {0.46f, 0.74f}, kPine.Darker(0.35f));
          m.Label(kForward * 0.002f, {0.36f, 0.36f}, "☕", kSnow);
        });
      });
    });
  }
}

void GumballMachine(MeshBuilder& m) {
  m.Cylinder(kZero, 0.12f, 0.7f, Glossy(kRed), 8);
  m.Box({0, 0.82f, 0}, {0.26f, 0.24f, 0.26f}, Glossy(kRed), 0.03f);
  m.Sphere({0, 1.12f, 0}, 0.2f, kGlass, 10);
  const Color balls[] = {kYellow, kBlue, kGreen, kOrange, kPink};
  for (int i = 0; i < 10; ++i) {
    // Steps of 2.4 radians, close to the golden angle, keep the balls from lining up. The lowest
    // centres are about 0.14 from the middle of the glass, so with their radius of 0.04 they stay
    // inside its 0.2.
    const float angle = i * 2.4f;
    m.Sphere({std::cos(angle) * 0.1f, 1.02f + (i % 3) * 0.07f, std::sin(angle) * 0.1f}, 0.04f,
             balls[i % 5], 5);
  }
  m.Cylinder({0, 1.3f, 0}, 0.07f, 0.05f, Glossy(kRed), 8);
  m.Box({0, 0.84f, 0.14f}, {0.08f, 0.08f, 0.03f}, kSilver);
}

void FloorLamp(MeshBuilder& m) {
  m.Cylinder(kZero, 0.18f, 0.04f, kCharcoal, 10);
  m.Cylinder(kUp * 0.04f, 0.02f, 1.45f, kSteel, 6);
  // The shade spans 1.35 to 1.65, so it hides the top of the pole at 1.49 and surrounds the bulb.
  m.Lathe(kUp * 1.35f, {{0.22f, 0}, {0.13f, 0.3f}}, kButter, 10);
  m.Sphere(kUp * 1.42f, 0.06f, Unlit(kLampLight), 6);
}

void WallClock(MeshBuilder& m) {
  // Cylinders are drawn upright, and a quarter turn lays them flat against the wall. The face is
  // 0.005 deeper than the rim, so it shows in front.
  m.Turned(kZero, {90, 0, 0}, [&] {
    m.Cylinder(kZero, 0.24f, 0.05f, kWalnut, 14);
    m.Cylinder(kZero, 0.21f, 0.055f, kSnow, 14);
  });
  m.Label({0, 0, 0.058f}, {0.3f, 0.3f}, "🕒", kInk);
}

// Layers go frame, ground, emoji. The frame's front is at 0.04, and the others sit at 0.041 and
// 0.043 so that no two surfaces coincide and flicker. Taking 0.08 off the size shows 0.04 of frame
// on each side.
void Picture(MeshBuilder& m, Vec2 size, Color frame, std::string_view emoji, Color ground) {
  m.Box({0, 0, 0.02f}, {size.x, size.y, 0.04f}, frame, 0.008f);
  m.Panel({0, 0, 0.041f}, size - Vec2(0.08f), ground);
  // The shorter side decides, so the square emoji fits either way round: a 0.9 by 0.6 picture gets
  // one of 0.42.
  const float side = std::min(size.x, size.y) * 0.7f;
  m.Label({0, 0, 0.043f}, {side, side}, emoji, kWhite);
}

void HarbourPainting(MeshBuilder& m) { Picture(m, {0.9f, 0.6f}, kGold, "⛵", kSky); }

void FruitPoster(MeshBuilder& m) { Picture(m, {0.5f, 0.7f}, kSnow, "🍎", kButter); }

void NeonStar(MeshBuilder& m) {
  m.Box({0, 0, 0.015f}, {0.62f, 0.62f, 0.03f}, kInk, 0.01f);
  m.Label({0, 0, 0.032f}, {0.52f, 0.52f}, "⭐", kWhite);
  m.Box({0, -0.36f, 0.03f}, {0.5f, 0.05f, 0.05f}, Unlit(kPink));
}

void MenuBoard(MeshBuilder& m) {
  m.Box({0, 0, 0.02f}, {1.0f, 0.6f, 0.04f}, kWalnut, 0.01f);
  m.Panel({0, 0, 0.041f}, {0.9f, 0.5f}, kPine.Darker(0.35f));
  const char* lines[] = {"🥖", "🧀", "🍓"};
  for (int i = 0; i < 3; ++i) m.Label({-0.28f + i * 0.28f, 0, 0.043f}, {0.2f, 0.2f}, lines[i]);
}

void HangingFern(MeshBuilder& m) {
  // The cords end at the level of the soil, just inside the rim: the pot's base is at -0.6 and its
  // soil 0.15 higher. Moving the pot means moving these ends too.
  m.Around(3, [&] { m.Tube(kZero, {0.14f, -0.45f, 0}, 0.006f, kSand, 3); });
  m.At(kUp * -0.6f, [&] {
    Pot(m, 0.17f, 0.16f, kSnow);
    // Fronds spill over the rim and hang down.
    m.Around(9, [&] {
      m.Turned({0, 0.15f, 0.14f}, {55, 0, 0}, [&] {
        m.Ellipsoid({0, 0, 0.16f}, {0.06f, 0.014f, 0.2f}, kForest, 6);
      });
    });
    m.Around(5, [&] {
      m.Turned({0, 0.17f, 0.06f}, {10, 36, 0}, [&] {
        m.Ellipsoid({0, 0, 0.1f}, {0.05f, 0.012f, 0.14f}, kLeaf, 6);
      });
    });
  });
}

void PaperLantern(MeshBuilder& m) {
  m.Tube(kZero, kUp * -0.3f, 0.008f, kInk, 3);
  m.Ellipsoid(kUp * -0.5f, {0.22f, 0.2f, 0.22f}, Unlit(kOrange.Lighter(0.15f)), 10);
  // The two caps cover the poles of the body, which spans -0.7 to -0.3.
  m.Cylinder(kUp * -0.34f, 0.1f, 0.04f, kInk, 8);
  m.Cylinder(kUp * -0.7f, 0.1f, 0.04f, kInk, 8);
}

void CeilingFan(MeshBuilder& m) {
  // A cylinder grows upwards from its base, so the rod starts at -0.35 to end at the ceiling.
  m.Cylinder(kUp * -0.35f, 0.02f, 0.35f, kSteel, 6);
  m.Cylinder(kUp * -0.48f, 0.1f, 0.14f, kOak, 10);
  m.Around(4, [&] { m.Box({0, -0.42f, 0.42f}, {0.14f, 0.015f, 0.62f}, kWalnut, 0.01f); });
  m.Sphere(kUp * -0.52f, 0.07f, Unlit(kLampLight), 6);
}

void Bunting(MeshBuilder& m) {
  const Color flags[] = {kRed, kYellow, kBlue, kGreen, kPink, kOrange, kLilac};
  m.Beam({-1.2f, -0.05f, 0}, {1.2f, -0.05f, 0}, {0.01f, 0.01f}, kSnow);
  for (int i = 0; i < 7; ++i) {
    const float x = -1.05f + i * 0.35f;
    const float sag = -0.05f - 0.12f * (1 - std::abs(x) / 1.2f);
    // A polygon shows from one side only, so each flag is drawn again with its corners in the
    // opposite order.
    m.Polygon({{x - 0.12f, sag, 0}, {x + 0.12f, sag, 0}, {x, sag - 0.24f, 0}}, flags[i]);
    m.Polygon({{x + 0.12f, sag, 0}, {x - 0.12f, sag, 0}, {x, sag - 0.24f, 0}}, flags[i]);
  }
  m.Mirrored([&] { m.Tube({1.2f, 0, 0}, {1.2f, -0.08f, 0}, 0.01f, kSnow, 3); });
}

void DiscoBall(MeshBuilder& m) {
  // The cord is as long as the way to the top of the ball: -0.55 plus its radius of 0.2.
  m.Tube(kZero, kUp * -0.35f, 0.008f, kSteel, 3);
  m.Sphere(kUp * -0.55f, 0.2f, Glossy(kSilver), 10);
  m.Around(6, [&] { m.Box({0, -0.55f, 0.2f}, {0.05f, 0.05f, 0.01f}, Unlit(kSky)); });
}

void LittleCactus(MeshBuilder& m) {
  Pot(m, 0.06f, 0.07f, kTerracotta);
  // Starts at the level of the soil. Its rounded tip reaches 0.205, where the flower begins.
  m.Capsule({0, 0.06f, 0}, {0, 0.17f, 0}, 0.035f, kGreen, 6);
  m.Capsule({0.03f, 0.12f, 0}, {0.06f, 0.16f, 0}, 0.015f, kGreen, 5);
  m.Sphere({0, 0.22f, 0}, 0.015f, kPink, 4);
}

void BlueVase(MeshBuilder& m) {
  m.Lathe(kZero, {{0.05f, 0}, {0.08f, 0.08f}, {0.04f, 0.19f}, {0.05f, 0.23f}}, Glossy(kBlue), 10);
  m.Sphere({0, 0.27f, 0}, 0.03f, kYellow, 5);
  m.Sphere({0.03f, 0.25f, 0}, 0.025f, kSnow, 5);
}

void ToySailboat(MeshBuilder& m) {
  m.Box({0, 0.04f, 0}, {0.26f, 0.08f, 0.09f}, kRed, 0.02f);
  m.Cylinder({0, 0.08f, 0}, 0.006f, 0.22f, kOak, 4);
  m.Polygon({{0.01f, 0.11f, 0}, {0.01f, 0.29f, 0}, {0.11f, 0.11f, 0}}, kSnow);
  // The same sail with its corners reversed, to be seen from behind.
  m.Polygon({{0.11f, 0.11f, 0}, {0.01f, 0.29f, 0}, {0.01f, 0.11f, 0}}, kSnow);
}

void TeddyBear(MeshBuilder& m) {
  m.Ellipsoid({0, 0.07f, 0}, {0.07f, 0.07f, 0.06f}, kCocoa, 8);
  m.Sphere({0, 0.18f, 0}, 0.055f, kCocoa, 8);
  m.Mirrored([&] {
    m.Sphere({0.045f, 0.23f, 0}, 0.02f, kCocoa, 5);
    m.Sphere({0.06f, 0.03f, 0.03f}, 0.025f, kCocoa, 5);
    m.Sphere({0.075f, 0.1f, 0.01f}, 0.022f, kCocoa, 5);
    m.Sphere({0.02f, 0.19f, 0.05f}, 0.007f, kInk, 4);
  });
  m.Sphere({0, 0.17f, 0.05f}, 0.018f, kSand, 5);
}

void SnowGlobe(MeshBuilder& m) {
  m.Cylinder(kZero, 0.08f, 0.05f, kWalnut, 10);
  m.Sphere({0, 0.12f, 0}, 0.075f, kGlass, 10);
  m.Cone({0, 0.07f, 0}, 0.03f, 0, 0.08f, kForest, 6);
  m.Disc({0, 0.065f, 0}, 0.06f, kSnow, 10);
}

void BonsaiTree(MeshBuilder& m) {
  m.Box({0, 0.025f, 0}, {0.2f, 0.05f, 0.13f}, Glossy(kNavy), 0.01f);
  m.Pipe({{0, 0.05f, 0}, {0.03f, 0.12f, 0}, {-0.02f, 0.18f, 0}}, 0.012f, kWalnut, 4);
  m.Ellipsoid({-0.03f, 0.2f, 0}, {0.08f, 0.035f, 0.06f}, kLeaf, 6);
  m.Ellipsoid({0.05f, 0.15f, 0}, {0.05f, 0.025f, 0.04f}, kLeaf, 6);
}

void StreetLamp(MeshBuilder& m) {
  m.Cylinder(kZero, 0.14f, 0.2f, kCharcoal, 8);
  m.Cylinder(kUp * 0.2f, 0.045f, 2.2f, kCharcoal, 6);
  m.Cone(kUp * 2.4f, 0.18f, 0.06f, 0.28f, kCharcoal, 8);
  // The bulb reaches down to 2.35, so it shows below the shade, which starts at 2.4.
  m.Sphere(kUp * 2.45f, 0.1f, Unlit(kLampLight), 6);
}

void PicnicTable(MeshBuilder& m) {
  for (int plank = 0; plank < 3; ++plank) {
    m.Box({0, 0.74f, -0.2f + plank * 0.2f}, {1.5f, 0.04f, 0.18f}, kOak, 0.01f);
  }
  m.Mirrored([&] {
    m.Box({0, 0.44f, 0.55f}, {1.5f, 0.04f, 0.24f}, kOak, 0.01f);
    m.Beam({0.55f, 0, 0.7f}, {0.55f, 0.72f, 0}, {0.06f, 0.06f}, kWalnut);
    m.Beam({0.55f, 0, -0.7f}, {0.55f, 0.72f, 0}, {0.06f, 0.06f}, kWalnut);
  });
}

using Model = void (*)(MeshBuilder&);

// The names are lookup keys and must match the requested name exactly, with its capitals and
// underscores.
constexpr std::pair<std::string_view, Model> kModels[] = {
    {"Potted_Palm", PottedPalm},
    {"Flower_Tub", FlowerTub},
    {"Park_Bench", ParkBench},
    {"Chalkboard_Sign", ChalkboardSign},
    {"Gumball_Machine", GumballMachine},
    {"Floor_Lamp", FloorLamp},
    {"Wall_Clock", WallClock},
    {"Harbour_Painting", HarbourPainting},
    {"Fruit_Poster", FruitPoster},
    {"Neon_Star", NeonStar},
    {"Hanging_Fern", HangingFern},
    {"Paper_Lantern", PaperLantern},
    {"Ceiling_Fan", CeilingFan},
    {"Little_Cactus", LittleCactus},
    {"Blue_Vase", BlueVase},
    {"Toy_Sailboat", ToySailboat},
    {"Street_Lamp", StreetLamp},
    {"Picnic_Table", PicnicTable},
    {"Menu_Board", MenuBoard},
    {"Bunting", Bunting},
    {"Disco_Ball", DiscoBall},
    {"Teddy_Bear", TeddyBear},
    {"Snow_Globe", SnowGlobe},
    {"Bonsai_Tree", BonsaiTree},
};

}  // namespace

MeshPtr DecorMesh(std::string_view nameDecor) {
  for (const auto& [name, model] : kModels) {
    if (name == nameDecor) return CachedMesh(model);
  }
  // An unknown name gives null, which the caller has to expect.
  return nullptr;
}

}  // namespace dunholt
