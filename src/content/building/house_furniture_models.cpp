// The models of the house's furniture. Pieces that stand have their origin on the floor and face
// +z; wall pieces have it on the wall, and the ceiling light at the ceiling.
#include "content/building/house_furniture_models.h"

#include <utility>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace dunholt {
namespace {

using namespace palette;

constexpr Color kFabric = Color::Hex(0x5E8FBF);
constexpr Color kCushion = Color::Hex(0xF2D49B);
constexpr Color kLinen = Color::Hex(0xF4F1EA);

// Stands four legs on the floor: two z values, each mirrored in x. The half extents run to the
// middle of a leg, not its outer edge, so a leg reaches thick / 2 further. The box is centred at
// height / 2, which puts its foot at 0.
void Legs(MeshBuilder& m, Vec2 half, float height, Color wood, float thick = 0.05f) {
  m.Mirrored([&] {
    for (const float z : {-half.y, half.y}) {
      m.Box({half.x, height / 2, z}, {thick, height, thick}, wood);
    }
  });
}

void Sofa(MeshBuilder& m) {
  m.Box({0, 0.25f, 0}, {1.9f, 0.3f, 0.85f}, kFabric, 0.04f);
  m.Box({0, 0.6f, -0.33f}, {1.9f, 0.5f, 0.2f}, kFabric, 0.05f);
  m.Mirrored([&] {
    m.Box({0.88f, 0.45f, 0.02f}, {0.16f, 0.3f, 0.8f}, kFabric.Darker(0.1f), 0.05f);
  });
  // The cushions leave a gap of 0.06 between them (0.42 - 0.39 on each side) and end at 0.81, just
  // inside the arms, whose inner faces are at 0.80.
  for (const float x : {-0.42f, 0.42f})
    m.Box({x, 0.45f, 0.05f}, {0.78f, 0.12f, 0.62f}, kCushion, 0.04f);
  // The leg height is the underside of the seat: 0.25 - 0.3 / 2 = 0.1. Change one and the other
  // must follow.
  Legs(m, {0.85f, 0.36f}, 0.1f, kWalnut);
}

void Armchair(MeshBuilder& m) {
  m.Box({0, 0.25f, 0}, {0.85f, 0.3f, 0.8f}, kCoral, 0.04f);
  m.Box({0, 0.62f, -0.31f}, {0.85f, 0.55f, 0.18f}, kCoral, 0.05f);
  m.Mirrored([&] {
    m.Box({0.36f, 0.47f, 0.02f}, {0.14f, 0.28f, 0.76f}, kCoral.Darker(0.1f), 0.05f);
  });
  m.Box({0, 0.45f, 0.06f}, {0.56f, 0.12f, 0.6f}, kCushion, 0.04f);
  Legs(m, {0.36f, 0.34f}, 0.1f, kWalnut);
}

void CoffeeTable(MeshBuilder& m) {
  m.Box({0, 0.42f, 0}, {1.0f, 0.05f, 0.55f}, kOak, 0.015f);
  m.Box({0, 0.14f, 0}, {0.9f, 0.03f, 0.46f}, kOak.Darker(0.1f));
  // The legs end at 0.42, the middle of the top's thickness, so no gap can show under it.
  Legs(m, {0.45f, 0.23f}, 0.42f, kWalnut, 0.045f);
  // A cylinder is placed by its base, here the table's upper face: 0.42 + 0.05 / 2 = 0.445.
  m.Cylinder({0.25f, 0.445f, 0}, 0.05f, 0.08f, Glossy(kSnow), 8);
}

void TVStand(MeshBuilder& m) {
  m.Box({0, 0.25f, 0}, {1.4f, 0.5f, 0.45f}, kWalnut, 0.02f);
  // The cabinet's front is at 0.45 / 2 = 0.225. The panels lie 0.001 ahead of it, since two faces
  // in one plane would flicker.
  for (const float x : {-0.35f, 0.35f}) m.Panel({x, 0.25f, 0.226f}, {0.6f, 0.38f}, kOak);
  m.Box({0, 0.54f, -0.05f}, {0.3f, 0.06f, 0.2f}, kCharcoal);
  m.Box({0, 0.95f, -0.05f}, {1.15f, 0.68f, 0.05f}, kInk, 0.01f);
  // The same small step as on the doors: the set's front is at -0.05 + 0.025 = -0.025.
  m.Panel({0, 0.95f, -0.024f}, {1.07f, 0.6f}, Glossy(kNavy));
}

void Bookcase(MeshBuilder& m) {
  constexpr float kWidth = 0.9f, kHeight = 1.8f, kDeep = 0.34f;
  // The back board is flush with the rear edge: it fills z from -0.17 to -0.15.
  m.Box({0, kHeight / 2, -kDeep / 2 + 0.01f}, {kWidth, kHeight, 0.02f}, kCream);
  m.Mirrored([&] { m.Box({kWidth / 2 - 0.015f, kHeight / 2, 0}, {0.03f, kHeight, kDeep}, kOak); });
  const Color spines[] = {kRed, kBlue, kGreen, kYellow, kLilac, kOrange, kNavy};
  // The boards lie at 0.04, 0.47, 0.90, 1.33 and 1.76, so the last one closes the case just under
  // its height of 1.8.
  for (int shelf = 0; shelf < 5; ++shelf) {
    const float y = 0.04f + shelf * 0.43f;
    m.Box({0, y, 0}, {kWidth, 0.03f, kDeep}, kOak);
    // The top board carries no books, as they would stick out above the case.
    if (shelf == 4) continue;
    for (int book = 0; book < 7; ++book) {
      // Heights run from 0.24 to 0.33 and fit the 0.40 free between two boards. Book 2 on shelf 1
      // gives (6 + 1) % 4 = 3, so 0.33. The pattern is fixed, so the mesh comes out the same each
      // time.
      const float height = 0.24f + ((book * 3 + shelf) % 4) * 0.03f;
      // Adding the shelf number shifts the colours by one per shelf, so equal spines don't stand
      // in a column.
      m.Box({-0.36f + book * 0.1f, y + 0.015f + height / 2, 0.02f}, {0.08f, height, 0.24f},
            spines[(book + shelf) % 7]);
    }
  }
}

void RoundRug(MeshBuilder& m) {
  // The three discs are equally thick, and each smaller one is raised by 0.004. Their tops lie at
  // 0.015, 0.019 and 0.023, so the inner rings show instead of sharing a plane with the outer one.
  m.Cylinder(kZero, 0.95f, 0.015f, kTerracotta, 16);
  m.Cylinder(kUp * 0.004f, 0.75f, 0.015f, kCushion, 16);
  m.Cylinder(kUp * 0.008f, 0.45f, 0.015f, kTerracotta.Lighter(0.15f), 16);
}

void ReadingLamp(MeshBuilder& m) {
  m.Cylinder(kZero, 0.17f, 0.04f, kGold, 10);
  m.Cylinder(kUp * 0.04f, 0.018f, 1.35f, kGold, 6);
  // The profile is pairs of radius and height above the start: the shade narrows from 0.24 at 1.25
  // to 0.14 at 1.55, around the bulb at 1.33.
  m.Lathe(kUp * 1.25f, {{0.24f, 0}, {0.14f, 0.3f}}, kLinen, 10);
  m.Sphere(kUp * 1.33f, 0.06f, Unlit(kLampLight), 6);
}

void HousePlant(MeshBuilder& m) {
  m.Lathe(kZero, {{0.14f, 0}, {0.19f, 0.36f}, {0.2f, 0.36f}}, Glossy(kSnow), 10);
  // The soil lies 0.01 below the rim at 0.36. The leaves start at 0.34, so their cut ends are
  // hidden under it.
  m.Disc(kUp * 0.35f, 0.18f, kSoil, 10);
  m.Around(7, [&] {
    m.Pipe({{0, 0.34f, 0}, {0, 0.7f, 0.12f}, {0, 0.95f, 0.28f}}, 0.06f, kLeaf, 4);
  });
  m.Around(5, [&] { m.Pipe({{0, 0.34f, 0}, {0.05f, 0.85f, 0.05f}}, 0.05f, kForest, 4); });
}

void KitchenCounter(MeshBuilder& m) {
  m.Box({0, 0.45f, 0}, {1.2f, 0.86f, 0.6f}, kSnow, 0.01f);
  m.Box({0, 0.9f, 0.01f}, {1.24f, 0.05f, 0.64f}, kSlate, 0.01f);
  for (const float x : {-0.3f, 0.3f}) {
    m.Panel({x, 0.45f, 0.301f}, {0.56f, 0.78f}, kMint);
    // The handles sit towards the middle, where the doors meet: x = 0.3 gives 0.08 and x = -0.3
    // gives -0.08.
    m.Box({x + (x > 0 ? -0.22f : 0.22f), 0.62f, 0.31f}, {0.02f, 0.12f, 0.02f}, kSteel);
  }
  m.Box({0.3f, 0.93f, 0}, {0.42f, 0.02f, 0.38f}, Glossy(kSilver));
  m.Tube({0.3f, 0.93f, -0.22f}, {0.3f, 1.15f, -0.1f}, 0.015f, Glossy(kSilver), 5);
}

void Refrigerator(MeshBuilder& m) {
  m.Box({0, 0.9f, 0}, {0.7f, 1.8f, 0.66f}, Glossy(kSnow), 0.04f);
  // This thin strip parts the front into an upper and a lower door, each with its own handle
  // below.
  m.Box({0, 1.22f, 0.335f}, {0.66f, 0.01f, 0.01f}, kSilver);
  m.Box({0.26f, 1.45f, 0.345f}, {0.03f, 0.3f, 0.03f}, kSteel);
  m.Box({0.26f, 0.8f, 0.345f}, {0.03f, 0.4f, 0.03f}, kSteel);
  m.Label({-0.1f, 0.9f, 0.336f}, {0.14f, 0.14f}, "🧲");
}

void Stove(MeshBuilder& m) {
  m.Box({0, 0.45f, 0}, {0.7f, 0.9f, 0.62f}, kCream, 0.02f);
  m.Panel({0, 0.38f, 0.311f}, {0.58f, 0.42f}, kCharcoal);
  // Stacked panels step forward in turn: the front is at 0.31, the door at 0.311 and its window at
  // 0.313.
  m.Panel({0, 0.38f, 0.313f}, {0.42f, 0.24f}, Glossy(kInk));
  m.Box({0, 0.64f, 0.32f}, {0.5f, 0.02f, 0.02f}, kSteel);
  m.Mirrored([&] {
    for (const float z : {-0.14f, 0.12f}) m.Cylinder({0.16f, 0.9f, z}, 0.1f, 0.02f, kCharcoal, 10);
  });
  for (int knob = 0; knob < 4; ++knob) {
    // The middle of a knob lies on the front face at 0.31, so half of it shows. The four stand at
    // x = -0.22, -0.07, 0.08 and 0.23.
    m.Cylinder({-0.22f + knob * 0.15f, 0.8f, 0.31f}, 0.025f, 0.03f, kInk, 6);
  }
}

void DiningTable(MeshBuilder& m) {
  m.Box({0, 0.74f, 0}, {1.3f, 0.05f, 0.8f}, kOak, 0.015f);
  Legs(m, {0.58f, 0.33f}, 0.74f, kWalnut, 0.06f);
  m.Lathe({0, 0.765f, 0}, {{0.05f, 0}, {0.07f, 0.12f}, {0.04f, 0.2f}}, Glossy(kBlue), 8);
}

void DiningChair(MeshBuilder& m) {
  m.Box({0, 0.45f, 0}, {0.44f, 0.04f, 0.44f}, kOak, 0.01f);
  Legs(m, {0.19f, 0.19f}, 0.45f, kWalnut, 0.04f);
  // The posts carry on from the rear legs: same x and z, from the seat's 0.45 up to 0.95.
  m.Mirrored([&] { m.Box({0.19f, 0.7f, -0.19f}, {0.04f, 0.5f, 0.04f}, kWalnut); });
  for (const float y : {0.68f, 0.85f}) m.Box({0, y, -0.19f}, {0.4f, 0.07f, 0.03f}, kOak);
}

void DoubleBed(MeshBuilder& m) {
  m.Box({0, 0.2f, 0}, {1.6f, 0.3f, 2.05f}, kWalnut, 0.02f);
  m.Box({0, 0.45f, 0.03f}, {1.5f, 0.22f, 1.95f}, kLinen, 0.04f);
  // The head of the bed is at -z. The blanket ends at 0.25 - 0.725 = -0.475, short of the pillows,
  // which begin at -0.59.
  m.Box({0, 0.58f, 0.25f}, {1.52f, 0.06f, 1.45f}, kFabric, 0.03f);
  for (const float x : {-0.38f, 0.38f})
    m.Box({x, 0.62f, -0.75f}, {0.6f, 0.13f, 0.32f}, kSnow, 0.05f);
  m.Box({0, 0.6f, -1.02f}, {1.6f, 1.0f, 0.06f}, kWalnut, 0.02f);
}

void BedsideTable(MeshBuilder& m) {
  m.Box({0, 0.3f, 0}, {0.45f, 0.5f, 0.4f}, kOak, 0.015f);
  m.Panel({0, 0.3f, 0.201f}, {0.38f, 0.2f}, kOak.Lighter(0.1f));
  m.Sphere({0, 0.3f, 0.215f}, 0.018f, kGold, 5);
  Legs(m, {0.19f, 0.16f}, 0.06f, kWalnut, 0.04f);
  m.Cylinder({0.1f, 0.55f, 0}, 0.05f, 0.16f, kCoral, 8);
  // The shade starts where the lamp's foot ends: 0.55 + 0.16 = 0.71.
  m.Lathe({0.1f, 0.71f, 0}, {{0.1f, 0}, {0.06f, 0.12f}}, kLinen, 8);
}

void Wardrobe(MeshBuilder& m) {
  m.Box({0, 1.0f, 0}, {1.1f, 2.0f, 0.6f}, kCream, 0.02f);
  m.Box({0, 2.02f, 0}, {1.16f, 0.06f, 0.64f}, kOak, 0.015f);
  for (const float x : {-0.27f, 0.27f}) {
    m.Panel({x, 1.05f, 0.301f}, {0.5f, 1.8f}, kCream.Darker(0.04f));
    m.Box({x > 0 ? x - 0.2f : x + 0.2f, 1.05f, 0.31f}, {0.025f, 0.25f, 0.025f}, kGold);
  }
  Legs(m, {0.5f, 0.25f}, 0.05f, kWalnut, 0.05f);
}

void Dresser(MeshBuilder& m) {
  m.Box({0, 0.45f, 0}, {1.1f, 0.8f, 0.5f}, kOak, 0.015f);
  for (int drawer = 0; drawer < 3; ++drawer) {
    // Drawers are 0.25 apart and 0.21 high, which leaves a seam of 0.04 between them.
    const float y = 0.2f + drawer * 0.25f;
    m.Panel({0, y, 0.251f}, {1.0f, 0.21f}, kOak.Lighter(0.12f));
    m.Mirrored([&] { m.Sphere({0.25f, y, 0.265f}, 0.02f, kGold, 5); });
  }
  Legs(m, {0.5f, 0.2f}, 0.05f, kWalnut, 0.05f);
  m.Box({0, 1.15f, -0.2f}, {0.6f, 0.6f, 0.03f}, kOak, 0.01f);
  m.Panel({0, 1.15f, -0.184f}, {0.5f, 0.5f}, Glossy(kIce));
}

void Bathtub(MeshBuilder& m) {
  m.Box({0, 0.3f, 0}, {1.6f, 0.56f, 0.75f}, Glossy(kSnow), 0.1f);
  m.Box({0, 0.55f, 0}, {1.44f, 0.04f, 0.59f}, Glossy(kWater));
  m.Mirrored([&] {
    for (const float z : {-0.3f, 0.3f}) m.Sphere({0.72f, 0.03f, z}, 0.05f, kGold, 5);
  });
  m.Pipe({{-0.75f, 0.55f, 0}, {-0.75f, 0.75f, 0}, {-0.62f, 0.75f, 0}}, 0.02f, Glossy(kSilver), 5);
}

void Washbasin(MeshBuilder& m) {
  m.Cylinder(kZero, 0.12f, 0.78f, Glossy(kSnow), 10);
  // The last two pairs turn inwards and down, from the rim at 0.12 to the centre at 0.05, and so
  // form the hollow of the bowl.
  m.Lathe({0, 0.78f, 0}, {{0.12f, 0}, {0.3f, 0.1f}, {0.28f, 0.12f}, {0, 0.05f}}, Glossy(kSnow), 12);
  m.Pipe({{0, 0.8f, -0.24f}, {0, 1.0f, -0.24f}, {0, 1.0f, -0.12f}}, 0.02f, Glossy(kSilver), 5);
}

void Toilet(MeshBuilder& m) {
  m.Lathe(kZero, {{0.16f, 0}, {0.14f, 0.25f}, {0.22f, 0.4f}}, Glossy(kSnow), 10);
  m.Ellipsoid({0, 0.41f, 0.04f}, {0.2f, 0.03f, 0.25f}, Glossy(kSnow), 10);
  m.Box({0, 0.62f, -0.22f}, {0.42f, 0.42f, 0.18f}, Glossy(kSnow), 0.04f);
  m.Box({0, 0.85f, -0.22f}, {0.44f, 0.04f, 0.2f}, Glossy(kSnow), 0.01f);
}

void TowelRail(MeshBuilder& m) {
  m.Mirrored([&] { m.Box({0.3f, 0, 0.04f}, {0.03f, 0.06f, 0.08f}, Glossy(kSilver)); });
  m.Tube({-0.32f, 0, 0.08f}, {0.32f, 0, 0.08f}, 0.015f, Glossy(kSilver), 5);
  // The origin is on the wall at the rail's height, so the towel hangs into negative y, its upper
  // edge at 0.005.
  m.Box({0, -0.22f, 0.08f}, {0.5f, 0.45f, 0.03f}, kMint, 0.01f);
}

void WallMirror(MeshBuilder& m) {
  // A cylinder grows along y; the quarter turn about x lays that along +z, away from the wall. The
  // glass is 0.005 thicker than the frame and so shows in front of it.
  m.Turned(kZero, {90, 0, 0}, [&] {
    m.Cylinder(kZero, 0.38f, 0.04f, kGold, 16);
    m.Cylinder(kZero, 0.33f, 0.045f, Glossy(kIce), 16);
  });
}

void FramedPhoto(MeshBuilder& m) {
  m.Box({0, 0, 0.02f}, {0.5f, 0.4f, 0.04f}, kWalnut, 0.008f);
  m.Panel({0, 0, 0.041f}, {0.42f, 0.32f}, kSky);
  m.Label({0, 0, 0.043f}, {0.28f, 0.28f}, "🏡");
}

void CeilingLight(MeshBuilder& m) {
  m.Cylinder(kUp * -0.04f, 0.08f, 0.04f, kSnow, 8);
  m.Tube(kZero, kUp * -0.45f, 0.008f, kInk, 3);
  // All heights are negative because the origin is at the ceiling. The shade's upper edge, -0.7 +
  // 0.25, meets the end of the cord at -0.45.
  m.Lathe(kUp * -0.7f, {{0.3f, 0}, {0.1f, 0.25f}}, kGold, 12);
  m.Sphere(kUp * -0.66f, 0.08f, Unlit(kLampLight), 6);
}

using Model = void (*)(MeshBuilder&);

// The names are keys and must match the catalogue's nameFurniture letter for letter, underscores
// included.
constexpr std::pair<std::string_view, Model> kModels[] = {
    {"Sofa", Sofa},
    {"Armchair", Armchair},
    {"Coffee_Table", CoffeeTable},
    {"TV_Stand", TVStand},
    {"Bookcase", Bookcase},
    {"Round_Rug", RoundRug},
    {"Reading_Lamp", ReadingLamp},
    {"House_Plant", HousePlant},
    {"Kitchen_Counter", KitchenCounter},
    {"Refrigerator", Refrigerator},
    {"Stove", Stove},
    {"Dining_Table", DiningTable},
    {"Dining_Chair", DiningChair},
    {"Double_Bed", DoubleBed},
    {"Bedside_Table", BedsideTable},
    {"Wardrobe", Wardrobe},
    {"Dresser", Dresser},
    {"Bathtub", Bathtub},
    {"Washbasin", Washbasin},
    {"Toilet", Toilet},
    {"Towel_Rail", TowelRail},
    {"Wall_Mirror", WallMirror},
    {"Framed_Photo", FramedPhoto},
    {"Ceiling_Light", CeilingLight},
};

}  // namespace

// Compares names exactly, case included. Null means the piece has no model; the same function
// serves the list of names, the templates and the pictures, so they agree on which pieces have
// one.
MeshPtr HouseFurnitureMesh(std::string_view nameFurniture) {
  for (const auto& [name, model] : kModels) {
    if (name == nameFurniture) return CachedMesh(model);
  }
  return nullptr;
}

}  // namespace dunholt
