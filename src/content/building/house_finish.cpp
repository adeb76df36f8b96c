// The house from its windows to its garden.
#include "content/building/house_shapes.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/street_props.h"
#include "engine/motion/tween_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/particles.h"
#include "staff/ambience/door.h"

namespace dunholt::house_art {
namespace {

using namespace palette;
using namespace house_plan;
using enum Entrance;

// Windows and doors.

constexpr Vec3 kHinge{0.57f, kFloor, kOutside.max.y - kOuterWall / 2};
// The hinge's x is half of this width, so the leaf, which reaches 1.14 towards -x, fills the
// doorway from 0.57 to -0.57.
constexpr Vec2 kDoorLeaf{1.14f, 2.16f};

// The hole is in the wall's own coordinates, with z = 0 in the middle of its thickness and +z
// outside. The surround is 0.08 deeper than the wall and so stands out 0.04 on both faces.
void GlazedWindow(MeshBuilder& m, const Rect& hole) {
  const Vec3 middle{hole.Center(), 0};
  Surround(m, hole, 0.11f, kOuterWall + 0.08f, kSnow);
  m.At(middle, [&] {
    m.Box(kZero, {0.05f, hole.Size().y, 0.05f}, kSnow);
    m.Box({0, 0.2f, 0}, {hole.Size().x, 0.05f, 0.04f}, kSnow);
    m.Panel(kZero, hole.Size(), Glossy(kSky.WithAlpha(0.38f)));
    m.At(kZero, 180, [&] { m.Panel(kZero, hole.Size(), Glossy(kGlass.WithAlpha(0.12f))); });
  });
}

void Shutters(MeshBuilder& m, const Rect& hole) {
  m.At({hole.Center(), kOuterWall / 2 + 0.03f}, [&] {
    m.Mirrored([&] {
      const float x = hole.Size().x / 2 + 0.3f;
      m.Box({x, 0, 0}, {0.4f, hole.Size().y + 0.1f, 0.05f}, kShutters);
      for (const float y : {-0.32f, 0.32f}) {
        m.Panel({x, y, 0.03f}, {0.24f, 0.48f}, kShutters.Darker(0.16f));
      }
    });
  });
}

// It hangs on its origin and reaches towards -x.
void DoorLeaf(MeshBuilder& m) {
  constexpr Color kDoor = Color::Hex(0xD0504A);
  m.At({-kDoorLeaf.x / 2, 0, 0}, [&] {
    m.Box({0, kDoorLeaf.y / 2, 0}, {kDoorLeaf, 0.06f}, kDoor);
    // The half turn repeats the panels and the round window on the other face.
    m.Around(2, [&] {
      m.Mirrored([&] { m.Panel({0.23f, 0.6f, 0.035f}, {0.32f, 0.75f}, kDoor.Darker(0.15f)); });
      m.Disc({0, 1.6f, 0.035f}, 0.28f, kSnow, 12);
      m.Disc({0, 1.6f, 0.04f}, 0.22f, LitAtNight(Glossy(kSky), kLampLight), 12);
    });
    // Left out of the half turn, which would carry a knob over to the hinge side. At -0.45 from
    // the middle they are 1.02 from the hinge.
    for (const float z : {-0.07f, 0.07f}) m.Sphere({-0.45f, 1.05f, z}, 0.05f, Glossy(kGold), 6);
  });
}

// Makes the door that works in play: a trigger reaching 1.6 to either side of the doorway, and a
// leaf of its own that can spin about the hinge. The same leaf among the pieces of WindowsAndDoors
// is for the cut scene and the icons.
void AddFrontDoor(SceneObject& stage) {
  SceneObject& doorway = stage.AddChild("FrontDoor", {0, 0, kHinge.z});
  doorway.layer = layers::kZone;
  doorway.Add<BoxCollider>(Vec3{1.6f, 2, 3.2f}, kUp).SetTrigger();
  SceneObject& leaf = town::AddScenery(stage, "HouseDoor", DoorLeaf, {kHinge}).Object();
  doorway.Add<Door>().doorsAnim.emplace_back(
      leaf.Add<TweenClip>([&leaf] { return tween::Spin(leaf, kUp * -95.f, 0.4f); }));
}

// The porch.

constexpr float kPillarZ = kPorch.max.y - 0.18f;
// Balustrades and AddPorch take entry 0 as the corner and entry 1 as the pillar beside the steps,
// so the order matters.
constexpr float kPillarXs[] = {2.02f, 0.85f, -0.85f, -2.02f};
constexpr Rect kStep{{-0.9f, kPorch.max.y}, {0.9f, kPorch.max.y + 0.4f}};

void Checkered(MeshBuilder& m, const Rect& area, float y, float tile, Color even, Color odd) {
  // The tile size is a wish: the count is rounded and the tiles are stretched to fill the area. A
  // side of 2.2 at 0.45 gives 4.9, so 5 tiles of 0.44. Each side has to be longer than half a
  // tile, or the count rounds to 0 and leaves nothing to divide by.
  const glm::ivec2 count(glm::round(area.Size() / tile));
  const Vec2 size = area.Size() / Vec2(count);
  for (int i = 0; i < count.x * count.y; ++i) {
    const glm::ivec2 cell{i % count.x, i / count.x};
    const Vec2 at = area.min + size * (Vec2(cell) + 0.5f);
    m.Tile({at.x, y, at.y}, size, (cell.x + cell.y) % 2 ? odd : even);
  }
}

void Terrace(MeshBuilder& m) {
  // The deck stops 0.006 short of the floor's height so that the tiles at kFloor don't share a
  // plane with it; its outer 0.1 stays bare as a border.
  Deck(m, kPorch, 0, kFloor - 0.006f, kStone);
  Checkered(m, town::Grown(kPorch, -0.1f), kFloor, 0.45f, kTerracotta, kPeach);
}

void Column(MeshBuilder& m) {
  m.Box({0, kFloor + 0.2f, 0}, {0.32f, 0.4f, 0.32f}, kSnow);
  m.Cone({0, kFloor + 0.4f, 0}, 0.12f, 0.095f, 2.4f, kSnow, 8);
  m.Box({0, 2.99f, 0}, {0.3f, 0.12f, 0.3f}, kSnow);
}

void Balustrade(MeshBuilder& m, Vec3 from, Vec3 to) {
  for (const float y : {0.32f, 1.0f}) m.Beam(from + kUp * y, to + kUp * y, {0.08f, 0.07f}, kSnow);
  // The posts stand at the ends, so the spindles run from 1 to count - 1. The front piece is 2.02
  // - 0.85 = 1.17 long, which gives 5 spaces of 0.234 and 4 spindles.
  const int count = RoundToInt(glm::distance(from, to) / 0.25f);
  for (int i = 1; i < count; ++i) {
    m.Lathe(Lerp(from, to, 1.f * i / count), {{0.03f, 0.32f}, {0.03f, 1}}, kSnow, 4);
  }
}

// Each side has one rail from the house to the corner and one from there to the inner pillar; the
// 1.7 between the inner pillars stays open for the steps.
void Balustrades(MeshBuilder& m) {
  m.Mirrored([&] {
    const Vec3 corner{kPillarXs[0], 0, kPillarZ};
    Balustrade(m, {corner.x, 0, kPorch.min.y}, corner);
    Balustrade(m, corner, {kPillarXs[1], 0, kPillarZ});
  });
}

void PorchRoof(MeshBuilder& m) {
  // It runs back until its ridge meets the main roof.
  constexpr float kBack = 0.7f, kRise = 1.5f;
  Deck(m, town::Grown(kPorch, -0.02f), 3.05f, kWallTop, kSnow);
  town::GableRoof(m, {0, kWallTop + 0.05f, (kBack + kPorch.max.y) / 2},
                  {kPorch.Size().x, kPorch.max.y - kBack}, kRise, kRoofTiles, kShutters);
  m.Box({0, kWallTop, kPorch.max.y}, {kPorch.Size().x + 0.1f, 0.14f, 0.14f}, kSnow);
  m.Disc({0, kWallTop + 0.65f, kPorch.max.y + 0.01f}, 0.38f, kSnow, 12);
  m.Disc({0, kWallTop + 0.65f, kPorch.max.y + 0.02f}, 0.29f, LitAtNight(Glossy(kSky), kLampLight),
         12);
}

// The ends may come in either order, as min and max sort them. A line has no width of its own, so
// growing it by 0.1 makes a wall 0.2 thick.
void AddLowWall(SceneObject& stage, Vec2 a, Vec2 b) {
  const Rect line{glm::min(a, b), glm::max(a, b)};
  town::AddSolid(stage, town::Over(town::Grown(line, 0.1f), 0, 1), layers::kDefault, tags::kWall);
}

// The low walls follow the lines of Balustrades, from the same constants, so that what stops a
// walker is where the rail is seen.
void AddPorch(SceneObject& stage) {
  town::AddSolid(stage, town::Over(kPorch, -1, kFloor), layers::kFloor, tags::kFloor);
  for (const float side : {-1.f, 1.f}) {
    const Vec2 corner{side * kPillarXs[0], kPillarZ};
    AddLowWall(stage, {corner.x, kPorch.min.y}, corner);
    AddLowWall(stage, corner, {side * kPillarXs[1], kPillarZ});
  }
}

// Water and light.

constexpr Vec3 kChimney{kOutside.min.x - 0.3f, 0, -1.2f};
constexpr float kChimneyHeight = 7.1f;
constexpr Vec3 kWaterButt{kOutside.min.x - 0.45f, 0, kOutside.max.y - 0.25f};

void ChimneyStack(MeshBuilder& m) {
  // Not centred on the origin: x runs from -0.4 to 0.35, hence the -0.025 of the parts that
  // follow. The taper goes from 2.3 to 3, where the upper chimney takes over for the remaining
  // 4.1.
  m.Block({-0.4f, 0, -0.75f}, {0.35f, 2.3f, 0.75f}, kBrick);
  m.Taper({-0.025f, 2.3f, 0}, {0.75f, 1.5f}, {0.7f, 0.7f}, 0.7f, kBrick.Darker(0.08f));
  m.Box({-0.025f, 0.22f, 0}, {0.83f, 0.44f, 1.58f}, kStone);
  town::Chimney(m, {-0.025f, 3, 0}, kChimneyHeight - 3);
  m.At({-0.38f, 0, 0}, 270, [&] {
    for (int i = 0; i < 16; ++i) {
      // Below 2.2 the stack is broad and the bricks spread by 0.45, above it by 0.15. Those beside
      // the slope are skipped: i = 3 sits at 1.84, 4 to 6 fall out, 7 is at 3.36.
      const float y = 0.7f + i * 0.38f, reach = y < 2.2f ? 0.45f : 0.15f;
      if (y > 2.2f && y < 3.1f) continue;
      m.Panel({(i % 3 - 1) * reach, y, 0.03f}, {0.3f, 0.14f}, i % 2 ? kTerracotta : kSand);
    }
  });
}

void Gutter(MeshBuilder& m) {
  const float z = kOutside.max.y + 0.58f, x = kOutside.max.x - 0.15f;
  m.Tube({kPorch.max.x + 0.4f, 2.98f, z}, {kOutside.max.x + 0.5f, 2.98f, z}, 0.08f, kSilver);
  m.Pipe({{x, 2.98f, z}, {x, 2.65f, kOutside.max.y + 0.1f}, {x, 0.1f, kOutside.max.y + 0.1f}},
         0.05f, kSilver);
}

void WaterButt(MeshBuilder& m) {
  m.Lathe(kZero, {{0.3f, 0}, {0.38f, 0.45f}, {0.31f, 0.9f}, {0.27f, 0.9f}}, kOak, 9);
  m.Lathe(kZero, {{0.28f, 0.86f}, {0, 0.86f}}, Glossy(kWater), 9);
  for (const float y : {0.18f, 0.68f}) m.Lathe(kZero, {{0.35f, y}, {0.35f, y + 0.06f}}, kSlate, 9);
}

void Lantern(MeshBuilder& m) {
  m.Taper(kZero, {0.13f, 0.13f}, {0.2f, 0.2f}, 0.26f, LitAtNight(kLampLight, kLampLight));
  m.Taper({0, 0.26f, 0}, {0.28f, 0.28f}, {0.04f, 0.04f}, 0.12f, kCharcoal);
  m.Box({0, -0.02f, 0}, {0.16f, 0.04f, 0.16f}, kCharcoal);
}

void CeilingLamps(MeshBuilder& m) {
  for (const Room& room : kRooms) {
    m.Lathe(town::Middle(room.area, kCeiling), {{0, -0.11f}, {0.17f, -0.08f}, {0.24f, 0}},
            Unlit(kLampLight));
  }
}

void WeatherVane(MeshBuilder& m) {
  m.Tube(kZero, kUp * 0.75f, 0.025f, kCharcoal, 4);
  m.Sphere(kUp * 0.3f, 0.08f, Glossy(kGold), 6);
  m.Extrude({{-0.45f, 0.85f},
             {-0.2f, 1.02f},
             {0.1f, 0.98f},
             {0.25f, 0.88f},
             {0.45f, 1.03f},
             {0.45f, 0.67f},
             {0.25f, 0.82f},
             {0.1f, 0.72f},
             {-0.2f, 0.68f}},
            -0.02f, 0.02f, Glossy(kGold));
}

void AddLights(SceneObject& stage) {
  constexpr float kIntoWalls = 0.1f;
  // Its box stays aligned with the world's axes.
  SceneObject& lamps = stage.AddChild("Lamps", town::Middle(kInside));
  // The box goes 0.1 into the walls and 0.03 above the ceiling, so that the surfaces of the rooms
  // lie inside it and not on its edge.
  const Vec2 half = kInside.Size() / 2.f + kIntoWalls;
  lamps.Add<IndoorLight>(town::Over({-half, half}, 0, kCeiling + 0.03f));
  stage.AddChild("PorchLight", town::Middle(kPorch, 2.4f)).Add<NightLight>().range = 6;

  ParticleStyle smoke = ParticleStyle::Smoke();
  smoke.rate = 2;
  smoke.life = 3.5f;
  smoke.size = 0.4f;
  smoke.colors = {kSnow.WithAlpha(0.55f)};
  stage.AddChild("Smoke", kChimney + kUp * (kChimneyHeight + 0.5f))
      .Add<ParticleEmitter>(smoke, true);
  // Solid bodies for two pieces that WaterAndLight draws; they share the same origins and have to
  // move with them.
  town::MakeSolid(stage.AddChild("Chimney", kChimney), {0.8f, 3, 1.5f});
  town::MakeSolidPost(stage.AddChild("WaterButt", kWaterButt), 0.36f, 0.9f);
}

// Paint and floors.

// In the order of kRooms: above and below the rail.
constexpr Color kRoomPaint[][2] = {{Color::Hex(0xDCEBD2), kSnow},
                                   {kButter.Lighter(0.3f), kSnow},
                                   {Color::Hex(0xF6DAD6), kSnow},
                                   {kIce, kSky}};

void RoomSide(MeshBuilder& m, const Rect& face, Vec2 stretch, float z, const Color (&paint)[2]) {
  const auto band = [&](float bottom, float top, float lift, Color color) {
    Patch(m, face, {{stretch.x, bottom}, {stretch.y, top}}, z + lift, color);
  };
  // The paint lies 0.002 off the wall, the rail and the skirting 0.006, so these cover it; the
  // rail from 0.97 to 1.03 hides the seam at 1.
  band(1, kCeiling, 0.002f, paint[0]);
  band(0, 1, 0.002f, paint[1]);
  band(0.97f, 1.03f, 0.006f, kPine);
  band(0, kFloor + 0.12f, 0.006f, kOak);
}

void Clapboards(MeshBuilder& m, const Rect& face, float z) {
  constexpr float kBoard = 0.3f, kPlinth = 0.55f;
  Patch(m, face, {face.min, {face.max.x, kPlinth}}, z, kStone);
  // Counts from the plinth and not from the piece, so that the lines at 0.55, 0.85, 1.15 and so on
  // meet across the pieces around an opening.
  for (float y = kPlinth; y < kWallTop; y += kBoard) {
    Patch(m, face, {{face.min.x, y}, {face.max.x, y + 0.03f}}, z, kWallPaint.Darker(0.13f));
  }
}

void PaintedWall(MeshBuilder& m, const Wall& wall) {
  const float z = wall.thickness / 2;
  for (const Rect& piece : wall.Around(wall.Openings())) {
    Slab(m, piece, wall.thickness, wall.IsOuter() ? kWallPaint : kSnow);
    if (wall.IsOuter()) Clapboards(m, piece, z + 0.006f);
    // Rooms are tried on both faces, as an inner wall can have one on either side. kRoomPaint is
    // read by the room's index and needs an entry for each.
    for (std::size_t i = 0; i < kRooms.size(); ++i) {
      RoomSide(m, piece, wall.Along(kRooms[i], 1), z, kRoomPaint[i]);
      // Flips z, so the same code paints the other face.
      m.Scaled({1, 1, -1},
               [&] { RoomSide(m, piece, wall.Along(kRooms[i], -1), z, kRoomPaint[i]); });
    }
  }
  // The doorway in the front wall has its surround from WindowsAndDoors.
  if (wall.IsOuter()) return;
  for (const Rect& hole : wall.doorways) Surround(m, hole, 0.1f, kInnerWall + 0.05f, kPine);
}

void CornerBoards(MeshBuilder& m) {
  m.Mirrored([&] {
    for (const float z : {kOutside.min.y + 0.09f, kOutside.max.y - 0.09f}) {
      m.Box({kOutside.max.x - 0.09f, kWallTop / 2, z}, {0.24f, kWallTop, 0.24f}, kSnow);
    }
  });
}

void Boards(MeshBuilder& m, const Rect& area, Color wood) {
  const int rows = RoundToInt(area.Size().y / 0.28f);
  const float width = area.Size().y / rows;
  for (int row = 0; row < rows; ++row) {
    const float z = area.min.y + (row + 0.5f) * width;
    // The joint moves by 0.31 of the length from row to row and wraps at 0.7: 0.15, 0.46, 0.77,
    // then 0.38. It keeps between 0.15 and 0.85, so no board is a mere stub.
    const float joint = Lerp(area.min.x, area.max.x, 0.15f + Repeat(row * 0.31f, 0.7f));
    m.Tile({(area.min.x + joint) / 2, kFloor, z}, {joint - area.min.x, width},
           wood.Darker(row % 3 * 0.035f));
    m.Tile({(area.max.x + joint) / 2, kFloor, z}, {area.max.x - joint, width},
           wood.Darker((row + 2) % 3 * 0.035f + 0.015f));
  }
}

void Floors(MeshBuilder& m) {
  // Each runs to the middle of its walls, so that they meet in the doorways.
  const auto floor = [](int room) { return town::Grown(kRooms[room].area, kInnerWall / 2); };
  Boards(m, floor(0), kOak.Lighter(0.12f));
  Checkered(m, floor(1), kFloor, 0.5f, kCream, kCoral.Lighter(0.25f));
  Boards(m, floor(2), kPine);
  Checkered(m, floor(3), kFloor, 0.42f, kSnow, kSky.Lighter(0.35f));
}

// The garden.

constexpr float kFence = 6.7f;
// Half the width of the gate, as the posts are mirrored.
constexpr float kGate = 0.95f;
constexpr Vec3 kFruitTrees[] = {{5.7f, 0, 5.5f}, {-6.1f, 0, -5.9f}};
// Half of the fence, from the gate round to the middle of the back; the pickets and the solid
// walls both repeat it on the other side of x = 0.
constexpr Vec3 kFenceLine[] = {
    {kGate, 0, kFence}, {kFence, 0, kFence}, {kFence, 0, -kFence}, {0, 0, -kFence}};

void Lawn(MeshBuilder& m) {
  constexpr int kStripes = 9;
  const float width = 2 * kFence / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    m.Tile({(i + 0.5f) * width - kFence, 0.022f, 0}, {width, 2 * kFence},
           kGrass.Darker(0.03f + i % 2 * 0.06f));
  }
}

void Path(MeshBuilder& m) {
  for (int i = 0; i < 4; ++i) {
    m.At({0, 0, kStep.max.y + 0.42f + i * 0.7f}, [&] {
      m.Prism(RoundedRectangle({1.4f, 0.58f}, 0.16f), 0, 0.035f, kStone.Lighter(i % 2 * 0.2f));
    });
  }
}

void FlowerBed(MeshBuilder& m) {
  m.Prism(RoundedRectangle({2.5f, 0.9f}, 0.3f), 0, 0.08f, kSoil.Darker(0.2f));
  m.Scaled({1, 1.8f, 1.6f}, [&] { town::Flowers(m, {0, 0.04f, 0.08f}, 2.1f, 2); });
  m.Box({0, 0.92f, -0.28f}, {1.5f, 0.2f, 0.26f}, kWalnut);
  town::Flowers(m, {0, 1.02f, -0.28f}, 1.4f, 0);
}

void AppleTree(MeshBuilder& m) {
  m.Cone(kZero, 0.16f, 0.1f, 1.6f, kWalnut, 6);
  town::Bush(m, {0, 1.6f, 0}, 1.05f, kLeaf);
  town::Bush(m, {0.35f, 2.4f, 0.1f}, 0.7f, kLeaf.Lighter(0.15f));
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 52 degrees come to 364, close to one full turn; the height cycles through
    // 1.9, 2.15 and 2.4.
    m.At(kZero, i * 52.f, [&] { m.Sphere({0, 1.9f + i % 3 * 0.25f, 0.93f}, 0.1f, kRed, 5); });
  }
}

