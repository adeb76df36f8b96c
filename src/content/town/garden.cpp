// The pocket garden beside the warehouse, with its gate and waterfall, and the town's doves.
#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/street_props.h"
#include "content/town/town.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "framework/layers.h"
#include "staff/ambience/door.h"
#include "staff/ambience/doves.h"
#include "staff/ambience/water_fall.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

constexpr Vec3 kGate{-20.2f, 0, 0.1f};
// Width of one of the two leaves. The opening is 1.9 wide, and both the fences and the boundaries
// are measured from it.
constexpr float kGateLeaf = 0.95f;
constexpr Vec3 kPond{-20.4f, 0, -6.3f};
constexpr float kPondRadius = 1.6f;
// From the pond's middle.
constexpr Vec3 kLip{0, 2.25f, -0.95f};

// Drawn in the plan's own coordinates, not around the garden's middle. The grass lies 0.004 below
// the ground, so that paving at height 0 covers it where they overlap, and it runs one wall
// thickness past the area at both ends in z.
void Lawn(MeshBuilder& m) {
  const Rect& area = kGarden;
  m.Tile(Middle(area, -0.004f), area.Size() + Vec2{0, 2 * kWallThickness}, kGrass);
  PicketFence(m, {area.min.x, 0, kGate.z}, kGate - kRight * (kGateLeaf + 0.1f));
  PicketFence(m, kGate + kRight * (kGateLeaf + 0.1f), {area.max.x - 0.6f, 0, kGate.z});
  Hedge(m, {area.max.x - 0.4f, 0, area.min.y}, {area.max.x - 0.4f, 0, 0}, 2);
  Hedge(m, {area.min.x - 0.5f, 0, area.min.y - 0.3f}, {area.max.x, 0, area.min.y - 0.3f}, 2.2f);
  m.At(kGate, [&] {
    m.Mirrored([&] {
      m.Box({kGateLeaf + 0.1f, 0.62f, 0}, {0.18f, 1.24f, 0.18f}, kSnow);
      m.Sphere({kGateLeaf + 0.1f, 1.33f, 0}, 0.11f, kSnow, 6);
      // The scale acts on the offset too: z -0.4 ends up at -0.64, while x stays at 2.6 and the
      // bed keeps its length of 2.2.
      m.Scaled({1, 1.6f, 1.6f}, [&] { Flowers(m, {2.6f, 0, -0.4f}, 2.2f, 1); });
    });
    // Stepping stones from z -0.55 to -3.83 behind the gate, 0.12 to either side in turn. The
    // pitch of -90 lays a disc flat, and the growing yaw keeps the seven-sided stones from looking
    // alike.
    for (int i = 0; i < 5; ++i) {
      m.Turned({i % 2 * 0.24f - 0.12f, 0.004f, -0.55f - i * 0.82f}, {-90, i * 20.f, 0},
               [&] { m.Disc(kZero, 0.36f, kStone, 7); });
    }
  });
  // Scattered by arithmetic, so the lawn comes out the same each time. Tufts keep 1.1 to 3.5 from
  // the path's middle, clear of the stones, which reach 0.48. Tuft 3 goes right: 1.1 +
  // Repeat(2.49, 2.4) = 1.19 across, and 1.3 + Repeat(4.11, 3.6) = 1.81 back.
  for (int i = 0; i < 16; ++i) {
    const float side = i % 4 < 2 ? -1.f : 1.f;
    Tuft(m,
         kGate + Vec3{side * (1.1f + Repeat(i * 0.83f, 2.4f)), 0, -1.3f - Repeat(i * 1.37f, 3.6f)},
         i);
  }
  Bush(m, {-24.2f, 0, -1}, 0.6f, kLeaf);
  Bush(m, {-17.2f, 0, -7.8f}, 0.85f, kLime.Darker(0.1f));
}

// Starts at its own origin, which is the hinge, so turning the object swings the leaf.
void GateLeaf(MeshBuilder& m) { PicketFence(m, kZero, kRight * kGateLeaf); }

