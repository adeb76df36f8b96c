// The house from the bare earth to the roof.
#include <cmath>

#include "content/building/house_shapes.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "engine/core/random.h"

namespace dunholt::house_art {
namespace {

using namespace palette;
using namespace house_plan;
using enum Entrance;

constexpr Color kEarth = Color::Hex(0xB9966B);
constexpr float kEaves = 0.5f;
constexpr int kTileCourses = 7;
// It lies at x = 0 and midway between front and back, and kHalfLength is taken from the right edge
// alone. The roof therefore fits only a plan that is symmetrical about x = 0, though z needs no
// such symmetry.
constexpr Vec3 kRoofBase{0, kWallTop, (kOutside.min.y + kOutside.max.y) / 2};
constexpr float kHalfSpan = (kOutside.max.y - kOutside.min.y) / 2;
constexpr float kHalfLength = kOutside.max.x;

void PegsAndString(MeshBuilder& m) {
  const Rect line = town::Grown(kOutside, -0.3f);
  // The corners go round the plot in order, so each string runs along one side and (i + 1) % 4
  // brings the last back to the first.
  const Vec2 corners[] = {line.min, {line.max.x, line.min.y}, line.max, {line.min.x, line.max.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 peg{corners[i].x, 0, corners[i].y};
    const Vec3 next{corners[(i + 1) % 4].x, 0, corners[(i + 1) % 4].y};
    m.Box(peg + kUp * 0.25f, {0.08f, 0.5f, 0.08f}, kPine);
    m.Box(peg + kUp * 0.53f, {0.09f, 0.1f, 0.09f}, kRed);
    m.Beam(peg + kUp * 0.12f, next + kUp * 0.12f, {0.03f, 0.03f}, kSnow);
  }
}

void Earth(MeshBuilder& m) {
  m.At({0, 0, -0.5f}, [&] { m.Prism(RoundedRectangle({12.6f, 12}, 1.4f, 3), 0, 0.012f, kEarth); });
}

// The footing stands a little proud of the wall that it carries.
void Footing(MeshBuilder& m, const Wall& wall) {
  constexpr float kBlockLength = 0.8f;
  const float length = wall.length + 0.16f;
  // The blocks are stretched to fill the wall exactly: a length of 8.2 gives 10 blocks of 0.82.
  const int count = RoundToInt(length / kBlockLength);
  Slab(m, {{-length / 2, 0}, {length / 2, kFloor - 0.01f}}, kOuterWall + 0.16f, kStone);
  // Every second block is drawn, as a darker panel 0.005 in front of the slab; the plain stone
  // between them passes for the others.
  for (int i = 0; i < count; i += 2) {
    m.Panel({((i + 0.5f) / count - 0.5f) * length, kFloor / 2, kOuterWall / 2 + 0.085f},
            {length / count, kFloor - 0.03f}, kStone.Darker(0.13f));
  }
}

void Studs(MeshBuilder& m, const Wall& wall) {
  constexpr float kTimber = 0.1f;
  const float half = wall.length / 2 - 0.1f, top = (wall.IsOuter() ? kWallTop : kCeiling) - 0.03f;
  Slab(m, {{-half, top - kTimber}, {half, top}}, kTimber, kOak);
  for (const Rect& piece : wall.Around(wall.Openings())) {
    const float from = piece.min.x + 0.12f, to = piece.max.x - 0.12f;
    // A piece that is not full height lies over or under an opening. It gets one rail along the
    // edge next to the hole, and no studs. The rail runs 0.08 past each end, to meet the studs of
    // its neighbours, which begin 0.07 in.
    if (piece.min.y > 0 || piece.max.y < top) {
      const float y = piece.min.y > 0 ? piece.min.y + 0.08f : piece.max.y - 0.08f;
      m.Box({piece.Center().x, y, 0}, {piece.Size().x + 0.16f, kTimber, kTimber - 0.01f}, kOak);
      continue;
    }
    // A run of 2.76 gives 3 bays and so 4 studs. At least one bay is kept, since a narrow piece
    // would round to 0 and the Lerp below divides by the count.
    const int bays = std::max(1, RoundToInt((to - from) / 0.9f));
    for (int i = 0; i <= bays; ++i) {
      m.Box({Lerp(from, to, 1.f * i / bays), (top - kTimber) / 2, 0},
            {kTimber, top - kTimber, kTimber}, kPine);
    }
    if (!wall.IsOuter()) continue;
    m.Beam({from, kFloor, 0}, {Lerp(from, to, 1.f / bays), top - kTimber, 0}, {0.06f, 0.08f}, kOak);
  }
}

// Mortar lines and a few odd bricks on the +z side.
void BrickFace(MeshBuilder& m, const Rect& face, float z, RandomSource& random) {
  constexpr Vec2 kOneBrick{0.5f, 0.25f};
  for (int row = 0; row * kOneBrick.y < face.max.y; ++row) {
    const float y = row * kOneBrick.y;
    Patch(m, face, {{face.min.x, y}, {face.max.x, y + 0.025f}}, z, kSand);
    // Odd rows start a quarter of a metre further on, half a brick, which makes the bond. Counting
    // from the wall's middle, not the piece's edge, keeps the courses in line across openings, and
    // Patch trims what overhangs. Starting at -6 covers a wall up to 12 long.
    for (float x = -6 + row % 2 * kOneBrick.x / 2; x < face.max.x; x += kOneBrick.x) {
      if (random.Value() > 0.22f) continue;
      const Color shade = random.Value() < 0.5f ? kBrick.Darker(0.16f) : kTerracotta;
      Patch(m, face, {{x, y + 0.025f}, Vec2{x, y} + kOneBrick}, z, shade);
    }
  }
}

void Bricks(MeshBuilder& m, const Wall& wall) {
  // Seeding with the wall's yaw gives a wall the same odd bricks each time its mesh is made.
  RandomSource random(RoundToInt(wall.spot.yaw));
  for (const Rect& piece : wall.Around(wall.Openings())) {
    // The layers are stepped to keep their faces apart: this front lies 0.02 inside the wall's
    // thickness, the brick pattern 0.012 and the lintels 0.006.
    Slab(m, piece, wall.thickness - 0.04f, wall.IsOuter() ? kBrick : kConcrete.Lighter(0.3f));
    if (wall.IsOuter()) BrickFace(m, piece, wall.thickness / 2 - 0.012f, random);
  }
  if (!wall.IsOuter()) return;
  for (const Rect& hole : wall.Openings()) {
    m.Panel({hole.Center().x, hole.max.y + 0.11f, wall.thickness / 2 - 0.006f},
            {hole.Size().x + 0.3f, 0.22f}, kStone);
  }
}

void AddWalls(SceneObject& stage) {
  for (const Wall& wall : Walls()) {
    SceneObject& space = plan::AddAt(stage, "HouseWall", wall.spot);
    const float half = wall.thickness / 2;
    // Gaps are left for the doorways alone, so a window stays solid although the brick mesh has a
    // hole there.
    for (const Rect& piece : wall.Around(wall.doorways)) {
      town::AddWall(space, {{piece.min.x, -half}, {piece.max.x, half}}, piece.min.y, piece.max.y);
    }
  }
}

void Truss(MeshBuilder& m) {
  constexpr Vec2 kTimber{0.1f, 0.14f};
  const Vec3 apex{0, kRoofRise - 0.14f, 0};
  m.Box({0, 0.07f, 0}, {0.1f, 0.14f, 2 * kHalfSpan - 0.7f}, kOak);
  m.Box(apex / 2.f, {0.09f, apex.y, 0.1f}, kOak);
  m.Around(2, [&] {
    // Foot and apex are both 0.14 below the line from wall top to ridge, so the rafter runs
    // parallel to the roof and under it.
    const Vec3 foot{0, -0.14f, kHalfSpan};
    m.Beam(apex, foot, kTimber, kPine);
    m.Beam({0, 0.1f, 0}, (apex + foot) / 2.f, {0.07f, 0.09f}, kOak);
  });
}

// A point of the front slope, from 0 at the eaves to 1 at the ridge, relative to the roof's base.
Vec3 OnSlope(float share) {
  // The slope is carried on past the wall by kEaves at the same pitch, so it ends below the wall
  // top. With a rise of 2 over a half-span of 4, eaves of 0.5 would drop by 0.25.
  const Vec3 eaves{0, -kRoofRise * kEaves / kHalfSpan, kHalfSpan + kEaves};
  return eaves + (Vec3{0, kRoofRise, 0} - eaves) * share + kUp * 0.08f;
}

void TileCourse(MeshBuilder& m, int course) {
  constexpr int kTiles = 18;
  const float length = 2 * (kHalfLength + kEaves);
  // The foot of a course is raised 0.07 more than its head, so it steps over the head of the
  // course below.
  const Vec3 low = OnSlope(1.f * course / kTileCourses) + kUp * 0.07f;
  const Vec3 high = OnSlope((course + 1.f) / kTileCourses);
  const Vec3 lift = kUp * 0.085f, across = kRight * (length / kTiles);
  m.Around(2, [&] {
    m.Beam(low, high, {length, 0.12f}, kRoofTiles.Darker(course % 2 * 0.05f));
    // Picks scattered tiles to tint, with a step of 3 or 4: course 0 takes 0, 3, 7, 11 and 15,
    // course 1 takes 2, 6, 10 and 14.
    for (int i = course * 2 % 3; i < kTiles; i += 3 + (i + course) % 2) {
      const Vec3 side = across * (i - kTiles / 2.f) + lift;
      m.Quad(high + side, low + side, low + side + across, high + side + across,
             (i + course) % 3 ? kRoofTiles.Lighter(0.1f) : kRoofTiles.Darker(0.12f));
    }
  });
}

// Boarded, with a round window; it faces +z.
void Gable(MeshBuilder& m) {
  constexpr float kBoard = 0.34f;
  m.Extrude({{-kHalfSpan, 0}, {kHalfSpan, 0}, {0, kRoofRise}}, -0.2f, 0.02f, kSnow);
  for (float y = kBoard; y < kRoofRise - 0.2f; y += kBoard) {
    // Each line is as wide as the triangle at its height, less a small margin: half-way up, 1 - y
    // / kRoofRise leaves half the span.
    m.Panel({0, y, 0.03f}, {2 * kHalfSpan * (1 - y / kRoofRise) - 0.1f, 0.03f}, kStone);
  }
  m.Box({0, 0.02f, 0.02f}, {2 * kHalfSpan, 0.16f, 0.1f}, kSnow);
  m.Mirrored([&] {
    // The gable is placed with a quarter turn, so the slope's z serves as x here. The boards stand
    // kEaves further out, at the end of the overhanging tiles.
    const Vec3 foot = OnSlope(0), top = OnSlope(1);
    m.Beam({foot.z, foot.y + 0.04f, kEaves + 0.04f}, {0, top.y + 0.04f, kEaves + 0.04f},
           {0.1f, 0.36f}, kSnow);
  });
}

void Dormer(MeshBuilder& m) {
  m.Block({-0.7f, 0, -1.6f}, {0.7f, 1.15f, 0}, kSnow);
  town::Window(m, {0, 0.68f, 0}, {0.75f, 0.66f}, {});
  // The roof is given at twice its size and halved: its height of 2.3 comes out at 1.15, the top
  // of the block.
  m.Scaled(Vec3(0.5f), [&] {
    town::GableRoof(m, {0, 2.3f, -2.3f}, {2.8f, 4.6f}, 1.15f, kRoofTiles, kSnow);
  });
}

void AddRoof(SceneObject& stage) {
  // The solid fills the space between ceiling and wall top. The slopes get no collider of their
  // own.
  town::AddSolid(stage, town::Over(kOutside, kCeiling, kWallTop), layers::kCeiling, tags::kCeiling);
  town::AddBoundary(stage, kOutside, kWallTop);
}

}  // namespace

Model Brightened(Model model) {
  constexpr float kLean = 1.7f;
  return [model](MeshBuilder& m) {
    const auto lean = [](Vertex& vertex) {
      // Only normals change, not positions. One of (0, 0, 1) becomes about (0, 0.86, 0.51), while
      // sides and back, with z at or below 0, keep theirs.
      vertex.normal = Normalized(vertex.normal + kUp * kLean * std::max(vertex.normal.z, 0.f));
    };
    m.Edit(lean, [&] { model(m); });
  };
}

Stage ClearedPlot() {
  // Pegs and string go after stage 0. The earth is added as a fitting, so it stays under the later
  // stages.
  return {{{Fade, PegsAndString}}, 0, [](SceneObject& stage) {
            town::AddScenery(stage, "HouseEarth", Earth);
          }};
}

Stage Foundation() {
  Stage stage;
  for (const Wall& wall : Walls()) {
    if (!wall.IsOuter()) continue;
    // The model holds a reference to the wall and runs later, so the walls must outlive the
    // stages.
    stage.pieces.push_back({Rise, OnWall(wall, [&wall](MeshBuilder& m) { Footing(m, wall); })});
  }
  constexpr int kAcross = 4, kDeep = 3;
  const Vec2 size = kInside.Size() / Vec2(kAcross, kDeep);
  for (int i = 0; i < kAcross * kDeep; ++i) {
    const Vec2 corner = kInside.min + size * Vec2(i % kAcross, i / kAcross);
    // Adding the row number shifts the pattern by one in each row, for a chequerboard: slab 0 is
    // plain, and slab 4, behind it, is lighter.
    const Color shade = kConcrete.Lighter((i + i / kAcross) % 2 * 0.12f);
    stage.pieces.push_back({Drop, [=](MeshBuilder& m) {
                              Deck(m, {corner, corner + size}, 0, kFloor - 0.015f, shade);
                            }});
  }
  stage.addFittings = [](SceneObject& object) {
    town::AddSolid(object, town::Over(kOutside, -1, kFloor), layers::kFloor, tags::kFloor);
  };
  return stage;
}

Stage Frame() {
  // Stages count from the cleared plot as 0, so the frame shows during its own stage and is gone
  // once the bricks are up.
  Stage stage{.lastSeenAt = 2};
  for (const Wall& wall : Walls()) {
    stage.pieces.push_back({Drop, OnWall(wall, [&wall](MeshBuilder& m) { Studs(m, wall); })});
  }
  return stage;
}

Stage BrickWalls() {
  Stage stage{.lastSeenAt = 8, .addFittings = AddWalls};
  for (const Wall& wall : Walls()) {
    const Piece piece{Rise, OnWall(wall, [&wall](MeshBuilder& m) { Bricks(m, wall); })};
    // Each wall goes in at the front, so the bricks rise in the reverse of the order in which
    // Frame() sets up the studs.
    stage.pieces.insert(stage.pieces.begin(), piece);
  }
  return stage;
}

Stage Rafters() {
  constexpr int kTrusses = 9;
  constexpr float kReach = kHalfLength - 0.3f;
  Stage stage{.lastSeenAt = 4};
  for (int i = 0; i < kTrusses; ++i) {
    // Nine trusses make eight equal gaps, from the +x end to the -x end, with the fifth at the
    // middle.
    const float x = Lerp(kReach, -kReach, i / (kTrusses - 1.f));
    stage.pieces.push_back({Drop, At(kRoofBase + kRight * x, 0, Truss)});
  }
  for (const float share : {0.2f, 0.45f, 0.7f, 0.98f}) {
    const auto battens = [share](MeshBuilder& m) {
      m.Around(2, [&] { m.Box(OnSlope(share) - kUp * 0.1f, {2 * kReach, 0.08f, 0.12f}, kWalnut); });
    };
    stage.pieces.push_back({Drop, At(kRoofBase, 0, battens)});
  }
  return stage;
}

Stage Roof() {
  Stage stage{.addFittings = AddRoof};
  stage.pieces.push_back({Fade, [](MeshBuilder& m) { Deck(m, kInside, kCeiling, 3.05f, kSnow); }});
  for (const float side : {1.f, -1.f}) {
    stage.pieces.push_back({Pop, At(kRoofBase + kRight * side * kHalfLength, side * 90, Gable)});
  }
  for (int course = 0; course < kTileCourses; ++course) {
    // The course is captured by value, because the model is run after this loop has moved on.
    const auto tiles = [course](MeshBuilder& m) { TileCourse(m, course); };
    stage.pieces.push_back({Drop, At(kRoofBase, 0, tiles)});
  }
  const auto ridge = [](MeshBuilder& m) {
    const Vec3 end = kRight * (kHalfLength + kEaves + 0.06f);
    m.Tube(OnSlope(1) - end, OnSlope(1) + end, 0.17f, kRoofTiles.Darker(0.15f));
  };
  // The ridge follows the courses, which went up from the eaves, and covers the line where the two
  // slopes meet.
  stage.pieces.push_back({Drop, At(kRoofBase, 0, ridge)});
  for (const float x : {3.55f, -3.55f}) {
    stage.pieces.push_back({Pop, At(kRoofBase + Vec3{x, 0.55f, kHalfSpan - 0.7f}, 0, Dormer)});
  }
  return stage;
}

}  // namespace dunholt::house_art
