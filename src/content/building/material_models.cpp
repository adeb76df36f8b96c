/*
 * Builds a small model for each building material and draws the material's icon from that same
 * model, so the two match. A function per material fills a MeshBuilder, and kModels lists these
 * functions by the number of their type. MaterialMesh looks a type up there and returns its mesh
 * through CachedMesh. Icons start from a name instead: MaterialPicture parses it to a type and
 * gives back a painter that renders the mesh at the size asked for. A new material needs its
 * function at the matching place in the table.
 */
#include "content/building/material_models.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace dunholt {
namespace {

using namespace palette;

void Stones(MeshBuilder& m) {
  m.faceted = true;
  // The lower stones reach 0.02 to 0.03 below the ground, so that they seem to lie on it and not
  // to balance on a point.
  m.Ellipsoid({-0.16f, 0.13f, 0.08f}, {0.22f, 0.16f, 0.2f}, kSteel, 6);
  m.Ellipsoid({0.19f, 0.12f, 0.06f}, {0.2f, 0.14f, 0.2f}, kConcrete, 5);
  m.Ellipsoid({0.02f, 0.32f, -0.02f}, {0.22f, 0.17f, 0.19f}, kSilver, 6);
}

void Girders(MeshBuilder& m) {
  // A girder is 0.22 high, so the third one, raised by 0.22, rests on the flanges of the other
  // two.
  for (const Vec2 at : {Vec2{-0.13f, 0}, {0.13f, 0}, {0, 0.22f}}) {
    m.At({at, 0}, [&] {
      m.Box({0, 0.11f, 0}, {0.04f, 0.16f, 0.7f}, kSlate);
      for (const float y : {0.02f, 0.2f}) m.Box({0, y, 0}, {0.21f, 0.04f, 0.7f}, Glossy(kSteel));
    });
  }
}

void CementSack(MeshBuilder& m) {
  m.Box({0, 0.28f, 0}, {0.46f, 0.56f, 0.26f}, kConcrete.Lighter(0.3f), 0.07f);
  m.Box({0, 0.58f, 0}, {0.44f, 0.07f, 0.05f}, kConcrete);
  m.Box({0, 0.28f, 0}, {0.47f, 0.24f, 0.27f}, kNavy, 0.03f);
  // The label stands 0.003 in front of the band, whose face is at 0.135.
  m.Label({0, 0.28f, 0.138f}, {0.34f, 0.17f}, "25 kg", kSnow, kNavy);
}

void SandHeap(MeshBuilder& m) {
  m.faceted = true;
  // The profile is in pairs of radius and height, from the foot to a closed tip at radius 0.
  m.Lathe(kZero, {{0.4f, 0}, {0.27f, 0.14f}, {0.1f, 0.33f}, {0, 0.37f}}, kYellow.Lighter(0.25f), 9);
  m.Turned({0.12f, 0.2f, 0.12f}, {0, 0, -22}, [&] {
    m.Box({0, 0.05f, 0}, {0.15f, 0.18f, 0.02f}, Glossy(kSteel));
    m.Tube({0, 0.1f, 0}, {0, 0.42f, 0}, 0.018f, kWalnut);
    m.Box({0, 0.43f, 0}, {0.13f, 0.04f, 0.04f}, kRed);
  });
}

void Bricks(MeshBuilder& m) {
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 3 - row; ++i) {
      // Each row has one brick fewer and is centred again: row 1 lies at -0.125 and 0.125, over
      // the joints of the row below.
      m.Box({(i - (2 - row) / 2.f) * 0.25f, 0.075f + row * 0.155f, 0}, {0.235f, 0.145f, 0.4f},
            (i + row) % 2 ? kTerracotta : kBrick, 0.015f);
    }
  }
}

void RoofTiles(MeshBuilder& m) {
  m.Turned({0, 0.25f, 0}, {42, 0, 0}, [&] {
    for (int i = 0; i < 6; ++i) {
      // i / 3 is a whole-number row: tile 4 is in the middle of row 1, 0.04 higher and 0.28
      // further back. Tiles are 0.32 long, so the rows overlap by 0.04.
      const Vec3 at{(i % 3 - 1) * 0.21f, i / 3 * 0.04f, 0.15f - i / 3 * 0.28f};
      m.Tube(at - kForward * 0.16f, at + kForward * 0.16f + kUp * 0.03f, 0.1f,
             kRed.Lighter(i % 2 * 0.15f).Darker(0.08f), 8);
    }
  });
}

