// The cafe's room: boards, panelled walls, arched windows on the bay, and its lamps and plants.
#include <cmath>

#include "content/art/palette.h"
#include "content/cafe/cafe.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/town.h"
#include "engine/core/random.h"
#include "engine/render/environment.h"
#include "framework/layers.h"

namespace dunholt::cafe {
namespace {

using namespace palette;
using namespace town;
using plan::kToBack;
using plan::kToEast;
using plan::kToWest;

constexpr Color kPlaster = Color::Hex(0xFBDDB9);
constexpr Color kPanelling = Color::Hex(0x5E9A86);
constexpr Color kCurtain = Color::Hex(0xD9695A);
constexpr Paint kBulb = Unlit(kLampLight.Lighter(0.35f));
constexpr Vec2 kSize = kRoom.max - kRoom.min;
constexpr float kDado = 1.02f;

constexpr int kWindows = 4;
// This gives 10.4 / 4 = 2.6, so a window 2.08 wide leaves 0.26 of wall on either side.
constexpr float kBay = kSize.x / kWindows;
constexpr float kHalfWindow = 1.04f;
constexpr float kSill = 0.55f;
constexpr float kSpring = 2.25f;
constexpr float kArchRise = 0.62f;
constexpr float kReveal = 0.2f;

void Floor(MeshBuilder& m) {
  constexpr int kRows = 30;
  constexpr float kBoard = 2.2f;
  const float width = kSize.x / kRows;
  RandomSource random(5);
  // Dark ground just below the boards, which shows through the gaps of 0.008 between them.
  m.Tile(Middle(kRoom, -0.004f), kSize, kWalnut);
  for (int row = 0; row < kRows; ++row) {
    const float x = kRoom.min.x + (row + 0.5f) * width;
    // Each row starts a random way behind the wall, so the joints don't line up across rows, and
    // its boards are cut to the room. Starting 0.5 behind, the first board shows 1.7 of its 2.2.
    for (float z = kRoom.min.y - random.Range(0.2f, kBoard); z < kRoom.max.y; z += kBoard) {
      const float from = std::max(z, kRoom.min.y), to = std::min(z + kBoard, kRoom.max.y);
      m.Tile({x, 0, (from + to) / 2}, {width - 0.008f, to - from - 0.008f},
             Lerp(kOak, kPine, random.Range(0.1f, 0.6f)));
    }
  }
  // A round rug, ring upon ring.
  float radius = 1.65f, y = 0.003f;
  // Each is a whole disc, and what the next leaves uncovered is its ring. The radii are 1.65,
  // 1.45, 1.37, 1.17 and 1.09, and each disc lies 0.001 higher than the last, or they would share
  // a plane and flicker.
  for (const Color wool : {kCurtain, kCream, kGold, kCream, kCoral}) {
    m.Lathe({-1.7f, y, -3.7f}, {{radius, 0}, {0, 0}}, wool, 24);
    radius -= wool == kCream ? 0.08f : 0.2f;
    y += 0.001f;
  }
}

void Pendant(MeshBuilder& m, Vec2 at, Color shade) {
  // The origin is the top of the shade, so the cord of 0.62 ends at the ceiling.
  m.At({at.x, kCeiling - 0.62f, at.y}, [&] {
    m.Lathe(kZero, {{0.008f, 0}, {0.008f, 0.62f}}, kCocoa, 3);
    m.Lathe(kZero, {{0.24f, -0.2f}, {0.2f, -0.08f}, {0.1f, 0}, {0, 0.03f}}, Glossy(shade), 10);
    m.Lathe(kZero, {{0, -0.27f}, {0.08f, -0.22f}, {0.24f, -0.2f}}, kBulb, 10);
  });
}

void Ceiling(MeshBuilder& m) {
  const Vec3 middle = Middle(kRoom, kCeiling);
  // A tile faces up, so it is turned over to be seen from the room.
  m.Turned(middle, {180, 0, 0}, [&] { m.Tile(kZero, kSize, kCream); });
  for (int i = 0; i <= kWindows; ++i) {
    m.Box({kRoom.min.x + i * kBay, kCeiling - 0.08f, middle.z}, {0.2f, 0.16f, kSize.y}, kOak);
  }
  for (int i = 0; i < kWindows; ++i) Pendant(m, {kRoom.min.x + (i + 0.5f) * kBay, -1.3f}, kGold);
  for (const float z : {-5.3f, -4.2f, -3.1f}) Pendant(m, {kCounter.position.x, z}, kCurtain);
  for (const Vec2 at : {Vec2{-1.7f, -3.7f}, {-1.3f, -6.3f}, {1.3f, -6.3f}}) Pendant(m, at, kGold);
}

// The rest make wall at z = 0 that faces +z.

void Panelling(MeshBuilder& m, float from, float to, float height) {
  // As many panels as come nearest to 0.65 each: a wall of 7.6 gets 12 of about 0.63. There is at
  // least one, so a short stretch doesn't divide by zero. The height has to be over 0.32, or the
  // inset would have none left.
  const int panels = std::max(1, RoundToInt((to - from) / 0.65f));
  const float width = (to - from) / panels;
  m.Block({from, 0, 0}, {to, height, 0.015f}, kPanelling);
  for (int i = 0; i < panels; ++i) {
    m.Panel({from + (i + 0.5f) * width, height / 2 + 0.05f, 0.018f},
            {width - 0.14f, height - 0.32f}, kPanelling.Lighter(0.14f));
  }
  m.Block({from, 0, 0}, {to, 0.12f, 0.035f}, kPanelling.Darker(0.25f));
  m.Block({from, height - 0.03f, 0}, {to, height + 0.03f, 0.045f}, kCream);
  FootShade(m, from, to, 0.5f, 0.2f);
}

void StringOfLights(MeshBuilder& m, float from, float to) {
  constexpr int kBulbs = 7;
  std::vector<Vec3> wire;
  for (int i = 0; i <= kBulbs + 1; ++i) {
    const float share = i / (kBulbs + 1.f);
    // The ends hang at 3.02 and the middle sags to 2.78. The loop walks eight equal parts, and the
    // first and last points get no bulb, only wire.
    wire.push_back({Lerp(from, to, share), 3.02f - 0.24f * std::sin(kPi * share), 0.06f});
    if (i == 0 || i > kBulbs) continue;
    m.Lathe(wire.back(), {{0, -0.085f}, {0.034f, -0.05f}, {0, 0}}, kBulb, 4);
  }
  m.Pipe(wire, 0.006f, kCocoa, 3);
}

void PlainWall(MeshBuilder& m, float length, int swags) {
  m.Panel({0, kCeiling / 2, 0}, {length, kCeiling}, kPlaster);
  Panelling(m, -length / 2, length / 2, kDado);
  m.Box({0, kCeiling - 0.05f, 0}, {length, 0.1f, 0.08f}, kCream);
  const float swag = length / swags;
  for (int i = 0; i < swags; ++i)
    StringOfLights(m, i * swag - length / 2, (i + 1) * swag - length / 2);
}

void Painting(MeshBuilder& m, Vec2 at, float size, const char* subject, Color ground) {
  m.Box({at, 0}, {size, size, 0.05f}, kWalnut);
  // Frame, ground and picture lie at 0.025, 0.027 and 0.03, so that no two share a plane.
  m.Panel({at, 0.027f}, Vec2(size - 0.08f), ground);
  m.Label({at, 0.03f}, Vec2(size * 0.62f), subject, kWhite, ground);
}

void Door(MeshBuilder& m) {
  m.Box({0, 1.13f, 0}, {1.3f, 2.26f, 0.12f}, kCream);
  m.Box({0, 1.08f, 0.02f}, {1.08f, 2.16f, 0.12f}, kCurtain);
  m.Panel({0, 0.55f, 0.083f}, {0.76f, 0.7f}, kCurtain.Darker(0.12f));
  m.Disc({0, 1.58f, 0.083f}, 0.3f, Glossy(kGold), 16);
  m.Disc({0, 1.58f, 0.086f}, 0.25f, kButter, 16);
  m.Label({0, 1.58f, 0.089f}, {0.3f, 0.3f}, "🛒", kWhite, kButter);
  m.Sphere({-0.42f, 1.05f, 0.12f}, 0.04f, Glossy(kGold), 6);
  m.Tile({0, 0.004f, 0.5f}, {1.2f, 0.7f}, kWalnut);
}

// Runs from the +x end of the arch over the top to the other: step 4 of 8 is (0, 2.87).
// WindowFrame and WindowBay use the same number of steps, so the rim lies along the opening's
// edge.
Vec2 OnArch(int step, int steps) {
  const float angle = kPi * step / steps;
  return {kHalfWindow * std::cos(angle), kSpring + kArchRise * std::sin(angle)};
}

void WindowFrame(MeshBuilder& m) {
  constexpr int kSteps = 8;
  constexpr float kZ = -kReveal / 2;
  std::vector<Vec3> rim{{kHalfWindow, kSill, kZ}};
  for (int i = 0; i <= kSteps; ++i) rim.emplace_back(OnArch(i, kSteps), kZ);
  rim.emplace_back(-kHalfWindow, kSill, kZ);
  m.Pipe(rim, 0.055f, kSnow, 4);
  m.Box({0, kSpring, kZ}, {2 * kHalfWindow, 0.06f, 0.06f}, kSnow);
  for (const int spoke : {2, 4, 6}) {
    m.Beam({0, kSpring, kZ}, {OnArch(spoke, kSteps), kZ}, {0.035f, 0.035f}, kSnow);
  }
  m.Box({0, kSill, -0.04f}, {2 * kHalfWindow + 0.16f, 0.07f, 0.36f}, kSnow);
}

void WindowBay(MeshBuilder& m, int number) {
  constexpr int kSteps = 8;
  constexpr float kHalf = kBay / 2;
  // One outline goes up and round the outside, then back over the arch from +x to -x. The
  // direction of OnArch matters, since the other way round the outline would cross itself. The
  // wall below the sill is a block of its own.
  MeshBuilder::Outline around{
      {-kHalf, kSill}, {-kHalf, kCeiling}, {kHalf, kCeiling}, {kHalf, kSill}, {kHalfWindow, kSill}};
  for (int i = 0; i <= kSteps; ++i) around.push_back(OnArch(i, kSteps));
  around.emplace_back(-kHalfWindow, kSill);
  m.Extrude(around, -kReveal, 0, kPlaster);
  m.Block({-kHalf, 0, -kReveal}, {kHalf, kSill, 0}, kPlaster);
  // The cap rises 0.03 above this height, so it ends at the sill.
  Panelling(m, -kHalf, kHalf, kSill - 0.03f);
  WindowFrame(m);
  // Curtains, tied back.
  m.Mirrored([&] {
    // The cloth narrows from 0.42 at the top to 0.13 at the tie, and its outer edge meets the next
    // bay's curtain.
    m.Extrude({{kHalf, 0.62f},
               {kHalf, 2.98f},
               {0.88f, 2.98f},
               {0.95f, 2.1f},
               {1.17f, 1.3f},
               {1.1f, 0.62f}},
              0.02f, 0.09f, kCurtain);
    m.Beam({1.08f, 2.98f, 0.09f}, {1.24f, 1.3f, 0.09f}, {0.04f, 0.03f}, kCurtain.Darker(0.12f));
    m.Box({1.23f, 1.3f, 0.06f}, {0.15f, 0.06f, 0.11f}, kGold);
  });
  m.Box({0, 2.99f, 0.07f}, {kBay, 0.04f, 0.1f}, kWalnut);
  // A flower box outside, over the shop's awning.
  m.Box({0, kSill - 0.1f, -0.42f}, {2 * kHalfWindow, 0.26f, 0.4f}, kTerracotta);
  Flowers(m, {0, kSill + 0.03f, -0.42f}, 2 * kHalfWindow - 0.1f, number);
}

void BackWall(MeshBuilder& m) {
  PlainWall(m, kSize.x, kWindows);
  m.At(kRight * kDoor.position.x, [&] { Door(m); });
  Painting(m, {-1.75f, 2.2f}, 0.6f, "🍰", kMint);
  Painting(m, {-0.95f, 2.2f}, 0.6f, "🥐", kSky);
  Painting(m, {3.9f, 2}, 0.9f, "☕", kButter);
}

void WestWall(MeshBuilder& m) {
  PlainWall(m, kSize.y, 3);
  // Turned to face east, the wall's +x runs to the back of the room, so -2.5 is at z = -1.3, near
  // the windows.
  Painting(m, {-2.5f, 2}, 1, "⛵", kSky);
  Painting(m, {-0.5f, 2.2f}, 0.6f, "🧁", kButter);
  Painting(m, {0.4f, 2.25f}, 0.7f, "🍓", kIce);
  Painting(m, {1.3f, 2.2f}, 0.6f, "🍩", kLilac);
}

void EastWall(MeshBuilder& m) {
  PlainWall(m, kSize.y, 3);
  Painting(m, {2.7f, 1.95f}, 0.9f, "🌅", kPeach);
}

void PottedPalm(MeshBuilder& m) {
  m.Lathe(kZero, {{0.17f, 0}, {0.25f, 0.42f}, {0.21f, 0.42f}}, kTerracotta, 9);
  m.Lathe(kZero, {{0.22f, 0.4f}, {0, 0.4f}}, kCocoa, 9);
  int leaf = 0;
  m.Around(9, [&] {
    // The lambda gets no number from Around, so leaf keeps count. Heights of 0.85, 1.11 and 1.37
    // go with reaches of 0.34, 0.26 and 0.18, so the high leaves spread least.
    const float rise = 0.85f + leaf % 3 * 0.26f, reach = 0.34f - leaf % 3 * 0.08f;
    m.Tube({0, 0.4f, 0}, {0, rise, reach * 0.6f}, 0.012f, kForest, 3);
    m.Turned({0, rise + 0.1f, reach}, {-40, 0, 0}, [&] {
      m.Ellipsoid(kZero, {0.12f, 0.02f, 0.24f}, leaf % 2 ? kLeaf : kGreen.Darker(0.1f), 5);
    });
    ++leaf;
  });
}

void AddLooks(SceneObject& room) {
  const float middle = kRoom.Center().y;
  AddScenery(room, "CafeFloor", Floor);
  AddScenery(room, "CafeCeiling", Ceiling);
  AddScenery(room, "CafeBackWall", BackWall, {{0, 0, kRoom.min.y}});
  AddScenery(room, "CafeWestWall", WestWall, {{kRoom.min.x, 0, middle}, kToEast});
  AddScenery(room, "CafeEastWall", EastWall, {{kRoom.max.x, 0, middle}, kToWest});
  for (int i = 0; i < kWindows; ++i) {
    AddScenery(room, "CafeWindow_" + std::to_string(i), [i](MeshBuilder& m) { WindowBay(m, i); },
               {{kRoom.min.x + (i + 0.5f) * kBay, 0, kRoom.max.y}, kToBack});
  }
  for (const Vec3 corner : {Vec3{-4.75f, 0, -0.5f}, {4.7f, 0, -7.1f}, {-4.8f, 0, -6.3f}}) {
    SceneObject& palm = AddScenery(room, "CafePalm", PottedPalm, {corner}).Object();
    AddRoundShadow(palm, 0.32f);
    MakeSolidPost(palm, 0.26f, 1.3f);
  }
  // Out to the middle of the reveal and just past floor and ceiling, so that their surfaces lie
  // inside the box.
  auto& light = room.Add<IndoorLight>(Over(Grown(kRoom, kReveal / 2), -0.1f, kCeiling + 0.01f));
  light.color = {1, 0.96f, 0.89f};
}

// Thicker than the player reaches, so that nothing can be placed or thrown beyond them.
void AddWalls(SceneObject& room) {
  constexpr float kThick = 7;
  const Rect outer = Grown(kRoom, kThick);
  AddSolid(room, Over(outer, -1, 0), layers::kFloor, tags::kFloor);
  AddSolid(room, Over(outer, kCeiling, kCeiling + 1), layers::kCeiling, tags::kCeiling);
  // The walls run the full length of the outer rectangle and overlap at the corners, so no gap is
  // left there. The windows are shut to bodies too, since the last wall closes the whole front.
  AddWall(room, {outer.min, {kRoom.min.x, outer.max.y}});
  AddWall(room, {{kRoom.max.x, outer.min.y}, outer.max});
  AddWall(room, {outer.min, {outer.max.x, kRoom.min.y}});
  AddWall(room, {{outer.min.x, kRoom.max.y}, outer.max});
  const Vec2 door{kDoor.position.x, kDoor.position.z};
  AddZone(room, tags::kPlaceArea, Over({door - Vec2{0.6f, 0}, door + Vec2{0.6f, 1}}, 0, 2));
}

}  // namespace

void AddRoom(SceneObject& scene) {
  SceneObject& room = scene.AddChild("Room");
  AddLooks(room);
  AddWalls(room);
  // The cafe's floor is y = 0, so the town is lowered to put the street 4.4 below it.
  AddTown(scene.AddChild("Outside", -kUp * kAboveStreet));
}

}  // namespace dunholt::cafe