void LetterBox(MeshBuilder& m) {
  m.Box({0, 0.55f, 0}, {0.09f, 1.1f, 0.09f}, kWalnut);
  m.Box({0, 1.24f, 0}, {0.3f, 0.3f, 0.5f}, kShutters, 0.07f);
  m.Box({0.17f, 1.42f, 0.05f}, {0.02f, 0.14f, 0.2f}, kRed);
}

void GatePosts(MeshBuilder& m) {
  m.Mirrored([&] {
    m.Box({kGate, 0.6f, kFence}, {0.2f, 1.2f, 0.2f}, kSnow);
    // The lantern's foot reaches 0.04 below its origin, so at 1.24 it rests on the post's top at
    // 1.2.
    m.At({kGate, 1.24f, kFence}, [&] { Lantern(m); });
  });
}

void AddGarden(SceneObject& stage) {
  for (const float side : {-1.f, 1.f}) {
    for (std::size_t i = 1; i < std::size(kFenceLine); ++i) {
      AddLowWall(stage, {side * kFenceLine[i - 1].x, kFenceLine[i - 1].z},
                 {side * kFenceLine[i].x, kFenceLine[i].z});
    }
  }
  for (const Vec3 tree : kFruitTrees) town::MakeSolidPost(stage.AddChild("Tree", tree), 0.18f, 2);
}

}  // namespace

