/*
 * Builds the room of the "Sandbox" scene in code. BuildSandbox adds the room, racks, boxes and
 * walkers to one object, then makes the visitor and passes it to BuildSandboxScreen, which
 * supplies the joystick that the visitor walks by. The MeshBuilder functions shape models around a
 * local origin, and the Add functions place them with their colliders and layers. The layer
 * kTappable decides what the visitor's tap can use.
 */
#include "content/art/palette.h"
#include "content/people/person.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/layers.h"
#include "sandbox/sandbox.h"

namespace dunholt {
namespace {

using namespace palette;

constexpr float kHalfRoom = 10;
constexpr float kRoomHeight = 4;
constexpr Vec3 kRackSize{3.2f, 1.9f, 0.6f};
// 20 racks of 5 boards with 30 props each.
constexpr int kRackColumns = 4, kRackRows = 5, kBoards = 5, kPropsAlong = 15, kPropsDeep = 2;
constexpr int kBoxes = 24;
constexpr int kWalkers = 30;
constexpr int kCustomerLooks = 12;
constexpr Vec3 kBoxSize{0.5f, 0.4f, 0.5f};
constexpr Color kPropColors[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink};

// The top face of a board: 0.15 for board 0, 0.5 for board 1, up to 1.55 for board 4. Rack hangs
// its boards just under this height and AddRacks stands the props on it, so both must use it.
float BoardHeight(int board) { return 0.15f + 0.35f * board; }

class Wanderer : public Component {
  void Shown() override { StartRoutine(Wander(Object().Get<NavAgent>())); }

