// The ground of the town and what stands along its one street.
#include "content/art/palette.h"
#include "content/town/scenery.h"
#include "content/town/street_props.h"
#include "content/town/town.h"
#include "engine/core/random.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

constexpr Color kPavement = Color::Hex(0xE3D9C6);
constexpr Color kPromenade = Color::Hex(0xE9C9A0);
constexpr Color kRoadPaint = Color::Hex(0xF4F0E4);
// Flat surfaces are kept apart by height, not by the order of drawing: distant grass at -0.04, the
// road at -0.03, the car park at -0.02, joints at -0.012, slabs at 0 and paint a few millimetres
// above what it lies on. Give a new surface a level that nothing it overlaps already has.
constexpr float kRoadLevel = -0.03f;
constexpr float kKerbWidth = 0.22f;
constexpr float kPathFar = 15;  // where the paving ends before the house plot

// The y of a Rect is the z of the scene. The separate y argument is the height.
void Ground(MeshBuilder& m, const Rect& area, float y, Paint paint) {
  m.Tile(Middle(area, y), area.Size(), paint);
}

// Slabs in staggered rows, each its own shade, over darker joints.
void Paving(MeshBuilder& m, const Rect& area, Vec2 slab, Color color) {
  // Taken off every side of a slab, so the gap between two neighbours is 0.03 wide.
  constexpr float kJoint = 0.015f;
  // A fixed seed, so the slabs get the same shades each time the town is built.
  RandomSource random(3);
  Ground(m, area, -0.012f, color.Darker(0.13f));
  // The number of rows is rounded and their depth adjusted to fit, so no row is cut. An area 10
  // deep with slabs of 1.1 gets 9 rows of about 1.11. A very shallow area still gets one row.
  const int rows = std::max(1, RoundToInt(area.Size().y / slab.y));
  const float depth = area.Size().y / rows;
  for (int row = 0; row < rows; ++row) {
    const float z = area.min.y + row * depth;
    // Odd rows start half a slab before the edge. With slabs of 1.5 the first one there would
    // begin 0.75 outside and is cut to the 0.75 that lies within; the last one of a row is cut in
    // the same way.
    for (float x = area.min.x - row % 2 * slab.x / 2; x < area.max.x; x += slab.x) {
      const Rect piece{{std::max(x, area.min.x), z}, {std::min(x + slab.x, area.max.x), z + depth}};
      Ground(m, Grown(piece, -kJoint), 0, color.Darker(random.Range(0.f, 0.055f)));
    }
  }
}

// The lines lie inside the area, so its outer size stays the same. They overlap at the corners,
// which does not show because colour and height are equal.
void PaintedFrame(MeshBuilder& m, const Rect& area, float y, Color color) {
  constexpr float kLine = 0.09f;
  Ground(m, {area.min, {area.max.x, area.min.y + kLine}}, y, color);
  Ground(m, {{area.min.x, area.max.y - kLine}, area.max}, y, color);
  Ground(m, {area.min, {area.min.x + kLine, area.max.y}}, y, color);
  Ground(m, {{area.max.x - kLine, area.min.y}, area.max}, y, color);
}

void Land(MeshBuilder& m) {
  Ground(m, {Vec2(-kHorizon), {kHorizon, kWallThickness}}, -0.04f, kGrass);
  // The stretches beyond the two ends of the town. A negative start marks the western one, where
  // the paving ends at kPathFar; in the east it goes on to the quay.
  for (const auto& [from, to] : {std::pair{-kHorizon, kTown.min.x}, {kTown.max.x, kHorizon}}) {
    Ground(m, {{from, kWallThickness}, {to, kRoadNear}}, 0, kPavement.Darker(0.04f));
    Ground(m, {{from, kRoadFar}, {to, from < 0 ? kPathFar : kQuay}}, 0, kPromenade.Darker(0.04f));
  }
  // Slightly below zero, so that the mown stripes and any paving that meets it at 0 lie on top.
  Ground(m, {{-kHorizon, kPathFar}, {kHeadlandEast, kTown.max.y + 1}}, -0.004f, kGrass);
  // The plot is mown in stripes.
  for (float x = kHousePlot.min.x; x < kHousePlot.max.x; x += 2.8f) {
    Ground(m, {{x, kHousePlot.min.y}, {x + 1.4f, kHousePlot.max.y}}, 0, kGrass.Lighter(0.09f));
  }
}