Stage WindowsAndDoors() {
  Stage stage{.addFittings = AddFrontDoor};
  // All windows are glazed before the first shutter comes, since the order of the pieces is their
  // order in the cut scene.
  for (const auto shape : {GlazedWindow, Shutters}) {
    for (const Wall& wall : Walls()) {
      for (const Rect& hole : wall.windows) {
        stage.pieces.push_back({Pop, OnWall(wall, [=](MeshBuilder& m) { shape(m, hole); })});
      }
    }
  }
  // The first wall has to be the front one, with the front door as its first doorway. The lambda
  // keeps a reference, so the walls have to outlive the stage.
  const Wall& front = Walls().front();
  const auto frame = [&front](MeshBuilder& m) {
    Surround(m, front.doorways[0], 0.14f, kOuterWall + 0.08f, kSnow);
    m.Box({0, kFloor / 2, 0}, {kDoorLeaf.x, kFloor + 0.01f, kOuterWall + 0.2f}, kOak);
  };
  stage.pieces.push_back({Pop, OnWall(front, frame)});
  // Marked as fitted: the standing model leaves it out, as AddFrontDoor puts in a leaf that moves.
  stage.pieces.push_back({Pop, At(kHinge, 0, DoorLeaf), true});
  return stage;
}

Stage Porch() {
  Stage stage{.addFittings = AddPorch};
  stage.pieces.push_back({Drop, Terrace});
  stage.pieces.push_back({Drop, [](MeshBuilder& m) { Deck(m, kStep, 0, kFloor / 2, kStone); }});
  for (const float x : kPillarXs) stage.pieces.push_back({Pillar, At({x, 0, kPillarZ}, 0, Column)});
  stage.pieces.push_back({Rise, Balustrades});
  stage.pieces.push_back({Drop, PorchRoof});
  return stage;
}

