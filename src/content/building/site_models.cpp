/*
 * Builds what stands on the plot before the house: overgrown ground, a rope fence, scaffolding
 * with its tools and heaps, a sale board, a storehouse and a pallet. It all goes as geometry into
 * the caller's MeshBuilder, and nothing here keeps state between calls. The At, Turned, Mirrored
 * and Around calls nest, so coordinates inside a lambda are those of the part being placed, not of
 * the plot.
 */
#include "content/building/site_models.h"

#include "content/building/house_shapes.h"
#include "content/building/material_models.h"
#include "content/town/architecture.h"
#include "content/town/street_props.h"
#include "engine/core/random.h"

namespace dunholt::house_art {
namespace {

using namespace palette;
using namespace house_plan;

void Stump(MeshBuilder& m, Vec3 base) {
  m.Lathe(base, {{0.45f, 0}, {0.3f, 0.15f}, {0.28f, 0.5f}}, kWalnut, 7);
  m.Lathe(base, {{0.28f, 0.5f}, {0, 0.5f}}, kPine, 7);
}

// Poles, two boarded levels and a brace, from the origin along +x.
void ScaffoldRun(MeshBuilder& m, int bays) {
  constexpr float kBay = 2.8f, kHeight = 4.6f, kWidth = 0.65f;
  const auto pole = [&m](Vec3 from, Vec3 to, Color color) { m.Tube(from, to, 0.045f, color, 4); };
  const float length = bays * kBay;
  for (int i = 0; i <= bays; ++i) {
    for (const float z : {0.f, kWidth}) pole({i * kBay, 0, z}, {i * kBay, kHeight, z}, kSteel);
    if (i == bays) break;
    // Even bays rise along +x and odd ones fall. With three bays the feet stand at poles 0, 2 and
    // 2 and the heads at 1, 1 and 3, so neighbouring braces meet.
    pole({(i + i % 2) * kBay, 0.2f, kWidth}, {(i + 1 - i % 2) * kBay, 1.9f, kWidth}, kSteel);
  }
  for (const float y : {1.9f, 3.5f}) {
    m.Box({length / 2, y, kWidth / 2}, {length + 0.3f, 0.07f, kWidth - 0.08f}, kPine);
    pole({0, y + 0.9f, kWidth}, {length, y + 0.9f, kWidth}, kOrange);
  }
}

void Ladder(MeshBuilder& m) {
  m.Turned(kZero, {-12, 0, 0}, [&] {
    m.Mirrored([&] { m.Box({0.24f, 2, 0}, {0.06f, 4, 0.06f}, kOak); });
    for (int i = 1; i < 10; ++i)
      m.Tube({-0.24f, i * 0.4f, 0}, {0.24f, i * 0.4f, 0}, 0.03f, kOak, 3);
  });
}

void Mixer(MeshBuilder& m) {
  m.Mirrored([&] {
    m.Tube({0.3f, 0.2f, -0.2f}, {0.4f, 0.2f, -0.2f}, 0.2f, kCharcoal, 8);
    m.Pipe({{0.28f, 0.2f, -0.2f}, {0.4f, 0.85f, 0}, {0.28f, 0, 0.4f}}, 0.03f, kSlate, 4);
  });
  m.Turned({0, 0.6f, -0.2f}, {40, 0, 0}, [&] {
    m.Lathe(kZero, {{0, 0}, {0.36f, 0.08f}, {0.4f, 0.4f}, {0.22f, 0.8f}}, Glossy(kOrange), 9);
    // The profile dips from the rim at 0.8 to 0.7 in the middle, so the mouth looks hollow.
    m.Lathe(kZero, {{0.22f, 0.8f}, {0, 0.7f}}, kCharcoal, 9);
  });
}

// Scaling happens inside the placing, about the model's foot, so the model stands on the given
// point whatever the scale. Sand about 0.7 across becomes about 1.5 at a scale of 2.2.
void Put(MeshBuilder& m, HouseMaterialType material, Vec3 at, float yaw, float scale) {
  m.At(at, yaw, [&] { m.Scaled(Vec3(scale), [&] { m.Append(*MaterialMesh(material)); }); });
}

}  // namespace

void Wilderness(MeshBuilder& m) {
  // The fixed seed gives the same plot each time. The three loops draw from one stream, so another
  // tuft would shift the bushes and rocks after it.
  RandomSource random(7);
  const auto anywhere = [&random] {
    const float x = random.Range(-5.9f, 5.9f);
    return Vec3{x, 0, random.Range(-5.9f, 6.1f)};
  };
  m.Prism(RoundedRectangle(kSite.Size() - 0.4f, 1.5f), 0, 0.012f, Color::Hex(0xA3B35C));
  for (int i = 0; i < 36; ++i) {
    m.At(anywhere(),
         [&] { m.Scaled(Vec3(2.4f), [&] { town::Tuft(m, kZero, i % 3 ? i * 2 : i); }); });
  }
  for (int i = 0; i < 7; ++i) {
    // Sizes run 0.55, 0.8, 1.05 and colours alternate, so a pairing returns only after six.
    town::Bush(m, anywhere(), 0.55f + i % 3 * 0.25f, i % 2 ? kForest : kLime.Darker(0.25f));
  }
  for (int i = 0; i < 5; ++i) town::Rock(m, anywhere(), Vec3(0.45f + i % 3 * 0.22f), kConcrete);
  Stump(m, {-2.5f, 0, 4.4f});
  Stump(m, {3.6f, 0, 1});
  m.Tube({0.4f, 0.25f, 4.8f}, {2.9f, 0.25f, 3.9f}, 0.26f, kWalnut, 7);
}

void SiteFence(MeshBuilder& m) {
  constexpr int kSpans = 5;
  constexpr float kSpan = 2 * kSite.max.x / kSpans, kRope = 0.8f;
  // One side is built and turned four times, which needs a square plot centred on the origin. A
  // side sets the post at its start only, as the next one supplies the other corner.
  m.Around(4, [&] {
    for (int i = 0; i < kSpans; ++i) {
      const Vec3 post{kSite.min.x + i * kSpan, 0, kSite.max.y};
      m.Lathe(post, {{0.07f, 0}, {0.07f, 0.9f}, {0, 0.96f}}, kOak, 4);
      m.Tube(post + kUp * kRope, post + Vec3{kSpan, kRope, 0}, 0.018f, kCream, 3);
      for (int flag = 1; flag <= 4; ++flag) {
        m.At(post + Vec3{flag * kSpan / 5, kRope, 0}, [&] {
          m.Around(2, [&] {
            m.Polygon({{0.14f, 0, 0}, {-0.14f, 0, 0}, {0, -0.28f, 0}}, flag % 2 ? kOrange : kSnow);
          });
        });
      }
    }
  });
}

void Scaffold(MeshBuilder& m) {
  m.Mirrored([&] {
    // At 90 degrees the run goes back along the side of the house, with its braces on the outer
    // side.
    m.At({kOutside.max.x + 0.8f, 0, kOutside.max.y}, 90, [&] { ScaffoldRun(m, 3); });
    m.At({kPorch.max.x + 0.7f, 0, kOutside.max.y + 0.8f}, [&] { ScaffoldRun(m, 1); });
  });
  m.At({4.4f, 0, 5.3f}, [&] { Ladder(m); });
  m.At({-3.1f, 0, 5.8f}, 25, [&] { Mixer(m); });
  Put(m, HouseMaterialType::Sand, {-5.2f, 0, 5.7f}, 0, 2.2f);
  Put(m, HouseMaterialType::Brick, {3, 0, 5.9f}, 15, 1.6f);
  Put(m, HouseMaterialType::Wood, {5.7f, 0, 5.7f}, -20, 1.7f);
}

void SaleBoard(MeshBuilder& m) {
  m.Mirrored([&] { m.Box({0.72f, 1.05f, -0.06f}, {0.12f, 2.1f, 0.12f}, kWalnut); });
  m.Box({0, kSaleBoardFace.y, 0}, {kSaleBoardSize.x, 1.2f, 0.08f}, kOak, 0.025f);
  m.Panel({0, kSaleBoardFace.y, 0.045f}, {kSaleBoardSize.x - 0.16f, 1.04f},
          Unlit(kCream.Darker(0.06f)));
  m.Mirrored([&] { m.Beam({0, 2.42f, 0}, {1, 2.08f, 0}, {0.34f, 0.07f}, kRoofTiles); });
  m.Extrude({{-0.85f, 2.1f}, {0.85f, 2.1f}, {0, 2.4f}}, -0.04f, 0.04f, kOak);
}

void Storehouse(MeshBuilder& m) {
  constexpr float kHalf = kStorehouseSize.x / 2, kFront = kStorehouseSize.z / 2, kTop = 2.6f;
  constexpr Color kBoards = Color::Hex(0xD98A4E);
  // The closed part ends at z = 0.5, and the last metre up to 1.5 is the open stall.
  m.Block({-kHalf, 0, -kFront}, {kHalf, kTop, 0.5f}, kBoards);
  m.Panel({0, 1.6f, 0.51f}, {2 * kHalf, 2}, kWalnut);
  m.Mirrored([&] {
    m.Block({kHalf - 0.14f, 0, 0.5f}, {kHalf, kTop, kFront - 0.1f}, kBoards);
    for (const float z : {-kFront + 0.06f, kFront - 0.08f}) {
      m.Box({kHalf - 0.06f, kTop / 2, z}, {0.18f, kTop, 0.18f}, kCream);
    }
    m.At({kHalf + 0.005f, 0, 0}, 90, [&] {
      for (int i = 1; i < 8; ++i) m.Panel({0, i * 0.33f, 0}, {2.8f, 0.03f}, kBoards.Darker(0.2f));
    });
  });
  town::GableRoof(m, {0, kTop, 0}, {kStorehouseSize.x, kStorehouseSize.z}, 1.3f, kSlate, kBoards);
  town::Awning(m, {0, kTop - 0.05f, kFront}, kStorehouseSize.x, 0.6f, kGold);

  m.Block({-kHalf + 0.1f, 0, kFront - 0.5f}, {kHalf - 0.1f, 0.85f, kFront - 0.06f}, kBoards);
  m.Box({0, 0.89f, kFront - 0.25f}, {2 * kHalf - 0.3f, 0.08f, 0.62f}, kPine);
  m.Box({0, 1.55f, 0.68f}, {2 * kHalf - 0.3f, 0.06f, 0.34f}, kPine);
  using enum HouseMaterialType;
  float x = -1;
  for (const auto& [counter, shelf] :
       {std::pair{Brick, Water_Pipe}, {Paint, Electric_Lights}, {Wood, Cement}}) {
    // The heights are the tops of the boards: 0.89 + 0.04 for the counter, 1.55 + 0.03 for the
    // shelf.
    Put(m, counter, {x, 0.93f, kFront - 0.25f}, 0, 0.75f);
    Put(m, shelf, {x, 1.58f, 0.7f}, 0, 0.7f);
    x += 1;
  }
  m.ShadeFoot();
}

void Pallet(MeshBuilder& m) {
  for (int i = -1; i <= 1; ++i) m.Box({i * 0.42f, 0.06f, 0}, {0.12f, 0.12f, 1}, kOak);
  // The boards end at 0.14 + 0.02, which has to stay equal to kPalletHeight.
  for (int i = 0; i < 4; ++i) m.Box({0, 0.14f, (i - 1.5f) * 0.27f}, {1, 0.04f, 0.2f}, kPine);
}

}  // namespace dunholt::house_art
