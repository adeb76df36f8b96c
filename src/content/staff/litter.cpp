// The pool "Garbage", and the broom that sweeps it up. The origin of each is its middle.
#include "content/art/palette.h"
#include "content/staff/incidents.h"
#include "content/stock/movable.h"
#include "engine/core/strings.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "framework/layers.h"
#include "staff/litter/broom.h"
#include "staff/litter/garbage.h"

namespace dunholt {
namespace {

using namespace palette;

// Litter is drawn half as large again as life, to be seen from across the store.
constexpr float kExaggeration = 1.5f;
// One box serves as collider for every kind of litter, whatever its model, so a new model should
// roughly fill it. Half its height is also how far the models are lowered in BuildLitter.
constexpr Vec3 kLitterSize{0.3f, 0.11f, 0.26f};
constexpr float kLitterDrawDistance = 25;
constexpr Vec3 kBroomSize{0.36f, 1.3f, 0.2f};

// Runs the shapes with their y axis along x, lifted so that a round thing lies on the floor.
void Lying(MeshBuilder& m, float radius, float length, const MeshBuilder::Shapes& shapes) {
  // The turn about z sends the y axis to minus x, and the shift by half the length centres the
  // result. A can of length 0.14 runs from x = 0.07, its bottom, to x = -0.07, its top.
  m.Turned({length / 2, radius, 0}, {0, 0, 90}, shapes);
}

void Can(MeshBuilder& m, Color color) {
  Lying(m, 0.036f, 0.14f, [&] {
    m.Lathe(kZero, {{0, 0}, {0.036f, 0.012f}}, Glossy(kSilver), 7);
    m.Lathe(kZero, {{0.036f, 0.012f}, {0.024f, 0.065f}, {0.036f, 0.12f}}, Glossy(color), 7);
    m.Lathe(kZero, {{0.036f, 0.12f}, {0.027f, 0.14f}, {0, 0.135f}}, Glossy(kSilver), 7);
  });
}

void Bottle(MeshBuilder& m, Color color) {
  Lying(m, 0.032f, 0.2f, [&] {
    m.Lathe(kZero, {{0, 0}, {0.031f, 0}, {0.031f, 0.12f}, {0.012f, 0.175f}}, Glossy(color), 6);
    // The label is a band 3 mm wider than the bottle, so it is not hidden inside it.
    m.Lathe(kZero, {{0.034f, 0.04f}, {0.034f, 0.095f}}, kSnow, 6);
    m.Cylinder({0, 0.175f, 0}, 0.015f, 0.022f, kRed, 5);
  });
}

// The cup's wide end falls at x = -0.03: Lying puts it at -0.06 and the shift adds 0.03. The
// puddle starts at that same x, so it seems to run out of the cup. Move one and the other must
// follow.
void Cup(MeshBuilder& m, Color color) {
  m.At({0.03f, 0, 0}, [&] {
    Lying(m, 0.042f, 0.12f, [&] {
      m.Cone(kZero, 0.03f, 0.044f, 0.12f, kSnow, 7);
      m.Lathe(kZero, {{0.037f, 0.035f}, {0.043f, 0.09f}}, color, 7);
    });
  });
  m.Prism({{-0.03f, 0}, {-0.06f, 0.06f}, {-0.12f, 0.07f}, {-0.14f, 0}, {-0.09f, -0.06f}}, 0.002f,
          0.005f, Glossy(kWalnut));
}

void PaperBalls(MeshBuilder& m, Color color) {
  // This setting stays on the builder for whatever is added after it, so it comes before both
  // balls.
  m.faceted = true;
  m.Turned({-0.035f, 0.042f, 0.01f}, {30, 10, 50}, [&] { m.Sphere(kZero, 0.05f, color, 5); });
  m.Turned({0.055f, 0.03f, -0.03f}, {70, 40, 0},
           [&] { m.Sphere(kZero, 0.035f, color.Darker(0.1f), 5); });
}

// One strip is drawn and repeated four times around the upright axis. Its first beam falls from
// 0.055 in the middle to 0.012, and the second carries on from there almost flat along the floor.
void Peel(MeshBuilder& m, Color color) {
  m.Around(4, [&] {
    m.Beam({0, 0.055f, 0.005f}, {0, 0.012f, 0.045f}, {0.036f, 0.008f}, color);
    m.Beam({0, 0.012f, 0.042f}, {0, 0.006f, 0.105f}, {0.028f, 0.008f}, color.Lighter(0.2f));
  });
  m.Tube({0, 0.05f, 0}, {0.012f, 0.09f, 0}, 0.009f, kCocoa, 4);
}

// The flesh narrows from 0.042 to 0.016 and widens again between two coloured ends. The three
// pieces share their edge points, so a changed radius has to be changed in both neighbours.
void Core(MeshBuilder& m, Color color) {
  Lying(m, 0.04f, 0.11f, [&] {
    m.Lathe(kZero, {{0, 0}, {0.03f, 0}, {0.042f, 0.025f}}, color, 6);
    m.Lathe(kZero, {{0.042f, 0.025f}, {0.016f, 0.055f}, {0.042f, 0.085f}}, kButter, 6);
    m.Lathe(kZero, {{0.042f, 0.085f}, {0.03f, 0.11f}, {0, 0.1f}}, color, 6);
    m.Tube({0, 0.1f, 0}, {0.01f, 0.135f, 0}, 0.005f, kCocoa, 3);
  });
}

void CrispBag(MeshBuilder& m, Color color) {
  m.Taper(kZero, {0.13f, 0.17f}, {0.08f, 0.11f}, 0.03f, Glossy(color));
  // Lies 2 mm above the top of the bag, which ends at 0.03; at the same height the two would
  // flicker.
  m.Tile({0, 0.032f, 0}, {0.06f, 0.07f}, kButter);
  m.Cylinder({0.02f, 0, 0.115f}, 0.022f, 0.006f, kYellow, 5);
  m.Cylinder({-0.04f, 0, 0.13f}, 0.018f, 0.006f, kYellow, 5);
}

void JuiceCarton(MeshBuilder& m, Color color) {
  m.Box({0, 0.024f, 0}, {0.13f, 0.048f, 0.08f}, color);
  m.Tile({0, 0.05f, 0}, {0.06f, 0.055f}, kSnow);
  m.Pipe({{0.06f, 0.03f, 0.02f}, {0.11f, 0.03f, 0.02f}, {0.13f, 0.03f, 0.06f}}, 0.005f, kSnow, 3);
}

void Newspaper(MeshBuilder& m, Color color) {
  // The lower sheet fills heights 0 to 0.008 and is turned by 25 degrees, so its corners show
  // under the upper one, which fills 0.008 to 0.016. The print lies at 0.018, clear of the paper.
  m.At(kZero, 25, [&] { m.Box({0, 0.004f, 0}, {0.15f, 0.008f, 0.19f}, kStone); });
  m.Box({0, 0.012f, 0}, {0.15f, 0.008f, 0.19f}, kSnow);
  m.Tile({0, 0.018f, 0.06f}, {0.12f, 0.035f}, color);
  for (const float z : {0.015f, -0.015f, -0.045f}) m.Tile({0, 0.018f, z}, {0.12f, 0.01f}, kSteel);
}

// A shape and the two colours it comes in. The function is called once for each colour, so it must
// take its main colour from the argument.
struct LitterKind {
  void (*model)(MeshBuilder&, Color);
  Color colors[2];
};

// The order matters: garbage_001 takes the first entry, garbage_002 the second, and so on. With
// fewer entries than kKinds the rest would have a null model function, which BuildLitter would
// call.
constexpr LitterKind kLitterKinds[GarbageRaycast::kKinds] = {
    {Can, {kRed, kBlue}},           {Bottle, {kSky, kGreen}},       {Cup, {kBrand, kAccent}},
    {PaperBalls, {kSky, kPink}},    {Peel, {kYellow, kGold}},       {Core, {kRed, kLime}},
    {CrispBag, {kOrange, kPurple}}, {JuiceCarton, {kGreen, kWine}}, {Newspaper, {kNavy, kRed}}};

// The numbers start at 1, and BuildLitter takes that 1 off again to index the table.
std::vector<std::string> LitterNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= GarbageRaycast::kKinds; ++n) names.push_back(fmt::format("garbage_00{}", n));
  return names;
}

