/*
 * Makes the meshes of the counter, the tip jar with its fills, and the notes and coins, each built
 * by a function that draws into a MeshBuilder. The public functions at the end wrap these in
 * CachedMesh, with a key where one builder serves several variants. Positions come from the
 * header's constants, which the counter's template also uses for its colliders, screens and target
 * points, so a part moved by a number in here alone would come apart from what is attached to it.
 * Thin layers are kept a millimetre or so apart, because surfaces at the same height would
 * flicker.
 */
#include "content/customers/counter_models.h"

#include <fmt/core.h>

#include "content/art/palette.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace dunholt::counter {
namespace {

using namespace palette;

constexpr float kEnd = kSize.x / 2;
constexpr float kSide = kSize.z / 2;
constexpr float kBoard = 0.05f;
// Past this x the cashier's side steps down into a well for the bag.
constexpr float kWellFrom = 0.6f;
// The well takes x from 0.6 to 1.15 and z from -0.4 to 0.13. Behind it the top goes on at full
// height and carries the jar, at z 0.27.
constexpr float kWellBack = 0.13f;
constexpr float kJarRadius = 0.075f;
constexpr Vec3 kFaceUp{-90, 180, 0};

// A recessed plinth, then the body in three blocks: full height up to the well, full height behind
// it, and a lower one under its floor. The boards lie on these, so each block stops kBoard short
// of its surface.
void Cabinet(MeshBuilder& m) {
  m.Block({-kEnd + 0.06f, 0, -kSide + 0.07f}, {kEnd - 0.06f, 0.1f, kSide - 0.07f}, kBrandDark);
  m.Block({-kEnd + 0.03f, 0.1f, -kSide + 0.03f}, {kWellFrom, kTop - kBoard, kSide - 0.03f}, kBrand);
  m.Block({kWellFrom, 0.1f, kWellBack}, {kEnd - 0.03f, kTop - kBoard, kSide - 0.03f}, kBrand);
  m.Block({kWellFrom, 0.1f, -kSide + 0.03f}, {kEnd - 0.03f, kBag.y - kBoard, kWellBack}, kBrand);
  m.Block({-kEnd, kTop - kBoard, -kSide}, {kWellFrom, kTop, kSide}, kPine, 0.012f);
  // Overlaps the main board by 0.03 to close the seam, and lies a millimetre lower so that the two
  // tops don't flicker where they overlap.
  m.Block({kWellFrom - 0.03f, kTop - kBoard, kWellBack}, {kEnd, kTop - 0.001f, kSide}, kPine,
          0.012f);
  m.Block({kWellFrom, kBag.y - kBoard, -kSide}, {kEnd, kBag.y, kWellBack}, kOak, 0.012f);
}

void Trim(MeshBuilder& m) {
  // The cabinet's face is at kSide - 0.03, so panels here stand 3 mm in front of it.
  const float front = kSide - 0.027f;
  for (const float x : {-0.73f, 0.f, 0.73f}) m.Panel({x, 0.45f, front}, {0.62f, 0.5f}, kCream);
  m.Label({0, 0.45f, front + 0.003f}, Vec2(0.36f), "🛒", kWhite, kCream);
  m.Box({0, 0.8f, front}, {kSize.x - 0.1f, 0.05f, 0.04f}, kAccent);
  // Half a turn lets the cashier's side use the same front. It also mirrors x: the drawer at -0.24
  // ends up at +0.24, and the doors on the negative side, away from the well.
  m.At(kZero, 180, [&] {
    for (const float x : {0.4f, 0.87f}) {
      m.Panel({x, 0.5f, front}, {0.42f, 0.66f}, kBrandLight);
      m.Box({x, 0.74f, front}, {0.14f, 0.02f, 0.03f}, Glossy(kSilver));
    }
    // The cash drawer.
    m.Box({-0.24f, 0.82f, front}, {0.56f, 0.14f, 0.05f}, kCharcoal, 0.01f);
    m.Box({-0.24f, 0.82f, front + 0.025f}, {0.2f, 0.02f, 0.02f}, Glossy(kSilver));
  });
}

void Belt(MeshBuilder& m) {
  m.At(kBelt, [&] {
    // The belt's top is a millimetre below kBelt, which leaves the seams, drawn at 0, clear of it.
    m.Box({0, -0.007f, 0}, {kBeltSize.x, 0.012f, kBeltSize.y}, kCharcoal);
    for (int i = -4; i <= 4; ++i) m.Tile({i * 0.095f, 0, 0}, {0.006f, kBeltSize.y}, kSlate);
    for (const float side : {-1.f, 1.f}) {
      m.Box({0, 0.003f, side * (kBeltSize.y / 2 + 0.012f)}, {kBeltSize.x + 0.05f, 0.03f, 0.026f},
            Glossy(kSilver), 0.006f);
      m.Box({side * (kBeltSize.x / 2 + 0.01f), -0.003f, 0}, {0.024f, 0.016f, kBeltSize.y}, kSteel);
    }
  });
}

void ScannerAndTray(MeshBuilder& m) {
  m.At({kTray.x, kTop, -0.17f}, [&] {
    m.Prism(RoundedRectangle({0.28f, 0.28f}, 0.03f), 0, 0.012f, Glossy(kSilver));
    m.Tile({0, 0.013f, 0}, {0.2f, 0.2f}, Glossy(kInk));
    // The rays of the scanner cross in the middle, each a thin unlit strip just above the glass.
    for (const float yaw : {-35.f, 35.f, 90.f}) {
      m.At({0, 0.0145f, 0}, yaw, [&] { m.Tile(kZero, {0.005f, 0.18f}, Unlit(kRed)); });
    }
  });
  m.At({kTray.x, kTop, kTray.z}, [&] {
    m.Prism(RoundedRectangle({0.32f, 0.3f}, 0.05f), 0, 0.005f, kBrandDark);
    // Its top is at 0.007, a millimetre under kTray, where the change is piled.
    m.Prism(RoundedRectangle({0.29f, 0.27f}, 0.04f), 0.005f, 0.007f, kCream);
  });
}

void Monitor(MeshBuilder& m) {
  const Vec3 foot{kScreen.position.x, kTop, kScreen.position.z + 0.07f};
  m.Cone(foot, 0.1f, 0.07f, 0.025f, kCream, 12);
  m.Cylinder(foot, 0.022f, 0.3f, Glossy(kSilver), 8);
  // In this frame +z points at the cashier and the live pages lie at 0, so the casing ends at
  // -0.004 and the dark panel at -0.003, both behind them. The emblem on the back is turned round
  // to face the customers.
  m.Turned(kScreen.position, kScreen.Euler(), [&] {
    m.Extrude(RoundedRectangle(kScreenSize + 0.045f, 0.04f), -0.045f, -0.004f, kCream);
    m.Panel({0, 0, -0.003f}, kScreenSize - 0.02f, kInk);
    m.At({0, 0, -0.047f}, 180, [&] { m.Label(kZero, Vec2(0.2f), "🍎", kWhite, kCream); });
  });
}

void Terminal(MeshBuilder& m) {
  m.Taper({kTerminal.position.x, kTop, kTerminal.position.z + 0.03f}, {0.12f, 0.12f},
          {0.08f, 0.06f}, 0.06f, kSlate);
  m.Turned(kTerminal.position, kTerminal.Euler(), [&] {
    m.Extrude(RoundedRectangle({0.17f, 0.24f}, 0.025f), -0.035f, 0, kCharcoal);
    const Color functionKeys[] = {kGreen, kYellow, kRed};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        // The rows go down from y 0.02 to -0.088. The top one ends at 0.0335, below the display,
        // whose lower edge is at 0.047.
        m.Panel({(column - 1) * 0.046f, 0.02f - row * 0.036f, 0.002f}, {0.038f, 0.027f},
                row == 3 ? functionKeys[column] : kSilver);
      }
    }
  });
}