void Rockery(MeshBuilder& m) {
  m.Lathe(kZero,
          {{kPondRadius + 0.2f, 0},
           {kPondRadius + 0.1f, 0.24f},
           {kPondRadius - 0.1f, 0.24f},
           {kPondRadius - 0.15f, 0.1f}},
          kStone, 12);
  // At this height the stone's inner side is about 1.46 from the middle, so the water's edge at
  // 1.5 is hidden in the rim.
  m.Lathe(kZero, {{kPondRadius - 0.1f, 0.14f}, {0, 0.14f}}, WithFinish(kWater, Finish::Water), 12);
  Rock(m, {0, 0, -2.15f}, {1.35f, 2.5f, 1.2f}, kConcrete.Darker(0.12f));
  Rock(m, {1.25f, 0, -1.7f}, {0.9f, 1.7f, 0.9f}, kConcrete);
  Rock(m, {-1.3f, 0, -1.65f}, {0.95f, 1.95f, 0.9f}, kConcrete.Darker(0.05f));
  Rock(m, {-1.8f, 0, -0.7f}, {0.55f, 0.7f, 0.55f}, kStone);
  // The top of this slab is level with kLip and its front edge is at kLip.z, so kLip is the edge
  // the water runs over. Moving kLip moves the slab, the fall and the foam together.
  m.Box(kLip + Vec3{0, -0.08f, -0.6f}, {1.1f, 0.16f, 1.2f}, kSlate.Lighter(0.3f), 0.05f);
  for (const Vec2 at : {Vec2{0.8f, 0.5f}, {-0.7f, 0.7f}, {-0.95f, 0.2f}}) {
    m.Lathe({at.x, 0.15f, at.y}, {{0.17f, 0}, {0, 0.005f}}, kLeaf, 7);
  }
  m.Sphere({0.8f, 0.2f, 0.5f}, 0.06f, kPink, 5);
}

// Built in the pond's space, like the rocks. The upright part rises from the pond at 0.14 to 2.26,
// which is inside the flat sheet (2.25 to 2.28), and is as wide there, 0.76, so no gap shows at
// the bend.
void FallingWater(MeshBuilder& m) {
  const Paint water = Glossy(kSky.Lighter(0.25f).WithAlpha(0.85f));
  m.Block(kLip + Vec3{-0.38f, 0, -0.9f}, kLip + Vec3{0.38f, 0.03f, 0.06f}, water);
  m.Taper({0, 0.14f, kLip.z + 0.05f}, {0.95f, 0.1f}, {0.76f, 0.05f}, kLip.y - 0.13f, water);
  m.Dome({0, 0.14f, kLip.z + 0.12f}, {0.62f, 0.14f, 0.32f}, kSnow);
}

// Hangs down from its origin, so a streak is placed by its upper end.
void Foam(MeshBuilder& m) { m.Panel({0, -0.2f, 0}, {0.05f, 0.4f}, kSnow); }

SceneObject& AddTrigger(SceneObject& object, Vec3 size, Vec3 center) {
  object.layer = layers::kZone;
  object.Add<BoxCollider>(size, center).SetTrigger();
  return object;
}

// The trigger stands on the ground and reaches 1.7 to either side of the gate, so it can be met
// from the street and from the garden.
void AddGate(SceneObject& garden) {
  auto& door = AddTrigger(garden.AddChild("GardenGate", kGate), {2, 2, 3.4f}, kUp).Add<Door>();
  for (const float side : {-1.f, 1.f}) {
    // The left leaf runs from its hinge towards +x, and the right one is turned half round to run
    // towards -x, so they meet in the middle with one shared mesh.
    const Spot hinge{kRight * side * kGateLeaf, side < 0 ? 0.f : 180.f};
    SceneObject& leaf = AddScenery(door.Object(), "GateLeaf", GateLeaf, hinge).Object();
    // The signs are opposite, +100 on the left and -100 on the right, because the leaves point
    // opposite ways: this swings both to the same side. `side` is copied since it ends with the
    // loop pass, while `leaf` refers to the scene object itself, which must outlive the clip.
    door.doorsAnim.emplace_back(leaf.Add<TweenClip>(
        [&leaf, side] { return tween::Spin(leaf, kUp * side * -100.f, 0.5f); }));
  }
}