  // Static, with the agent as a parameter, so that the coroutine keeps its own Ref and needs no
  // `this`.
  static Routine Wander(Ref<NavAgent> agent) {
    for (;;) {
      agent->SetDestination({Random::Range(-9.f, 9.f), 0, Random::Range(-4.f, 9.f)});
      while (agent->RemainingDistance() > 0.5f) co_await Seconds(0.25f);
    }
  }
};

void Room(MeshBuilder& m) {
  for (float x = 1 - kHalfRoom; x < kHalfRoom; x += 2) {
    for (float z = 1 - kHalfRoom; z < kHalfRoom; z += 2) {
      // The centres are odd numbers, so (x + z) / 2 is whole and changes by one from tile to tile,
      // which makes a chessboard. A negative odd number leaves -1, which still counts as true: the
      // tile at (-9, -9) gives -9 and is cream.
      m.Tile({x, 0, z}, {2, 2}, RoundToInt((x + z) / 2) % 2 ? kCream : kSand);
      m.Box({x, kRoomHeight - 0.03f, z}, {0.8f, 0.06f, 0.2f}, Unlit(kLampLight));
    }
  }
  m.Box({0, kRoomHeight + 0.1f, 0}, {2 * kHalfRoom, 0.2f, 2 * kHalfRoom}, kSnow);
  m.Around(4, [&] {
    m.Panel({0, 0.5f, -kHalfRoom}, {2 * kHalfRoom, 1}, kBrand);
    m.Panel({0, (kRoomHeight + 1) / 2, -kHalfRoom}, {2 * kHalfRoom, kRoomHeight - 1}, kBrandLight);
  });
}

void Rack(MeshBuilder& m) {
  m.Box({0, kRackSize.y / 2, -0.27f}, {kRackSize.x, kRackSize.y, 0.06f}, kOak);
  m.Mirrored([&] { m.Box({1.58f, kRackSize.y / 2, 0}, {0.06f, kRackSize.y, 0.62f}, kWalnut); });
  for (int board = 0; board < kBoards; ++board) {
    m.Box({0, BoardHeight(board) - 0.02f, 0}, {kRackSize.x - 0.1f, 0.04f, kRackSize.z}, kPine);
  }
  m.ShadeFoot();
}

void FarBottle(MeshBuilder& m) { m.Taper(kZero, {0.12f, 0.12f}, {0.05f, 0.05f}, 0.26f, Tinted()); }

MeshPtr BottleMesh() {
  MeshBuilder m;
  m.Lathe(kZero, {{0.06f, 0}, {0.06f, 0.16f}, {0.025f, 0.22f}}, Glossy(Tinted()), 7);
  m.Cylinder({0, 0.22f, 0}, 0.028f, 0.04f, kSnow, 5);
  return m.Build(CachedMesh(FarBottle));
}

void Carton(MeshBuilder& m) {
  m.Box(kZero, kBoxSize, kCardboard, 0.015f);
  // The tape is 0.004 larger than the carton, so it stands out by 0.002 on each side. Faces at the
  // same depth would flicker.
  m.Box(kZero, {0.1f, kBoxSize.y + 0.004f, kBoxSize.z + 0.004f}, kButter);
}

void Till(MeshBuilder& m) {
  m.Box({0, 0.5f, 0}, {0.8f, 1, 0.6f}, kBrandDark, 0.03f);
  m.Box({0, 1.2f, 0}, {0.5f, 0.4f, 0.3f}, kAccent, 0.03f);
  m.Label({0, 1.2f, 0.152f}, {0.3f, 0.3f}, "🔔");
}

// `base` is the middle of the underside, so the collider is raised by half its height. The floor,
// one unit thick with its base at -1, has its top at 0.
SceneObject& AddSolid(SceneObject& parent, std::string name, int layer, Vec3 base, Vec3 size,
                      float yaw = 0) {
  SceneObject& solid = parent.AddChild(std::move(name), base, yaw);
  solid.layer = layer;
  solid.Add<BoxCollider>(size, kUp * size.y / 2.f);
  return solid;
}

void AddRoom(SceneObject& scene) {
  AddModel(scene, "Room", CachedMesh(Room));
  scene.Add<Environment>();
  scene.Add<IndoorLight>(
      Bounds::Around({0, 2, 0}, {2 * kHalfRoom + 0.2f, 4.2f, 2 * kHalfRoom + 0.2f}));
  scene.Add<NavSurface>().layers = layers::kWalkMask;
  AddSolid(scene, "Floor", layers::kFloor, -kUp, {2 * kHalfRoom, 1, 2 * kHalfRoom});
  for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
    AddSolid(scene, "Wall", layers::kWall, FromYaw(yaw) * kForward * (kHalfRoom + 0.5f),
             {2 * kHalfRoom, kRoomHeight, 1}, yaw);
  }
  // In the far corner, behind all the racks.
  SceneObject& till =
      AddSolid(scene, "Till", layers::kTappable, {-9, 0, 9.5f}, {0.8f, 1.4f, 0.6f}, 180);
  AddModel(till, "Model", CachedMesh(Till));
  scene.AddChild("Corner", {9, 0, 9});
}

void AddRacks(SceneObject& scene) {
  const MeshPtr bottle = BottleMesh();
  for (int index = 0; index < kRackColumns * kRackRows; ++index) {
    const Vec3 base(index % kRackColumns * 4.7f - 7.05f, 0, index / kRackColumns * 2.6f - 3);
    // The back of a rack is at its local -z, so the turn of 180 degrees shows the open side to the
    // visitor, who starts at z -9.
    SceneObject& rack =
        AddSolid(scene, fmt::format("Rack_{}", index), layers::kTappable, base, kRackSize, 180);
    AddModel(rack, "Model", CachedMesh(Rack));
    AddShadow(rack, {kRackSize.x, kRackSize.z});
    for (int prop = 0; prop < kBoards * kPropsAlong * kPropsDeep; ++prop) {
      // Counts along the board, then in depth, then upwards: prop 37 has along 7, deep 0 and board
      // 1, so it stands at x 0, height 0.5 and z 0.18 in its rack.
      const int along = prop % kPropsAlong, deep = prop / kPropsAlong % kPropsDeep;
      const int board = prop / (kPropsAlong * kPropsDeep);
      AddModel(rack, "Prop", bottle, {along * 0.2f - 1.4f, BoardHeight(board), 0.18f - deep * 0.2f})
          .tint = kPropColors[(index + board * 2 + along / 5) % std::size(kPropColors)];
    }
  }
}

void AddBoxes(SceneObject& scene) {
  for (int index = 0; index < kBoxes; ++index) {
    // Four boxes to a level, in a square of two by two with a random shift. Levels are 0.52 apart
    // and a box is 0.4 high, so they start clear of each other. Box 7 is in level 1, at height
    // 1.52.
    const Vec2 spread = Random::InsideCircle() * 0.15f + Vec2(index % 2, index / 2 % 2) * 0.75f;
    SceneObject& box = scene.AddChild(fmt::format("Box_{}", index),
                                      {2 + spread.x, 1 + index / 4 * 0.52f, spread.y - 5.8f},
                                      Random::Range(0.f, 90.f));
    box.layer = layers::kTappable;
    box.Add<BoxCollider>(kBoxSize);
    box.Add<RigidBody>(2.f);
    box.Add<MeshRenderer>(CachedMesh(Carton));
  }
}

void AddWalkers(SceneObject& scene) {
  for (int index = 0; index < kWalkers; ++index) {
    SceneObject& walker = scene.AddChild(fmt::format("Walker_{}", index),
                                         {index % 10 * 1.8f - 8, 0, index / 10 * 2.6f - 4.2f});
    walker.layer = layers::kTappable;
    walker.Add<CapsuleCollider>(people::kRadius, people::kHeight, kUp * people::kHeight / 2.f)
        .SetTrigger();
    people::AddPerson(walker.AddChild("Model"), people::CustomerLook(1 + index % kCustomerLooks),
                      "Walk");
    // The agent goes on before the Wanderer, which looks for it when shown.
    walker.Add<NavAgent>().speed = Random::Range(1.f, 1.5f);
    walker.Add<Wanderer>();
  }
}

// Leaves `stick` unset. BuildSandboxScreen binds it, and the visitor's physics step reads it
// unchecked.
SandboxVisitor& AddVisitor(SceneObject& scene) {
  SceneObject& body = scene.AddChild("Visitor", {0, 0, -9});
  body.layer = layers::kPlayer;
  body.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
  body.Add<CharacterBody>();
  auto& visitor = body.Add<SandboxVisitor>();
  visitor.head = body.AddChild("Head", kUp * 1.6f);
  visitor.head->Add<Camera>();
  return visitor;
}

void BuildSandbox(SceneObject& root) {
  SceneObject& scene = root.AddChild("Sandbox");
  AddRoom(scene);
  AddRacks(scene);
  AddBoxes(scene);
  AddWalkers(scene);
  BuildSandboxScreen(root.AddChild("Canvas"), AddVisitor(scene));
}

// Nothing here reads this constant. Its construction ties the name to the builder, so it must stay
// though it looks unused.
const SceneDefinition kSandbox("Sandbox", BuildSandbox);

}  // namespace
}  // namespace dunholt