void PaperBag(MeshBuilder& m) {
  constexpr float kHeight = 0.27f;
  m.At(kBag, [&] {
    m.Taper(kZero, {0.3f, 0.22f}, {0.34f, 0.26f}, kHeight, kCardboard);
    m.Tile({0, kHeight + 0.001f, 0}, {0.32f, 0.24f}, kCardboard.Darker(0.45f));
    // Repeats the handle and the emblem half a turn on, for the other side of the bag.
    m.Around(2, [&] {
      m.Pipe({{-0.07f, kHeight - 0.03f, 0.13f},
              {-0.05f, kHeight + 0.05f, 0.135f},
              {0.05f, kHeight + 0.05f, 0.135f},
              {0.07f, kHeight - 0.03f, 0.13f}},
             0.006f, kWalnut, 4);
      // The bag widens by 0.02 on each side over its height of 0.27, a slope of about 4.3 degrees.
      // At 0.13 up, the paper is at about 0.12, so the label lies just off it.
      m.Turned({0, 0.13f, 0.123f}, {4.3f, 0, 0},
               [&] { m.Label(kZero, Vec2(0.15f), "🍎", kWhite, kCardboard); });
    });
  });
}

void Body(MeshBuilder& m) {
  // The list works as long as each part has the same signature.
  for (const auto part : {Cabinet, Trim, Belt, ScannerAndTray, Monitor, Terminal, PaperBag})
    part(m);
  m.ShadeFoot();
  // The shape for a distance: two blocks, the belt and the screen, without the well or any of the
  // small parts.
  m.FromAfar([](MeshBuilder& far) {
    far.Block({-kEnd, 0, -kSide}, {kEnd, kTop - kBoard, kSide}, kBrand);
    far.Block({-kEnd, kTop - kBoard, -kSide}, {kEnd, kTop, kSide}, kPine);
    far.Tile(kBelt, kBeltSize, kCharcoal);
    far.Box(kScreen.position + kForward * 0.06f, {kScreenSize.x, kScreenSize.y, 0.04f}, kCream);
  });
}