// Water hangs under the rocks and foam under the water, so all of it is placed from the pond's
// middle. In the garden's space the trigger covers x from -33.4 to -7.4 and z from -9.3 to 34.7.
void AddWaterFall(SceneObject& garden) {
  constexpr int kStreaks = 9;
  SceneObject& rocks = AddScenery(garden, "Rockery", Rockery, {kPond}).Object();
  // It reaches over the street, so the water is running before the garden comes into view.
  auto& fall = AddTrigger(rocks, {26, 3, 44}, {0, 1.5f, 19}).Add<WaterFall>();
  SceneObject& water = AddScenery(rocks, "FallingWater", FallingWater).Object();
  fall.waterFall = water;
  for (int i = 0; i < kStreaks; ++i) {
    // Whole-number division gives steps of -4 to 4, so the streaks span 0.32 to each side, within
    // the water's 0.38. An even count would sit off centre. The 0.11 puts them just in front of
    // the water's face.
    const Spot top{kLip + Vec3{(i - kStreaks / 2) * 0.08f, 0, 0.11f}};
    auto& streak = AddScenery(water, "Foam", Foam, top).Object().Add<WaterScroll>();
    // Moved by all of this, a streak hangs from 0.45 to 0.05, with its foot under the pond's
    // surface at 0.14.
    streak.fall = -kUp * (kLip.y - 0.45f);
    // Phases stay below 1 and run 0, 0.38, 0.76, 0.14 and so on, so neighbouring streaks are not
    // in step.
    streak.phase = Repeat(i * 0.38f, 1);
  }
  ParticleStyle spray{.shape = ParticleShape::Disc,
                      .rate = 14,
                      .loops = true,
                      .life = 0.6f,
                      .speed = 1.6f,
                      .size = 0.07f,
                      .spread = 50,
                      .radius = 0.3f,
                      .gravity = 5};
  water.AddChild("Spray", {0, 0.25f, kLip.z + 0.2f}).Add<ParticleEmitter>(spray, true);
}

// Stands on its origin and looks towards +z. The tinted parts take the plumage that AddDove sets,
// while beak, legs and eyes keep their own colours, so birds of different plumage share one mesh.
void DoveBody(MeshBuilder& m) {
  m.Turned({0, 0.13f, 0}, {-18, 0, 0}, [&] {
    m.Ellipsoid(kZero, {0.07f, 0.07f, 0.125f}, Tinted(), 6);
    m.Box({0, 0.015f, -0.15f}, {0.08f, 0.012f, 0.13f}, Tinted(kSteel));
  });
  m.Sphere({0, 0.235f, 0.09f}, 0.048f, Tinted(), 6);
  m.Turned({0, 0.23f, 0.125f}, {90, 0, 0}, [&] {
    m.Lathe(kZero, {{0.015f, 0}, {0, 0.045f}}, kOrange, 3);
  });
  m.Mirrored([&] {
    m.Lathe({0.025f, 0, 0.01f}, {{0.012f, 0}, {0.005f, 0.08f}}, kCoral, 3);
    m.At({0.04f, 0.247f, 0.112f}, 65, [&] { m.Disc(kZero, 0.008f, kInk, 4); });
  });
}

// Folded back along the body.
void DoveWing(MeshBuilder& m) {
  // The points all have x = 0, so the mirrored copy falls on the same place and faces the other
  // way, which makes the flat wing visible from both sides.
  m.Mirrored([&] {
    m.Polygon({{0, 0.03f, 0.03f}, {0, -0.05f, 0}, {0, -0.05f, -0.1f}, {0, -0.02f, -0.2f}},
              Tinted(kSilver));
  });
}