void Road(MeshBuilder& m) {
  constexpr float kPaintLevel = kRoadLevel + 0.012f, kCrossing = 5;
  Ground(m, {{-kHorizon, kRoadNear}, {kHorizon, kRoadFar}}, kRoadLevel, kAsphalt);
  for (float x = -76; x < 76; x += 4) {
    // Leaves out the dashes that would run into the zebra crossing, which covers x from 3.5 to
    // 6.5. Those at 4 and 8 are dropped, while the ones at 0 and 12 end and begin well clear of
    // it.
    if (std::abs(x - kCrossing) > 3.5f)
      m.Tile({x, kPaintLevel, kRoadMiddle}, {2, 0.16f}, kRoadPaint);
  }
  // Each bar is 0.52 deep in a step of 0.96, which leaves 0.44 of asphalt between them.
  for (float z = kRoadNear + 0.8f; z < kRoadFar - 0.5f; z += 0.96f) {
    m.Tile({kCrossing, kPaintLevel, z}, {3, 0.52f}, kRoadPaint);
  }
  // A kerb is centred on the edge of the road and rises from the road's level to 0.03, a little
  // above the slabs, so it hides the step between the two.
  const auto kerb = [&m](float from, float to, float z) {
    m.Block({from, kRoadLevel, z - kKerbWidth / 2}, {to, 0.03f, z + kKerbWidth / 2},
            kSnow.Darker(0.1f));
  };
  kerb(-kHorizon, kHorizon, kRoadNear);
  // On the far side the kerb has a gap as wide as the car park, where cars drive in.
  kerb(-kHorizon, kParking.min.x, kRoadFar);
  kerb(kParking.max.x, kHorizon, kRoadFar);
  for (const float x : {-3.f, 15.f}) {
    // Discs face along z, so they are tipped by -90 degrees to lie face up. The offset of 0.004
    // along their own z then lifts the inner disc above the outer one.
    m.Turned({x, kPaintLevel, kRoadMiddle + 1.5f}, {-90, 0, 0}, [&] {
      m.Disc(kZero, 0.42f, kAsphalt.Darker(0.2f), 12);
      m.Disc({0, 0, 0.004f}, 0.34f, kAsphalt.Lighter(0.08f), 12);
    });
  }
}

void Pavement(MeshBuilder& m) {
  Paving(m, {{kTown.min.x, kWallThickness}, {kTown.max.x, kRoadNear}}, {1.5f, 1.24f}, kPavement);
  // The two alleys.
  Paving(m, {{kGarden.max.x, kGarden.min.y}, {kWarehouse.min.x - kWallThickness, kWallThickness}},
         {1.3f, 1.3f}, kStone);
  Paving(m, {{kSalesFloor.max.x + kWallThickness, -10}, {25, kWallThickness}}, {1.3f, 1.3f},
         kStone);
  PaintedFrame(m, kDeliveryBay, 0.004f, kGold);
  for (const Vec3 point : kDeliveryPoints) {
    // Turned by 45 degrees, so the square tile marks each point as a diamond.
    m.At(point + kUp * 0.004f, 45, [&] { m.Tile(kZero, {0.3f, 0.3f}, kGold); });
  }
}

// Paving fills only whole rectangles, so the promenade is laid in four pieces that leave the car
// park free.
void Promenade(MeshBuilder& m) {
  constexpr Vec2 kSlab{2, 1.1f};
  Paving(m, {{kHeadlandEast, kRoadFar}, {kParking.min.x, kQuay}}, kSlab, kPromenade);
  Paving(m, {{kTown.min.x, kRoadFar}, {kHeadlandEast, kPathFar}}, kSlab, kPromenade);
  Paving(m, {{kParking.min.x, kParking.max.y}, {kParking.max.x, kQuay}}, kSlab, kPromenade);
  Paving(m, {{kParking.max.x, kRoadFar}, {kTown.max.x, kQuay}}, kSlab, kPromenade);
  // Extends 0.15 under the slabs around it. Their joints lie at -0.012, above this -0.02, so the
  // overlap is hidden and no seam opens along the edge.
  Ground(m, Grown(kParking, 0.15f), -0.02f, kAsphalt.Lighter(0.12f));
  for (float x = kParking.min.x + 0.1f; x < kParking.max.x; x += 2.96f) {
    Ground(m, {{x - 0.06f, kRoadFar + 0.6f}, {x + 0.06f, kParking.max.y}}, 0, kRoadPaint);
  }
  m.At({kParking.min.x - 0.5f, 0, kRoadFar + 0.6f}, [&] {
    m.Lathe(kZero, {{0.04f, 0}, {0.04f, 2.3f}}, kSteel, 5);
    m.Box({0, 2.55f, 0}, {0.66f, 0.66f, 0.05f}, kSnow);
    m.Around(2, [&] { m.Label({0, 2.55f, 0.03f}, {0.58f, 0.58f}, "P", kSnow, kBlue); });
  });
}