Stage WaterAndLight() {
  const auto gutters = [](MeshBuilder& m) { m.Mirrored([&] { Gutter(m); }); };
  return {.pieces = {{Fade, CeilingLamps},
                     {Rise, At(kChimney, 0, ChimneyStack)},
                     {Drop, gutters},
                     {Drop, At(kWaterButt, 0, WaterButt)},
                     {Pop, At({1.1f, 1.95f, kOutside.max.y + 0.12f}, 0, Lantern)},
                     {Pop, At({-1.1f, 1.95f, kOutside.max.y + 0.12f}, 0, Lantern)},
                     {Drop, At({2.6f, kWallTop + kRoofRise + 0.15f, -1.2f}, 0, WeatherVane)}},
          .addFittings = AddLights};
}

Stage PaintAndFloors() {
  Stage stage{{{Fade, Floors}}};
  for (const Wall& wall : Walls()) {
    const Piece piece{Fade, OnWall(wall, [&wall](MeshBuilder& m) { PaintedWall(m, wall); })};
    // Put in at the front, so the walls fade in ahead of the floors, the last of Walls() first.
    stage.pieces.insert(stage.pieces.begin(), piece);
  }
  stage.pieces.push_back({Rise, CornerBoards});
  return stage;
}

Stage Garden() {
  Stage stage{.pieces = {{Fade, Lawn}, {Drop, Path}, {Rise, GatePosts}}, .addFittings = AddGarden};
  for (std::size_t i = 1; i < std::size(kFenceLine); ++i) {
    const auto fence = [i](MeshBuilder& m) {
      m.Mirrored([&] { town::PicketFence(m, kFenceLine[i - 1], kFenceLine[i]); });
    };
    stage.pieces.push_back({Rise, fence});
  }
  for (const float x : {-3.55f, 3.55f}) {
    stage.pieces.push_back({Pop, At({x, 0, kOutside.max.y + 0.5f}, 0, FlowerBed)});
  }
  for (const Vec3 at : {Vec3{-5.8f, 0, 5.8f}, {-4.7f, 0, 6}, {-6, 0, -3.6f}, {6, 0, -1.8f}}) {
    const auto bush = [](MeshBuilder& m) { town::Bush(m, kZero, 0.55f, kLime.Darker(0.15f)); };
    // Turned by an angle taken from its place, such as 5.8 * 40 = 232 degrees, so that equal
    // bushes don't look alike.
    stage.pieces.push_back({Pop, At(at, at.z * 40, bush)});
  }
  for (const Vec3 at : kFruitTrees) stage.pieces.push_back({Pop, At(at, 0, AppleTree)});
  stage.pieces.push_back({Drop, At({-1.6f, 0, kFence - 0.25f}, 0, LetterBox)});
  return stage;
}

// The index is the stage's number, with the cleared plot as 0. The catalogue's rows follow the
// same order from stage 1 on, so a new stage has to go in at the same place in both. The list is
// built at the first call and kept, so references into it stay good.
const std::vector<Stage>& Stages() {
  static const std::vector<Stage> stages = {
      ClearedPlot(),     Foundation(), Frame(),         BrickWalls(),     Rafters(), Roof(),
      WindowsAndDoors(), Porch(),      WaterAndLight(), PaintAndFloors(), Garden()};
  return stages;
}

}  // namespace dunholt::house_art
