// The bay: the quay and its railing, the headland of the house plot, boats and the lighthouse.
#include "content/art/palette.h"
#include "content/town/architecture.h"
#include "content/town/scenery.h"
#include "content/town/street_props.h"
#include "content/town/town.h"
#include "engine/core/random.h"
#include "engine/motion/tween_clip.h"

namespace dunholt::town {
namespace {

using namespace palette;
using namespace plan;

constexpr float kShore = kTown.max.y + 1;
constexpr float kSeaBed = kWaterLevel - 0.4f;

void Sea(MeshBuilder& m) {
  const Rect area{{-kHorizon, kQuay}, {kHorizon, kHorizon}};
  m.Tile(Middle(area, kWaterLevel), area.Size(), WithFinish(kWhite, Finish::Water));
}

void Quay(MeshBuilder& m) {
  const auto stretch = [&m](float from, float to) {
    // The wall's top at -0.01 ends inside the coping, which spans -0.15 to 0.05 and is 0.1 wider
    // to the front and the back, so the two tops do not share a plane.
    m.Block({from, kSeaBed, kQuay}, {to, -0.01f, kQuay + 0.25f}, kConcrete.Darker(0.1f));
    m.Block({from, -0.15f, kQuay - 0.1f}, {to, 0.05f, kQuay + 0.35f}, kStone);
    // The wall runs on to the horizon, while the railing stops at x 55.9 at the latest.
    Railing(m, {from + 0.1f, 0, kQuay + 0.1f}, {std::min(to, 56.f) - 0.1f, 0, kQuay + 0.1f}, kSnow);
  };
  stretch(kHeadlandEast, kPierWalk.min.x);
  stretch(kPierWalk.max.x, kHorizon);
  m.Block({kPierWalk.min.x, kSeaBed, kQuay - 0.2f}, {kPierWalk.max.x, -0.05f, kQuay + 0.25f},
          kConcrete.Darker(0.1f));
  // A lifebuoy on the railing.
  m.Turned({-2.2f, 0.68f, kQuay}, {90, 0, 0}, [&] {
    m.Torus(kZero, 0.26f, 0.13f, kAccent, 12);
    m.Around(4, [&] { m.Box({0, 0, 0.255f}, {0.1f, 0.135f, 0.15f}, kSnow); });
  });
}

void Headland(MeshBuilder& m) {
  constexpr float kBeach = 4.5f, kEast = kHeadlandEast;
  // The two slopes share the slanting edge from the corner at kShore down to the point kBeach
  // further out on both axes, so they meet without a gap. A change to either end of that edge has
  // to be made in both.
  m.Quad({kEast, 0, kQuay}, {kEast, 0, kShore}, {kEast + kBeach, kSeaBed, kShore + kBeach},
         {kEast + kBeach, kSeaBed, kQuay}, kSand);
  m.Quad({kEast, 0, kShore}, {-kHorizon, 0, kShore}, {-kHorizon, kSeaBed, kShore + kBeach},
         {kEast + kBeach, kSeaBed, kShore + kBeach}, kSand);
  Railing(m, {kEast + 0.1f, 0, kQuay + 0.1f}, {kEast + 0.1f, 0, kTown.max.y + 0.1f}, kOak);
  Railing(m, {kEast + 0.1f, 0, kTown.max.y + 0.1f}, {kTown.min.x, 0, kTown.max.y + 0.1f}, kOak);
  // The fixed seed gives the same headland each time. Rocks, bushes and tufts draw from it in
  // turn, so one more rock changes the sizes and places of what follows.
  RandomSource random(11);
  for (const Vec2 at : {Vec2{-7.2f, 20},
                        {-6.6f, 21.1f},
                        {-7.4f, 29},
                        {-7, 35.6f},
                        {-8.6f, 37},
                        {-17, 37},
                        {-26, 36.8f}}) {
    const float size = random.Range(0.6f, 1.2f);
    Rock(m, {at.x, kWaterLevel, at.y}, {size, size * 0.8f, size}, kStone.Darker(size * 0.12f));
  }
  for (const Vec2 at :
       {Vec2{-10.9f, 31.8f}, {-12, 32.3f}, {-31.8f, 21}, {-24, 32.2f}, {-10.7f, 18.2f}}) {
    Bush(m, {at.x, 0, at.y}, random.Range(0.5f, 0.75f), kLeaf);
  }
  for (int i = 0; i < 90; ++i) {
    const Vec2 at{random.Range(kTown.min.x + 1, kEast - 0.5f), random.Range(15.4f, kTown.max.y)};
    // The place is drawn before the test, so a tuft left out near the house does not shift the
    // later ones; fewer than 90 may grow.
    if (!Grown(kHousePlot, 0.3f).Contains(at)) Tuft(m, {at.x, 0, at.y}, i);
  }
}

void Lighthouse(MeshBuilder& m) {
  constexpr int kBands = 5;
  constexpr float kBand = 2.6f, kFoot = 2.4f, kTop = kFoot + kBands * kBand;
  Rock(m, kZero, {11, 2.8f, 8}, kStone.Darker(0.12f));
  Rock(m, {9, 0, -3}, {4, 1.8f, 3}, kStone.Darker(0.2f));
  Rock(m, {-1, 1.6f, 0}, {7.5f, 1.4f, 5.5f}, kGrass);
  for (int i = 0; i < kBands; ++i) {
    // Each band ends at the radius at which the next begins: the first goes from 2.3 to 2.13, the
    // second from 2.13 to 1.96. The last ends at 1.45, under a gallery of radius 2.1.
    m.Lathe({0, kFoot + i * kBand, 0}, {{2.3f - i * 0.17f, 0}, {2.13f - i * 0.17f, kBand}},
            i % 2 ? kRed : kSnow);
  }
  m.Cylinder({0, kTop, 0}, 2.1f, 0.4f, kCharcoal);
  m.Lathe({0, kTop, 0}, {{1.1f, 0.4f}, {1.1f, 2.1f}}, LitAtNight(kButter, kLampLight), 8);
  m.Cone({0, kTop + 2.1f, 0}, 1.6f, 0, 1.5f, kRed, 8);
  m.At({-4.5f, 2.5f, -1.5f}, kToBack, [&] {
    m.Scaled(Vec3(0.5f), [&] { DistantHouse(m, {8, 1, kSnow, kRed, kRed}); });
  });
}

void Hull(MeshBuilder& m, Color deck) {
  const MeshBuilder::Outline plan{{-0.6f, -1.9f}, {0.6f, -1.9f},  {0.8f, -0.4f}, {0.62f, 1.1f},
                                  {0, 2.2f},      {-0.62f, 1.1f}, {-0.8f, -0.4f}};
  const auto narrowKeel = [](Vertex& vertex) {
    if (vertex.position.y < 0) vertex.position *= Vec3{0.62f, 1, 0.82f};
  };
  // Only the lower ring of the prism, at -0.2, is below zero, so it alone is drawn in: the widest
  // half-width shrinks from 0.8 to about 0.5 there, and the sides flare upwards. Tinted() leaves
  // the paint to the renderer's tint, which AddAfloat sets.
  m.Edit(narrowKeel, [&] { m.Prism(plan, -0.2f, 0.45f, Tinted()); });
  m.Scaled({1.06f, 1, 1.03f}, [&] { m.Prism(plan, 0.45f, 0.53f, kSnow); });
  // The deck's top at 0.55 is 0.02 above that of the rail, whose solid prism would otherwise cover
  // it.
  m.Scaled({0.85f, 1, 0.9f}, [&] { m.Prism(plan, 0.5f, 0.55f, deck); });
}

void SailingBoat(MeshBuilder& m) {
  Hull(m, kPine);
  m.Tube({0, 0.5f, 0.5f}, {0, 5.3f, 0.5f}, 0.05f, kWalnut, 4);
  m.Mirrored([&] {
    m.Polygon({{0, 1.1f, 0.42f}, {0, 1.1f, -1.9f}, {0, 5.1f, 0.42f}}, kSnow);
    m.Polygon({{0, 0.8f, 2.1f}, {0, 0.95f, 0.62f}, {0, 4.4f, 0.58f}}, kCoral);
  });
}

void FishingBoat(MeshBuilder& m) {
  Hull(m, kOak);
  m.Box({0, 1.05f, 0.2f}, {0.9f, 1, 1.05f}, kSnow);
  // Sticks out 0.01 at the sides and at the front (z 0.735 against 0.725) but stays inside at the
  // back, so the cabin has no rear window.
  m.Box({0, 1.25f, 0.25f}, {0.92f, 0.32f, 0.97f}, LitAtNight(kNavy.Lighter(0.3f), kLampLight));
  m.Box({0, 1.6f, 0.2f}, {1.1f, 0.1f, 1.3f}, kAccent);
  m.Cylinder({0, 1.6f, -0.1f}, 0.1f, 0.45f, kCharcoal, 6);
  m.Box({0.15f, 0.7f, -1.1f}, {0.5f, 0.3f, 0.6f}, kYellow);
}

void Buoy(MeshBuilder& m) {
  m.Lathe(kZero, {{0.45f, -0.1f}, {0.45f, 0.2f}, {0.22f, 0.35f}, {0.1f, 1.1f}}, Tinted(), 7);
  m.Sphere({0, 1.2f, 0}, 0.16f, LitAtNight(kSnow, kLampLight), 5);
}

// Rocks gently on the water.
void AddAfloat(SceneObject& parent, const char* name, void (*model)(MeshBuilder&), Vec2 at,
               float yaw, Color paint, float scale = 1) {
  // The mooring holds place, yaw and scale, and the child under it does the rocking; the tween
  // sets the child's whole local rotation and would overwrite a yaw kept there.
  SceneObject& mooring = parent.AddChild("Mooring", {at.x, kWaterLevel, at.y}, yaw);
  mooring.SetLocalScale(scale);
  MeshRenderer& craft = AddScenery(mooring, name, model);
  craft.tint = paint;
  SceneObject& hull = craft.Object();
  hull.SetLocalEuler({-1, 0, -3});
  // The place decides the time of one swing, from 2 up to 2.9 seconds, so the craft drift out of
  // step: x 14 gives 5.18, wrapped to 0.68, thus 2.68; x 42 gives 2.24.
  const float swell = 2 + Repeat(at.x * 0.37f, 0.9f);
  hull.Add<TweenClip>([&hull, swell] {
        return tween::RotateLocal(hull, FromEuler({1, 0, 3}), swell)
            .Eased(Ease::InOutSine)
            .Loops(kForever, LoopType::Yoyo);
      })
      .playWhenShown = true;
}

}  // namespace

MeshRenderer& AddWaterside(SceneObject& parent) {
  AddScenery(parent, "Quay", Quay);
  AddScenery(parent, "Headland", Headland);
  constexpr float kEdge = kQuay + 0.26f;
  AddFestoon(parent,
             {{kHeadlandEast + 0.1f, kEdge}, {-3.3f, kEdge}, {kPierWalk.min.x - 0.1f, kEdge}});
  AddFestoon(parent, {{kPierWalk.max.x + 0.1f, kEdge}, {13.2f, kEdge}, {19.8f, kEdge}});
  AddScenery(parent, "Lighthouse", Lighthouse, {{26, kWaterLevel, 92}});
  AddAfloat(parent, "FishingBoat", FishingBoat, {-2.8f, 26}, 35, kBlue, 1.25f);
  AddAfloat(parent, "FishingBoat", FishingBoat, {19, 22}, 280, kRed, 1.15f);
  AddAfloat(parent, "SailingBoat", SailingBoat, {-7, 58}, 70, kNavy, 1.3f);
  AddAfloat(parent, "SailingBoat", SailingBoat, {42, 52}, 300, kYellow, 1.2f);
  AddAfloat(parent, "Buoy", Buoy, {14, 42}, 0, kRed);
  AddTree(parent, {-11.6f, 29.8f}, TreeKind::Green, 1.15f);
  AddTree(parent, {-31, 31}, TreeKind::Pine, 1.3f);
  AddTree(parent, {-30.8f, 25}, TreeKind::Lime, 1.2f);
  AddTree(parent, {-37, 29}, TreeKind::Pine, 1.5f);
  // The sea's renderer is the one that the caller gets back.
  return AddScenery(parent, "Sea", Sea);
}

}  // namespace dunholt::town