// Road works and hedges show where the town ends.
void AddEnds(SceneObject& street) {
  for (const float x : {kTown.min.x, kTown.max.x}) {
    const float inwards = x < 0 ? kToEast : kToWest;
    AddRoadBarrier(street, {{x, 0, kRoadMiddle - 1.55f}, inwards});
    AddRoadBarrier(street, {{x, 0, kRoadMiddle + 1.55f}, inwards});
    AddScenery(street, x < 0 ? "WestHedge" : "EastHedge", [x](MeshBuilder& m) {
      // Moves the hedge 0.3 outwards at either end, because the offset takes the sign of x: an end
      // at -30 would give -30.3, one at 30 would give 30.3.
      const float line = x + std::copysign(0.3f, x);
      // Two hedges with a gap for the road between them, which the barriers above fill. The
      // western one runs to the edge of the town, the eastern one stops just before the quay.
      Hedge(m, {line, 0, 0.3f}, {line, 0, kRoadNear - 0.3f}, 1.2f);
      Hedge(m, {line, 0, kRoadFar + 0.3f}, {line, 0, x < 0 ? kTown.max.y : kQuay - 0.3f}, 1.2f);
    });
  }
}

// Lamps, the hydrant, the van and the yellow car are placed from the edges of the road or quay and
// move with them. Trees, planters, the post box and the cars in the car park have fixed
// coordinates and must be moved by hand if the plan changes.
void AddFurniture(SceneObject& street) {
  for (const float x : {-26.f, -9.6f, 2.9f, 16.f, 28.f})
    AddStreetLamp(street, {x, kRoadNear - 0.5f});
  for (const float x : {-19.f, -4.f, 7.6f}) AddStreetLamp(street, {x, kRoadFar + 0.5f});
  AddStreetLamp(street, {23.5f, kQuay - 0.5f});
  AddStreetTree(street, {-17.5f, 4.3f}, TreeKind::Lime);
  AddStreetTree(street, {12.6f, 4.3f}, TreeKind::Green);
  AddStreetTree(street, {20.5f, 4.3f}, TreeKind::Lime);
  AddStreetTree(street, {-8.8f, 15.4f}, TreeKind::Blossom);
  AddStreetTree(street, {13.8f, 16.2f}, TreeKind::Green);
  for (const Spot& bench : kBenches) AddBench(street, bench);
  AddPlanter(street, {{-3.8f, 0, 16.9f}, kToBack});
  AddPlanter(street, {{11.6f, 0, 0.62f}, kToStreet});
  AddPlanter(street, {{16.4f, 0, 0.62f}, kToStreet});
  AddPlanter(street, {{21.0f, 0, 0.62f}, kToStreet});
  // Beside the shop, but out of the first view from the street, which it would only clip.
  AddHydrant(street, {3.5f, kRoadNear - 0.45f});
  AddPostBox(street, {{26.3f, 0, 4.5f}, kToBack});

  AddDeliveryVan(street, {{-10.6f, 0, kRoadNear + 1.3f}, kToWest});
  AddCar(street, {{17.5f, 0, kRoadNear + 1.15f}, kToWest}, kYellow);
  AddCar(street, {{17.6f, 0, 14.6f}, kToStreet}, kRed);
  AddCar(street, {{23.5f, 0, 14.5f}, kToBack}, kSky);
  AddCar(street, {{26.4f, 0, 14.7f}, kToStreet}, kMint);
}

}  // namespace

void AddStreet(SceneObject& street) {
  AddScenery(street, "Land", Land);
  AddScenery(street, "Road", Road);
  AddScenery(street, "Pavement", Pavement);
  AddScenery(street, "Promenade", Promenade);
  AddEnds(street);
  AddFurniture(street);
}

}  // namespace dunholt::town