// The names in the clips must match the parts that AddDove creates. Each track ends on the value
// it starts with, so the loops do not jump.
std::shared_ptr<const Rig> DoveRig() {
  auto rig = std::make_shared<Rig>();
  rig->Add({.name = "Idle", .length = 2.4f, .loops = true})
      .Turn(
          "Dove",
          {{0, kZero}, {0.5f, {0, 25, 0}}, {1.1f, {0, 25, 0}}, {1.6f, {0, -20, 0}}, {2.4f, kZero}});
  rig->Add({.name = "Eat", .length = 0.7f, .loops = true})
      .Turn("Dove", {{0, {15, 0, 0}},
                     {0.15f, {55, 0, 0}},
                     {0.3f, {20, 0, 0}},
                     {0.42f, {55, 0, 0}},
                     {0.7f, {15, 0, 0}}});
  // The fixed quarter turns spread the folded wing out to its side, and only the first angle
  // beats, between 55 and -40. The left wing has the other two signs reversed to mirror the right.
  rig->Add({.name = "Fly", .length = 0.2f, .loops = true, .fade = 0.05f})
      .Turn("RightWing", {{0, {55, -90, 90}}, {0.1f, {-40, -90, 90}}, {0.2f, {55, -90, 90}}})
      .Turn("LeftWing", {{0, {55, 90, -90}}, {0.1f, {-40, 90, -90}}, {0.2f, {55, 90, -90}}});
  return rig;
}

void AddDove(SceneObject& flock, const Spot& spot, Color plumage) {
  constexpr float kSeenWithin = 25;
  static const std::shared_ptr<const Rig> rig = DoveRig();
  SceneObject& bird = AddTrigger(AddAt(flock, "Bird", spot), {1, 0.4f, 1}, kUp * 0.25f);
  SceneObject& body = AddScenery(bird, "Dove", DoveBody).Object();
  AddScenery(body, "RightWing", DoveWing, {{0.068f, 0.17f, 0.03f}});
  AddScenery(body, "LeftWing", DoveWing, {{-0.068f, 0.17f, 0.03f}});
  // Has to come after the wings are added, or they would miss the tint and the draw distance.
  for (const auto& part : body.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    part->tint = plumage;
    part->drawDistance = kSeenWithin;
  }
  bird.Add<Animator>(rig, "Idle");
  auto& dove = bird.Add<DoveController>();
  dove.listModels = {body};
  // The count already includes this bird, so each dove of the flock gets a different seed and they
  // do not act in unison.
  dove.chance = RandomSource(flock.ChildCount());
}

}  // namespace

// The lawn and the boundaries use the plan's coordinates unchanged, so they fit the plan only
// while `garden` stands unmoved at its origin.
void AddGarden(SceneObject& garden) {
  AddScenery(garden, "Lawn", Lawn);
  AddTree(garden, {-23.6f, -7.4f}, TreeKind::Blossom, 1.15f);
  AddTree(garden, {-20, -12}, TreeKind::Pine, 1.5f);
  AddGate(garden);
  AddWaterFall(garden);
  // This boundary and the next leave x from -21.15 to -19.25 open, exactly the width of the two
  // leaves.
  AddBoundary(garden, {{kGarden.min.x, 0}, {kGate.x - kGateLeaf, 0.2f}});
  AddBoundary(garden, {{kGate.x + kGateLeaf, 0}, {kGarden.max.x, 0.2f}});
  AddBoundary(garden, {{kGarden.max.x - 0.8f, kGarden.min.y}, {kGarden.max.x, 0}});
  // Closes off the pond from its front edge, at z -4.7, to the back of the garden, rocks included.
  AddBoundary(garden, {{kPond.x - 2, kGarden.min.y}, {kPond.x + 2, kPond.z + kPondRadius}});
}

void AddDoves(SceneObject& town) {
  SceneObject& flock = AddTrigger(town.AddChild("Doves", {-2.5f, 0, 14.9f}), {5.5f, 2, 4}, kUp);
  // The birds' spots are relative to the flock, and must stay inside its trigger of 5.5 by 4 for
  // it to cover them.
  flock.Add<DoveList>();
  AddDove(flock, {{-0.9f, 0, 0.2f}, 120}, kSnow);
  AddDove(flock, {{-0.2f, 0, -0.4f}, 200}, kSilver);
  AddDove(flock, {{0.5f, 0, 0.4f}, 280}, kSnow);
  AddDove(flock, {{1.1f, 0, -0.2f}, 30}, kSteel.Lighter(0.3f));
}

}  // namespace dunholt::town