void BuildLitter(SceneObject& root) {
  root.layer = layers::kTappable;
  auto& body = root.Add<RigidBody>();
  // It slides and spins but stays the right way up, as its model expects.
  body.frozenRotation = {.x = true, .z = true};
  body.angularDrag = 2;
  root.Add<BoxCollider>(kLitterSize);

  auto& variety = root.Add<ModelsGarbage>();
  // "garbage_003" splits into "garbage" and "003", which gives 3 and then index 2, the cup. The
  // parsed value is used unchecked, so the name must end in a number from 1 to kKinds.
  const LitterKind& kind = kLitterKinds[*ParseInt(Split(root.name, '_').back()) - 1];
  for (const Color color : kind.colors) {
    // The colour is part of the key, because both variants share the root's name; without it the
    // second would get the mesh of the first.
    const MeshPtr mesh = CachedMesh(root.name + ColorText(color), [&](MeshBuilder& m) {
      m.Scaled(Vec3(kExaggeration), [&] { kind.model(m, color); });
    });
    // The shapes are drawn upward from the floor at y = 0, while the root's origin is the middle
    // of the box, so the model is lowered by 0.055.
    MeshRenderer& model = AddModel(root, "Model", mesh, -kUp * kLitterSize.y / 2.f);
    model.drawDistance = kLitterDrawDistance;
    // The list is empty on the first round alone, so the first colour starts visible and the
    // second hidden. The test has to stay ahead of the push_back.
    model.Object().SetActive(variety.models.empty());
    variety.models.push_back(model.Object());
  }

  auto& piece = root.Add<GarbageRaycast>();
  piece.posCleaner = root.AddChild("CleanerPoint");
  piece.dust = root.AddChild("Dust").Add<ParticleEmitter>(ParticleStyle::Dust());
  root.Add<Outline>();
  root.Add<ObjectRaycastDisplay>();
}

