/*
 * Builds the trees, lamps, cars and other small things outdoors from simple shapes and places them
 * in the scene. A model function writes shapes to a MeshBuilder around its own origin, standing on
 * y = 0, with the front of a bench or a car towards +z. The Add functions hand a model to
 * AddScenery, then hang shadows, colliders and lights on the object it made; box-shaped props
 * share AddProp for this. The public functions that take a builder only draw, and add no object.
 * Variety comes from positions and indices, not from chance, so the same town is built each time.
 */
#include "content/town/street_props.h"

#include <fmt/format.h>

#include <utility>

#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "engine/render/environment.h"

namespace dunholt::town {
namespace {

using namespace palette;
using plan::Spot;

constexpr Color kIron = Color::Hex(0x2F4F52);
constexpr Color kCarGlass = Color::Hex(0x5E86A6);
// About the middle of StreetLamp's glass, which runs from 3.3 to 3.78. The light hangs here and
// the collider ends here, so change it along with the model.
constexpr float kLanternHeight = 3.55f;
// A prop is drawn from this many times its own size away.
constexpr float kSeenFromPerMetre = 24;

// The y of a ground point becomes z in the world.
Spot At(Vec2 ground, float yaw = 0) { return {{ground.x, 0, ground.y}, yaw}; }

// Puts back the earlier setting, not false, so a call nested in another leaves the rest of the
// outer shapes faceted.
void Faceted(MeshBuilder& m, const MeshBuilder::Shapes& shapes) {
  const bool was = std::exchange(m.faceted, true);
  shapes();
  m.faceted = was;
}

// Makes shapes along +x, from 0 to the distance between the points.
void AlongGround(MeshBuilder& m, Vec3 from, Vec3 to, const std::function<void(float)>& shapes) {
  // Only the yaw is kept, so the shapes stay level. The distance does count a difference in
  // height, so the two points should be equally high for the run to end at `to`.
  m.At(from, ToEuler(LookRotation(to - from)).y - 90, [&] { shapes(glm::distance(from, to)); });
}

// A ball of leaves, sunlit above and dark below.
void Crown(MeshBuilder& m, Vec3 center, float radius, Color color, int sides) {
  const auto shade = [&](Vertex& vertex) {
    // The colour has to come first, from the true normal: straight up gives 1 and the lightest
    // shade, straight down 0 and the darkest. The bent normal below would lighten the underside.
    vertex.color = Lerp(color.Darker(0.14f), color.Lighter(0.1f), vertex.normal.y * 0.5f + 0.5f);
    // Leaves let light through, so even the side away from the sun catches some.
    vertex.normal = Normalized(vertex.normal + kUp * 0.7f);
  };
  m.Edit(shade, [&] {
    // The angles follow from the centre, so the crowns of one tree don't all show the same facets:
    // x 0.95 and z 0.3 give 50, 21 and 9 degrees.
    m.Turned(center, {center.x * 40 + 12, center.z * 70, 9},
             [&] { Faceted(m, [&] { m.Sphere(kZero, radius, color, sides); }); });
  });
}

void LeafyTree(MeshBuilder& m, Color leaves) {
  m.Lathe(kZero, {{0.26f, 0}, {0.16f, 0.4f}, {0.11f, 2.8f}}, kWalnut, 6);
  m.Beam({0, 1.8f, 0}, {0.7f, 2.8f, 0.2f}, {0.1f, 0.1f}, kWalnut);
  Crown(m, {0, 3.75f, 0}, 1.35f, leaves, 8);
  Crown(m, {0.95f, 3.05f, 0.3f}, 0.85f, leaves.Lighter(0.06f), 6);
  Crown(m, {-0.8f, 3.1f, 0.45f}, 0.9f, leaves.Darker(0.04f), 6);
  Crown(m, {-0.1f, 3.0f, -0.9f}, 0.8f, leaves, 6);
}

// Takes LeafyTree's place in the distance. Keep the two alike in height and width, or the tree
// will visibly change shape as they swap.
void FarLeafyTree(MeshBuilder& m, Color leaves) {
  m.Lathe(kZero, {{0.2f, 0}, {0.11f, 2.8f}}, kWalnut, 4);
  Crown(m, {0, 3.75f, 0}, 1.4f, leaves, 6);
  // At comes before Scaled so that the crown is flattened about its own middle: it stays at 3.05,
  // 1.65 in radius but only 0.825 up and down. It covers for the three side crowns.
  m.At({0, 3.05f, 0}, [&] { m.Scaled({1, 0.5f, 1}, [&] { Crown(m, kZero, 1.65f, leaves, 5); }); });
}

void PineTree(MeshBuilder& m) {
  m.Lathe(kZero, {{0.22f, 0}, {0.14f, 1.6f}}, kWalnut, 5);
  Faceted(m, [&] {
    for (int tier = 0; tier < 4; ++tier) {
      // Tiers start 1 apart but are 1.9 to 1.6 tall, so each reaches well into the next and no
      // trunk shows between them. The turn keeps their corners from lining up.
      m.At({0, 1.3f + tier * 1.0f, 0}, tier * 25.f, [&] {
        m.Cone(kZero, 1.55f - tier * 0.3f, 0, 1.9f - tier * 0.1f, kForest.Lighter(tier * 0.04f), 7);
      });
    }
  });
}

void TreeBed(MeshBuilder& m) {
  m.Lathe(kZero, {{0.66f, 0}, {0.64f, 0.08f}, {0.54f, 0.08f}}, kStone, 10);
  m.Lathe(kZero, {{0.55f, 0.06f}, {0, 0.1f}}, kGrass, 10);
}

void StreetLamp(MeshBuilder& m) {
  m.Lathe(kZero, {{0.17f, 0}, {0.15f, 0.55f}, {0.06f, 0.75f}, {0.045f, 3.15f}, {0.15f, 3.3f}},
          kIron, 6);
  m.Taper({0, 3.3f, 0}, {0.24f, 0.24f}, {0.38f, 0.38f}, 0.48f, LitAtNight(kCream, kLampLight));
  m.Taper({0, 3.78f, 0}, {0.54f, 0.54f}, {0.08f, 0.08f}, 0.24f, kIron);
  m.Lathe({0, 4, 0}, {{0.05f, 0}, {0, 0.2f}}, kGold, 4);
}

void Bench(MeshBuilder& m) {
  for (const float z : {-0.14f, 0.02f, 0.18f}) m.Box({0, 0.43f, z}, {1.6f, 0.04f, 0.135f}, kOak);
  for (const float y : {0.63f, 0.81f}) {
    // Moves each board back as it gets higher, to lie against the front of the leaning iron below:
    // z is -0.25 at 0.63 and -0.29 at 0.81.
    m.Turned({0, y, -0.14f - y * 0.18f}, {-10, 0, 0}, [&] {
      m.Box(kZero, {1.6f, 0.14f, 0.035f}, kOak);
    });
  }
  m.Mirrored([&] {
    m.Beam({0.7f, 0, -0.2f}, {0.7f, 0.9f, -0.34f}, {0.06f, 0.06f}, kIron);
    m.Box({0.7f, 0.205f, 0.19f}, {0.06f, 0.41f, 0.06f}, kIron);
    m.Box({0.7f, 0.38f, -0.02f}, {0.055f, 0.06f, 0.48f}, kIron);
  });
  // One board each for seat and back, with the outlines of the slats they replace.
  m.FromAfar([](MeshBuilder& far) {
    far.Box({0, 0.43f, 0.02f}, {1.6f, 0.04f, 0.45f}, kOak);
    far.Box({0, 0.72f, -0.27f}, {1.6f, 0.3f, 0.04f}, kOak);
    far.Mirrored([&] {
      far.Taper({0.7f, 0, -0.04f}, {0.06f, 0.4f}, {0.06f, 0.46f}, 0.41f, kIron);
    });
  });
}

void Planter(MeshBuilder& m) {
  m.Taper(kZero, {1.1f, 0.38f}, {1.22f, 0.48f}, 0.4f, kOak);
  m.Box({0, 0.4f, 0}, {1.28f, 0.06f, 0.54f}, kWalnut);
  // The scale also moves the flowers: 0.33 * 1.3 is 0.429, just under the top of the soil at 0.43.
  // Change the two together.
  m.Scaled({1, 1.3f, 1.5f}, [&] { Flowers(m, {0, 0.33f, 0}, 1.1f, 0); });
}

void Hydrant(MeshBuilder& m) {
  m.Lathe(kZero, {{0.15f, 0}, {0.11f, 0.08f}, {0.11f, 0.55f}}, kRed, 7);
  m.Dome({0, 0.55f, 0}, {0.13f, 0.14f, 0.13f}, kRed, 7);
  m.Cylinder({0, 0.52f, 0}, 0.145f, 0.04f, kSnow, 7);
  m.Tube({-0.18f, 0.4f, 0}, {0.18f, 0.4f, 0}, 0.055f, kSnow);
}

void PostBox(MeshBuilder& m) {
  m.Box({0, 0.35f, 0}, {0.14f, 0.7f, 0.14f}, kCharcoal);
  m.At({0, 0.98f, 0}, [&] {
    m.Extrude(RoundedRectangle({0.52f, 0.62f}, 0.12f), -0.2f, 0.2f, kYellow);
  });
  // The front of the box is at 0.2. The 3 mm keep the slot and the label from flickering against
  // it.
  m.Panel({0, 1.14f, 0.203f}, {0.32f, 0.05f}, kInk);
  m.Label({0, 0.9f, 0.203f}, {0.26f, 0.26f}, "📯", kWhite, kYellow);
}

// The axles are at the height of the radius, so the tyres just touch the ground. halfTrack is the
// outer face of the tyre; both vehicles pass a little more than half their body's width, so the
// wheels show.
void Wheels(MeshBuilder& m, float halfTrack, float halfBase, float radius) {
  m.Mirrored([&] {
    for (const float z : {-halfBase, halfBase}) {
      m.Tube({halfTrack - 0.22f, radius, z}, {halfTrack, radius, z}, radius, kInk, 10);
      m.At({halfTrack + 0.005f, radius, z}, 90, [&] { m.Disc(kZero, radius * 0.55f, kSilver, 8); });
    }
  });
}

// The lamps and bumpers of a body that is `half` wide and long.
void Fittings(MeshBuilder& m, Vec2 half, float lampHeight) {
  // Half a turn makes the rear bumper from the front one. The lamps differ between the ends, so
  // they are placed one by one below.
  m.Around(2, [&] { m.Box({0, 0.38f, half.y}, {half.x * 1.9f, 0.14f, 0.16f}, kSilver); });
  m.Panel({0, lampHeight - 0.03f, half.y + 0.004f}, {half.x * 0.75f, 0.14f}, kCharcoal);
  m.Mirrored([&] {
    m.Disc({half.x * 0.64f, lampHeight, half.y + 0.004f}, 0.115f, Glossy(kButter), 8);
    m.At({half.x * 0.64f, lampHeight, -half.y - 0.004f}, 180, [&] {
      m.Panel(kZero, {0.24f, 0.12f}, kRed);
    });
  });
}

void Car(MeshBuilder& m) {
  // Only the parts in this paint are left for the renderer's tint, which AddCar sets; glass, roof
  // and fittings have colours of their own.
  const Paint body = Glossy(Tinted());
  m.Box({0, 0.6f, 0}, {1.64f, 0.68f, 3.6f}, body, 0.15f);
  m.Taper({0, 0.93f, -0.25f}, {1.42f, 2.2f}, {1.2f, 1.45f}, 0.52f, Glossy(kCarGlass));
  m.Box({0, 1.47f, -0.25f}, {1.3f, 0.1f, 1.6f}, Glossy(kSnow), 0.045f);
  m.Mirrored([&] {
    // Pillars at the rear, middle and front of the side glass. Their ends follow the slope of the
    // Taper above, so move them if the glass changes.
    for (const float end : {-1.f, 0.f, 1.f}) {
      m.Beam({0.69f, 0.92f, -0.25f + end * 1.08f}, {0.585f, 1.45f, -0.25f + end * 0.72f},
             {0.07f, 0.08f}, body);
    }
  });
  Wheels(m, 0.86f, 1.12f, 0.33f);
  Fittings(m, {0.82f, 1.8f}, 0.66f);
  m.FromAfar([&](MeshBuilder& far) {
    far.Taper({0, 0.26f, 0}, {1.64f, 3.6f}, {1.54f, 3.45f}, 0.68f, body);
    far.Taper({0, 0.93f, -0.25f}, {1.42f, 2.2f}, {1.2f, 1.45f}, 0.52f, Glossy(kCarGlass));
    far.Box({0, 1.47f, -0.25f}, {1.3f, 0.1f, 1.6f}, kSnow);
    // One tube across the whole car serves for both wheels of an axle.
    for (const float z : {-1.12f, 1.12f})
      far.Tube({-0.86f, 0.3f, z}, {0.86f, 0.3f, z}, 0.34f, kInk);
  });
}

void DeliveryVan(MeshBuilder& m) {
  m.Box({0, 0.72f, 0}, {1.9f, 0.84f, 4.6f}, Glossy(kBrand), 0.12f);
  m.Box({0, 1.7f, -0.7f}, {1.96f, 1.7f, 3.1f}, kSnow, 0.1f);
  m.Taper({0, 1.13f, 1.35f}, {1.72f, 1.5f}, {1.56f, 0.95f}, 0.72f, Glossy(kCarGlass));
  m.Box({0, 1.88f, 1.33f}, {1.68f, 0.12f, 1.12f}, Glossy(kBrand), 0.05f);
  m.Mirrored([&] {
    m.Beam({0.84f, 1.1f, 2.08f}, {0.77f, 1.86f, 1.81f}, {0.09f, 0.1f}, Glossy(kBrand));
    // Turned to face sideways, so x here runs along the van. The cargo box ends at 0.98, and the
    // pictures lie 5 mm outside it.
    m.At({0.985f, 1.75f, -0.7f}, 90, [&] {
      m.Panel({0, -0.62f, 0}, {2.9f, 0.14f}, kAccent);
      m.Label({0.9f, 0.08f, 0}, {0.8f, 0.8f}, "🍎", kWhite, kSnow);
      m.Label({0, 0.08f, 0}, {0.8f, 0.8f}, "🥕", kWhite, kSnow);
      m.Label({-0.9f, 0.08f, 0}, {0.8f, 0.8f}, "🧀", kWhite, kSnow);
    });
  });
  m.At({0, 1.7f, -2.255f}, 180, [&] {
    // Each door covers 0.02 to 0.8 from the middle, which leaves a 4 cm seam between them.
    m.Mirrored([&] { m.Panel({0.41f, 0, 0}, {0.78f, 1.35f}, kSilver.Lighter(0.4f)); });
  });
  Wheels(m, 1.0f, 1.45f, 0.38f);
  Fittings(m, {0.95f, 2.3f}, 0.78f);
}

void RoadBarrier(MeshBuilder& m) {
  for (const float y : {0.55f, 0.98f}) {
    m.Box({0, y, 0}, {2.8f, 0.24f, 0.05f}, kSnow);
    for (const float x : {-1.1f, -0.37f, 0.37f, 1.1f}) m.Panel({x, y, 0.03f}, {0.37f, 0.24f}, kRed);
  }
  m.Mirrored([&] {
    m.Taper({1.2f, 0, -0.08f}, {0.12f, 0.55f}, {0.08f, 0.08f}, 1.2f, kSteel);
    m.Disc({1.2f, 1.28f, -0.05f}, 0.1f, LitAtNight(kGold, kOrange), 8);
  });
}

// The size, in the prop's own axes, sets the collider, the shadow and the drawing distance, so it
// should match the model. The model is a plain function pointer: one that needs captured values,
// as trees and festoons do, must go to AddScenery directly.
SceneObject& AddProp(SceneObject& parent, const char* name, void (*model)(MeshBuilder&),
                     const Spot& spot, Vec3 size) {
  MeshRenderer& renderer = AddScenery(parent, name, model, spot);
  // The diagonal counts: a hydrant, 0.8 from corner to corner, is drawn from about 19 away, a car
  // from about 104.
  renderer.drawDistance = kSeenFromPerMetre * glm::length(size);
  SceneObject& prop = renderer.Object();
  // The same distance as the prop, or a shadow would lie there without its owner.
  AddShadow(prop, {size.x, size.z}).drawDistance = renderer.drawDistance;
  MakeSolid(prop, size);
  return prop;
}

}  // namespace

// The centre is only 0.55 of the radius up, so the rest of the ball sinks into the ground and the
// bush looks rooted.
void Bush(MeshBuilder& m, Vec3 base, float radius, Color color) {
  Crown(m, base + kUp * radius * 0.55f, radius, color, 6);
}

void Tuft(MeshBuilder& m, Vec3 base, int variant) {
  constexpr Color kPetals[] = {kSnow, kYellow, kPink};
  m.At(base, variant * 50.f, [&] {
    // Normals straight up light the blades like the ground they grow from, whichever way each one
    // faces.
    m.Edit([](Vertex& blade) { blade.normal = kUp; },
           [&] {
             m.Around(4, [&] {
               m.Polygon({{-0.05f, 0, 0}, {0.05f, 0, 0}, {0.09f, 0.22f, 0.05f}}, kLeaf);
             });
           });
    // Odd variants flower: 1 is white, 3 yellow, 5 pink, and 7 white again. The variant must not
    // be negative, as it picks from the array.
    if (variant % 2) m.Lathe(kZero, {{0.07f, 0.17f}, {0, 0.22f}}, kPetals[variant / 2 % 3], 5);
  });
}

// The position sets the yaw, so rocks of one size look different. The shape is one unit tall and
// scaled by radii, with a further 0.3 below the ground to hide the gap that the tilt would open.
void Rock(MeshBuilder& m, Vec3 base, Vec3 radii, Color color) {
  m.Turned(base, {6, base.x * 53 + base.z * 31, -5}, [&] {
    m.Scaled(radii, [&] {
      Faceted(m, [&] {
        m.Lathe(kZero, {{0.9f, -0.3f}, {1, 0.4f}, {0.6f, 0.92f}, {0, 1}}, color, 5);
      });
    });
  });
}

// A single shape of five sides, given for a height of 1: at height 10 it is widest, 3.2 in radius,
// 3 above the ground.
void FarTree(MeshBuilder& m, Vec3 base, float height, Color color) {
  m.At(base, base.x * 37, [&] {
    m.Scaled(Vec3(height), [&] {
      Faceted(m, [&] { m.Lathe(kZero, {{0.12f, -0.1f}, {0.32f, 0.3f}, {0, 1}}, color, 5); });
    });
  });
}

void Hedge(MeshBuilder& m, Vec3 from, Vec3 to, float height) {
  AlongGround(m, from, to, [&](float length) {
    // At least one, so a short hedge still shows and nothing is divided by zero. A length of 10
    // gives 3 clumps.
    const int clumps = std::max(1, RoundToInt(length / 3));
    for (int i = 0; i < clumps; ++i) {
      const float tall = height + i % 2 * 0.14f;
      // Reaches from 0.3 below the ground up to `tall`, which buries the rounded lower edge. The
      // extra 0.3 of length makes neighbours overlap, and every second clump is taller, wider and
      // darker so that their faces don't coincide.
      m.Box({(i + 0.5f) * length / clumps, tall / 2 - 0.15f, 0},
            {length / clumps + 0.3f, tall + 0.3f, 0.8f + i % 2 * 0.08f},
            kLeaf.Darker(0.1f + i % 2 * 0.05f), 0.24f);
    }
  });
}

void Railing(MeshBuilder& m, Vec3 from, Vec3 to, Color color) {
  AlongGround(m, from, to, [&](float length) {
    // Posts stand at both ends, so there is one more than there are spans: a length of 10 gives 5
    // spans and 6 posts, 2 apart.
    const int spans = std::max(1, RoundToInt(length / 2.2f));
    for (int i = 0; i <= spans; ++i) {
      m.Lathe({i * length / spans, 0, 0}, {{0.09f, 0}, {0.09f, 1.05f}, {0, 1.15f}}, color, 4);
    }
    for (const float y : {0.5f, 0.92f}) m.Box({length / 2, y, 0}, {length, 0.08f, 0.05f}, color);
  });
}

void PicketFence(MeshBuilder& m, Vec3 from, Vec3 to) {
  AlongGround(m, from, to, [&](float length) {
    const int pickets = RoundToInt(length / 0.24f);
    for (int i = 0; i < pickets; ++i) {
      m.At({(i + 0.5f) * length / pickets, 0, 0}, [&] {
        // The second copy, turned half round, gives the picket its back.
        m.Around(2, [&] {
          m.Polygon({{-0.07f, 0.05f, 0},
                     {0.07f, 0.05f, 0},
                     {0.07f, 0.9f, 0},
                     {0, 1, 0},
                     {-0.07f, 0.9f, 0}},
                    kSnow);
        });
      });
    }
    // The rails lie behind the pickets, so swapping `from` and `to` moves them to the other side
    // of the fence.
    for (const float y : {0.3f, 0.72f})
      m.Box({length / 2, y, -0.03f}, {length, 0.07f, 0.04f}, kCream);
  });
}

void AddTree(SceneObject& parent, Vec2 at, TreeKind kind, float scale) {
  // In the order of TreeKind, without Pine. The model returns before it would look up a colour for
  // Pine, so a new leafy kind needs an entry here and a place before Pine.
  constexpr Color kLeaves[] = {kLeaf, Color::Hex(0x9CC95A), kPink};
  const int index = static_cast<int>(kind);
  const auto model = [&](MeshBuilder& m) {
    if (kind == TreeKind::Pine) return PineTree(m);
    LeafyTree(m, kLeaves[index]);
    m.FromAfar([&](MeshBuilder& far) { FarLeafyTree(far, kLeaves[index]); });
  };
  const Spot spot = At(at, at.x * 47 + at.y * 13);
  SceneObject& tree = AddScenery(parent, fmt::format("Tree_{}", index), model, spot).Object();
  tree.SetLocalScale(scale);
  AddRoundShadow(tree, 1.6f, 0.22f);
  MakeSolidPost(tree, 0.22f, 2.6f);
}

void AddStreetTree(SceneObject& parent, Vec2 at, TreeKind kind) {
  AddScenery(parent, "TreeBed", TreeBed, At(at)).drawDistance = kSeenFromPerMetre;
  AddTree(parent, at, kind);
}

void AddStreetLamp(SceneObject& parent, Vec2 at) {
  SceneObject& lamp = AddScenery(parent, "StreetLamp", StreetLamp, At(at)).Object();
  AddRoundShadow(lamp, 0.3f);
  MakeSolidPost(lamp, 0.14f, kLanternHeight);
  lamp.AddChild("Light", kUp * kLanternHeight).Add<NightLight>();
}

// Needs at least one post. The shapes are built at the posts' own coordinates under one object,
// which gets no collider.
void AddFestoon(SceneObject& parent, const std::vector<Vec2>& posts) {
  constexpr float kHeight = 3.3f, kSag = 0.55f;
  constexpr int kBulbs = 8;
  constexpr Color kColors[] = {kYellow, kCoral, kMint, kSky};
  const auto model = [&](MeshBuilder& m) {
    for (std::size_t i = 0; i < posts.size(); ++i) {
      const Vec3 foot = At(posts[i]).position;
      m.Lathe(foot, {{0.06f, 0}, {0.045f, kHeight + 0.1f}, {0, kHeight + 0.2f}}, kSnow, 4);
      if (i == 0) continue;
      std::vector<Vec3> wire;
      // Ten points, both ends included, with bulbs on the eight between. The sag is a parabola, 0
      // at the posts and fullest halfway, where the wire would be down to 2.75.
      for (int k = 0; k <= kBulbs + 1; ++k) {
        const float t = k / (kBulbs + 1.f);
        wire.push_back(Lerp(At(posts[i - 1]).position, foot, t) +
                       kUp * (kHeight - kSag * 4 * t * (1 - t)));
        if (k == 0 || k > kBulbs) continue;
        m.Lathe(wire.back(), {{0, -0.22f}, {0.09f, -0.13f}, {0, 0}},
                LitAtNight(kColors[k % 4], kColors[k % 4].Lighter(0.3f)), 4);
      }
      m.Pipe(wire, 0.014f, kIron, 3);
    }
  };
  SceneObject& festoon =
      AddScenery(parent, fmt::format("Festoon_{}", posts.front().x), model).Object();
  // One light for the whole string, at the middle post: the third of five, or the second of two.
  festoon.AddChild("Light", At(posts[posts.size() / 2]).position + kUp * kHeight).Add<NightLight>();
}

void AddBench(SceneObject& parent, const Spot& spot) {
  AddProp(parent, "Bench", Bench, spot, {1.6f, 0.85f, 0.55f});
}

void AddPlanter(SceneObject& parent, const Spot& spot) {
  AddProp(parent, "Planter", Planter, spot, {1.25f, 0.6f, 0.5f});
}

void AddHydrant(SceneObject& parent, Vec2 at) {
  AddProp(parent, "Hydrant", Hydrant, At(at), {0.28f, 0.7f, 0.28f});
}

void AddPostBox(SceneObject& parent, const Spot& spot) {
  AddProp(parent, "PostBox", PostBox, spot, {0.5f, 1.3f, 0.4f});
}

void AddCar(SceneObject& parent, const Spot& spot, Color paint) {
  AddProp(parent, "Car", Car, spot, {1.7f, 1.5f, 3.7f}).Get<MeshRenderer>()->tint = paint;
}

void AddDeliveryVan(SceneObject& parent, const Spot& spot) {
  AddProp(parent, "DeliveryVan", DeliveryVan, spot, {2, 2.55f, 4.7f});
}

void AddRoadBarrier(SceneObject& parent, const Spot& spot) {
  AddProp(parent, "RoadBarrier", RoadBarrier, spot, {2.8f, 1.2f, 0.3f});
}

}  // namespace dunholt::town