void Logs(MeshBuilder& m) {
  // The third log is about two radii from each of the others, so it rests in the groove between
  // them.
  for (const Vec2 at : {Vec2{-0.14f, 0.13f}, {0.14f, 0.13f}, {0, 0.36f}}) {
    m.Tube({at, -0.32f}, {at, 0.32f}, 0.135f, kWalnut, 9);
    m.Disc({at, 0.325f}, 0.11f, kPine, 9);
    m.Disc({at, 0.33f}, 0.05f, kOak, 7);
  }
}

void Panes(MeshBuilder& m) {
  for (int i = 0; i < 2; ++i) {
    m.Turned({i * 0.1f - 0.05f, 0.04f, i * 0.12f - 0.05f}, {-10, 0, 0}, [&] {
      m.Box({0, 0.29f, 0}, {0.5f, 0.58f, 0.03f}, Glossy(kSky.Lighter(i * 0.3f)));
      // The glints are unlit, to stay bright at any hour, and lie 0.002 in front of the glass.
      m.Beam({-0.15f, 0.25f, 0.017f}, {0.1f, 0.5f, 0.017f}, {0.004f, 0.06f}, Unlit(kSnow));
      m.Beam({-0.1f, 0.16f, 0.017f}, {0.15f, 0.41f, 0.017f}, {0.004f, 0.025f}, Unlit(kSnow));
    });
  }
  m.Mirrored([&] { m.Box({0.2f, 0.03f, 0}, {0.07f, 0.06f, 0.34f}, kOak); });
}

void Screws(MeshBuilder& m) {
  for (const float side : {-1.f, 1.f}) {
    const Paint metal = Glossy(side < 0 ? kSteel : kGold);
    m.Turned({side * 0.08f, 0, side * 0.06f}, {15, 0, side * -16}, [&] {
      for (int i = 0; i < 5; ++i) {
        // The lowest cone starts from radius 0 and makes the point. The others widen from 0.04 to
        // 0.075, and their steps look like a thread. Five of them end at 0.4, where the head
        // begins.
        m.Cone({0, i * 0.08f, 0}, i ? 0.04f : 0, 0.075f, 0.08f, metal, 8);
      }
      m.Lathe({0, 0.4f, 0},
              {{0.05f, 0}, {0.05f, 0.08f}, {0.14f, 0.12f}, {0.14f, 0.16f}, {0, 0.17f}}, metal);
      m.Box({0, 0.57f, 0}, {0.2f, 0.012f, 0.035f}, kCharcoal);
    });
  }
}

void WaterPipe(MeshBuilder& m) {
  m.Pipe({{-0.22f, 0, 0}, {-0.22f, 0.25f, 0}, {-0.12f, 0.36f, 0}, {0.32f, 0.36f, 0}}, 0.08f,
         Glossy(kBlue), 8);
  m.Cylinder({-0.22f, 0, 0}, 0.12f, 0.07f, kSilver);
  m.Tube({0.28f, 0.36f, 0}, {0.35f, 0.36f, 0}, 0.12f, kSilver, 10);
  // The stem starts inside the pipe, whose top is at 0.44, and ends just under the wheel.
  m.Cylinder({0.08f, 0.4f, 0}, 0.03f, 0.14f, kSilver, 6);
  m.Torus({0.08f, 0.55f, 0}, 0.11f, 0.03f, kRed, 10);
}

void Bulb(MeshBuilder& m) {
  m.Lathe(kZero, {{0, 0}, {0.09f, 0.04f}, {0.1f, 0.2f}}, Glossy(kSteel));
  // The glass begins at the radius and height where the metal cap ends, leaving no gap. Only the
  // glass is lit at night.
  m.Lathe(kZero,
          {{0.1f, 0.2f}, {0.14f, 0.3f}, {0.23f, 0.44f}, {0.21f, 0.58f}, {0.11f, 0.67f}, {0, 0.69f}},
          LitAtNight(Glossy(kYellow), kLampLight), 12);
  for (const float y : {0.09f, 0.16f}) m.Torus({0, y, 0}, 0.1f, 0.014f, kSlate, 10);
}