void BroomModel(MeshBuilder& m) {
  // The parts below are measured from the floor up, and this moves the origin to the middle. The
  // grip ends at 1.28 plus its radius of 0.022, in line with the 1.3 of kBroomSize.
  m.At(-kUp * kBroomSize.y / 2.f, [&] {
    m.Taper(kZero, {0.36f, 0.1f}, {0.27f, 0.05f}, 0.16f, kGold);
    for (const float x : {-0.09f, 0.f, 0.09f}) {
      // The strips are 0.104 deep against 0.1 for the bristles, so they stand out by 2 mm in front
      // and behind.
      m.Taper({x, 0.002f, 0}, {0.012f, 0.104f}, {0.008f, 0.054f}, 0.155f, kOak);
    }
    m.Box({0, 0.185f, 0}, {0.31f, 0.06f, 0.075f}, kBrand, 0.015f);
    m.Cone({0, 0.21f, 0}, 0.032f, 0.02f, 0.07f, kBrand, 6);
    m.Tube({0, 0.2f, 0}, {0, 1.2f, 0}, 0.017f, kPine);
    m.Capsule({0, 1.15f, 0}, {0, 1.28f, 0}, 0.022f, kAccent, 6);
  });
}

// In the hand its y axis points back at the player and its x axis down.
std::shared_ptr<const Rig> SweepRig() {
  auto rig = std::make_shared<Rig>();
  // Both tracks start and end at zero, so the loop closes without a jump, though the clip has no
  // fade. The stroke reaches farthest at 0.25, halfway through, while the turn swings from -16 to
  // 24 degrees about x between 0.12 and 0.32.
  rig->Add({.name = Broom::kSweepClip, .length = 0.5f, .loops = true, .fade = 0})
      .Move("Model", {{0, kZero}, {0.25f, {0.05f, -0.3f, -0.12f}}, {0.5f, kZero}})
      .Turn("Model", {{0, kZero}, {0.12f, {-16, 0, 6}}, {0.32f, {24, 0, 6}}, {0.5f, kZero}});
  return rig;
}

void BuildBroom(SceneObject& root) {
  root.layer = layers::kTappable;
  root.Add<RigidBody>().angularDrag = 1.5f;
  // The sweep clip addresses this child by the name "Model", so the two names must agree. As the
  // clip moves the child and not the root, the collider keeps still during a sweep.
  SceneObject& model = AddModel(root, "Model", CachedMesh(BroomModel)).Object();
  MakeMovable(root, model, root.Add<BoxCollider>(kBroomSize),
              {.posType = PutDownPositionType::GroundAndOutMarket,
               .blocksOthers = false,
               .canPlaceArea = true});
  Animator& animator = root.Add<Animator>(SweepRig());
  auto& broom = root.Add<Broom>();
  broom.objectType = ObjectType::Broom;
  broom.animator = animator;
  broom.broomRaycast = root.Add<BroomRaycast>();
}

const TemplateFamily kLitter(GarbageRaycast::kPool, LitterNames, BuildLitter);
const Template kBroom("Shelves/Broom", BuildBroom);

// For the icon the broom leans by 35 degrees, so that its length fits a square better, and is
// widened by half in x and z while its length stays, or the handle would be too thin to make out.
const SpriteDefinition kBroomIcon("Shelves Icon/item_Broom", [](int pixels) {
  const MeshPtr leaning = CachedMesh("leaning broom", [](MeshBuilder& m) {
    m.Turned(kZero, {0, 0, 35}, [&] { m.Scaled({1.5f, 1, 1.5f}, [&] { BroomModel(m); }); });
  });
  return Renderer::RenderIcon(leaning, {.pixels = pixels});
});

}  // namespace

void AddLitter(SceneObject& scene) {
  scene.AddChild("Litter").Add<GarbageManager>();
  scene.AddChild("Brooms").Add<BroomManager>();
}

}  // namespace dunholt