void Jar(MeshBuilder& m) {
  // The points are radius and height. The glass and the ring stop short of the axis at the top,
  // which leaves the mouth open for the coins.
  m.Lathe(kZero, {{0, 0}, {kJarRadius, 0.002f}, {kJarRadius, 0.16f}, {0.058f, 0.19f}},
          Glossy(kGlass.WithAlpha(0.4f)), 12);
  m.Lathe(kZero, {{0.06f, 0.18f}, {0.066f, 0.185f}, {0.066f, kJarHeight}, {0.054f, kJarHeight}},
          kAccent, 12);
  m.Around(2, [&] {
    m.RoundLabel({0, 0.1f, 0}, kJarRadius + 0.003f, {0.06f, 0.055f}, "❤️", kWhite, kCream);
  });
}

void JarFill(MeshBuilder& m, int level) {
  // Level 5 gives 0.004 + 0.14 = 0.144, still under 0.16, where the glass starts to narrow.
  const float height = 0.004f + 0.028f * static_cast<float>(level);
  if (level > 0) m.Cylinder(kUp * 0.003f, kJarRadius - 0.007f, height, kGold, 10);
  // Seeded by the level, so each fill has its own scatter and looks the same whenever it is built.
  RandomSource scatter(level);
  for (int i = 0; i < (level == 0 ? 1 : 4); ++i) {
    const Vec2 place = scatter.InsideCircle() * 0.035f;
    m.Turned({place.x, height + 0.006f, place.y}, {scatter.Range(8.f, 30.f), i * 95.f, 0},
             [&] { m.Cylinder(kZero, 0.024f, 0.006f, Glossy(i % 2 ? kSilver : kYellow), 7); });
  }
}

void Piece(MeshBuilder& m, CashItemType type) {
  const Color color = ColorOf(type);
  const Color ink = color.Darker(0.6f);
  if (IsCoin(type)) {
    const float radius = 0.038f * CoinScale(type);
    // A coin's upper face is at 0, as is a note's, so the origin of a piece is its top and the
    // print goes just above it.
    m.Cylinder(kUp * -0.008f, radius, 0.008f, Glossy(color), 12);
    m.Turned(kUp * 0.0005f, kFaceUp,
             [&] { m.Label(kZero, Vec2(radius * 1.3f), std::to_string(CentsOf(type)), ink); });
    return;
  }
  m.Tile(kZero, {0.19f, 0.09f}, color.Darker(0.2f));
  m.Turned(kUp * 0.0006f, kFaceUp, [&] {
    m.Label(kZero, {0.17f, 0.07f}, CaptionOf(type), ink, color);
  });
}

}  // namespace

MeshPtr BodyMesh() { return CachedMesh(Body); }

MeshPtr JarMesh() { return CachedMesh(Jar); }

MeshPtr JarFillMesh(int level) {
  // The level is part of the key; without it the levels would share one mesh.
  return CachedMesh(fmt::format("tips {}", level), [level](MeshBuilder& m) { JarFill(m, level); });
}

Color ColorOf(CashItemType type) {
  using enum CashItemType;
  switch (type) {
    case Dollar1:
      return kLime;
    case Dollar5:
      return kSky;
    case Dollar10:
      return kPeach;
    case Dollar20:
      return kLilac;
    case Dollar50:
      return kPink;
    case Cent1:
    case Cent5:
      return kTerracotta.Lighter(0.25f);
    case Cent10:
    case Cent25:
      return kSilver;
    // Leaves the switch for the yellow below, which also gives a result to a value that is no
    // enumerator.
    case Cent50:
      break;
  }
  return kYellow;
}

std::string CaptionOf(CashItemType type) {
  return IsCoin(type) ? fmt::format("{}¢", CentsOf(type)) : fmt::format("${}", CentsOf(type) / 100);
}

float CoinScale(CashItemType type) {
  // The root keeps small coins from shrinking too far: 1 cent gives about 0.81, 25 cents about
  // 0.94 and 50 cents 1. It is meant for coins, and its callers check IsCoin first.
  return Lerp(0.78f, 1.f, std::sqrt(static_cast<float>(CentsOf(type)) / 50));
}

MeshPtr PieceMesh(CashItemType type, float scale) {
  // The scale enters the key with two decimals, so scales that round alike would share a mesh.
  return CachedMesh(fmt::format("{} {:.2f}", EnumName(type), scale),
                    [=](MeshBuilder& m) { m.Scaled(Vec3(scale), [&] { Piece(m, type); }); });
}

}  // namespace dunholt::counter