void PaintTin(MeshBuilder& m) {
  m.Cylinder(kZero, 0.24f, 0.42f, Glossy(kSilver), 12);
  // Band and label are each 0.005 wider than what they cover, so that neither sinks into it.
  m.Cylinder({0, 0.08f, 0}, 0.245f, 0.24f, kPurple, 12);
  m.Cylinder({0, 0.42f, 0}, 0.21f, 0.01f, Glossy(kLilac), 12);
  m.RoundLabel({0, 0.2f, 0}, 0.25f, {0.2f, 0.2f}, "🎨", kWhite, kPurple);
  m.Turned({0.04f, 0.4f, 0}, {0, 0, -24}, [&] {
    m.Box({0, 0.06f, 0}, {0.16f, 0.14f, 0.05f}, kCocoa);
    m.Box({0, 0.14f, 0}, {0.17f, 0.04f, 0.06f}, kSilver);
    m.Box({0, 0.26f, 0}, {0.05f, 0.22f, 0.04f}, kOrange);
  });
}

void FeltRoll(MeshBuilder& m) {
  m.Box({0, 0.01f, 0.16f}, {0.62f, 0.02f, 0.42f}, kSlate);
  m.Tube({-0.31f, 0.19f, -0.05f}, {0.31f, 0.19f, -0.05f}, 0.18f, kCharcoal, 12);
  // The core is longer than the roll by 0.02 at each end, so it shows there.
  m.Tube({-0.33f, 0.19f, -0.05f}, {0.33f, 0.19f, -0.05f}, 0.06f, kCardboard, 8);
  m.Tube({-0.11f, 0.19f, -0.05f}, {0.11f, 0.19f, -0.05f}, 0.186f, kSnow, 12);
  m.Lathe({0, 0.38f, -0.05f}, {{0, 0}, {0.09f, 0.04f}, {0.1f, 0.12f}, {0, 0.3f}}, Glossy(kWater),
          8);
}

void Steps(MeshBuilder& m) {
  for (int step = 0; step < 3; ++step) {
    const float top = (step + 1) * 0.16f, z = 0.2f - step * 0.2f;
    // Each step is a block down to the ground: the last is 0.48 high and furthest back.
    m.Box({0, top / 2, z}, {0.54f, top, 0.2f}, kCream);
    for (int i = 0; i < 3; ++i) {
      m.Box({(i - 1) * 0.19f, top + 0.015f, z + 0.01f}, {0.18f, 0.04f, 0.22f},
            (i + step) % 2 ? kBrand : kBrandLight);
    }
  }
}

void SwitchAndSocket(MeshBuilder& m) {
  m.Box({0, 0.22f, 0}, {0.7f, 0.44f, 0.08f}, kSlate, 0.03f);
  m.Box({0, 0.22f, 0.02f}, {0.64f, 0.38f, 0.08f}, kSnow, 0.03f);
  m.Turned({0.16f, 0.22f, 0.06f}, {14, 0, 0}, [&] { m.Box(kZero, {0.14f, 0.22f, 0.06f}, kRed); });
  // The plate's face is at 0.06; the socket and then its holes lie 0.003 further out each time.
  m.Disc({-0.13f, 0.22f, 0.063f}, 0.13f, kSilver, 12);
  for (const float x : {-0.18f, -0.08f}) m.Disc({x, 0.22f, 0.066f}, 0.027f, kInk, 8);
}

// In the order of HouseMaterialType.
constexpr void (*kModels[])(MeshBuilder&) = {
    Stones, Girders,   CementSack, SandHeap, Bricks,   RoofTiles, Logs,           Panes,
    Screws, WaterPipe, Bulb,       PaintTin, FeltRoll, Steps,     SwitchAndSocket};

SpritePainter MaterialPicture(std::string_view name) {
  const auto type = ParseEnum<HouseMaterialType>(name).value_or(HouseMaterialType::None);
  // An unknown name is treated as None and gets an empty painter, so neither reaches the table in
  // MaterialMesh.
  if (type == HouseMaterialType::None) return {};
  return
      [type](int pixels) { return Renderer::RenderIcon(MaterialMesh(type), {.pixels = pixels}); };
}

const SpriteFolder kPictures("Material Icon/", MaterialPicture);

}  // namespace

// The type is used directly as an index, so it must be one that has an entry in kModels.
MeshPtr MaterialMesh(HouseMaterialType type) { return CachedMesh(kModels[static_cast<int>(type)]); }

}  // namespace dunholt
