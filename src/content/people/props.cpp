/*
 * Models the things that hands hold, out of simple solids measured from the grip at the origin. A
 * hanging prop therefore lies mostly at negative y, while the phone and the tools reach upwards as
 * well. The basket and the bag share the helpers for walls and handle, and the full basket is the
 * empty one with goods added. The public functions at the end pass these builders to CachedMesh.
 */
#include "content/people/props.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace dunholt::people {
namespace {

using namespace palette;

// Four walls between two level rectangles, each given by its +x +z corner. They are seen from
// outside when `to` is the higher.
void Walls(MeshBuilder& m, Vec3 from, Vec3 to, Color color) {
  // Signs that multiply a +x +z corner to give all four. Their y is 1, so the height passes
  // through unchanged.
  constexpr Vec3 kCorners[] = {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = kCorners[i];
    // The remainder pairs the last corner with the first, which closes the ring of walls.
    const Vec3 b = kCorners[(i + 1) % 4];
    m.Quad(from * a, from * b, to * b, to * a, color);
  }
}

// An arch from front to back whose top lies in the hand.
void Handle(MeshBuilder& m, float halfSpan, float drop, Color color) {
  m.Pipe({{0, -drop, -halfSpan},
          {0, -0.01f, -halfSpan / 2},
          {0, -0.01f, halfSpan / 2},
          {0, -drop, halfSpan}},
         0.012f, color, 3);
}

// The profile narrows to radius 0 at the tip but is open at the bottom, so the lower end has to be
// hidden inside whatever holds the loaf.
void Baguette(MeshBuilder& m, Vec3 at, float lean) {
  m.Turned(at, {lean, 0, 0}, [&] {
    m.Lathe(kZero, {{0.035f, 0}, {0.037f, 0.24f}, {0, 0.29f}}, kPine, 5);
  });
}

void Basket(MeshBuilder& m) {
  constexpr Vec3 kBase{0.08f, -0.33f, 0.16f};
  constexpr Vec3 kLip{0.11f, -0.165f, 0.2f};
  constexpr Vec3 kRim{0.118f, -0.135f, 0.208f};
  Walls(m, kBase, kLip, kRed);
  Walls(m, kLip, kRim, kCoral);
  // Running from the rim down to the base turns these walls inwards, which makes them the lining.
  Walls(m, kRim, kBase, kRed.Darker(0.2f));
  m.Tile(kUp * kBase.y, Vec2(kBase.x, kBase.z) * 2.f, kWine);
  // The drop equals the rim's depth below the grip, so both ends of the handle meet the rim at its
  // front and back.
  Handle(m, kRim.z, -kRim.y, kCharcoal);
  m.Mirrored([&] {
    for (const float z : {-0.105f, -0.035f, 0.035f, 0.105f}) {
      const auto at = [&](float up, float along) {
        // Follows the slant of the wall and stands 0.003 off it, so that the slot does not flicker
        // against the red. At `up` 0.2 the wall's x is 0.086 and the slot's is 0.089.
        const Vec3 wall = Lerp(kBase, kLip, up);
        return Vec3(wall.x + 0.003f, wall.y, z + along);
      };
      m.Quad(at(0.2f, 0.016f), at(0.2f, -0.016f), at(0.82f, -0.018f), at(0.82f, 0.018f), kWine);
    }
  });
}

void FullBasket(MeshBuilder& m) {
  Basket(m);
  m.Box({0.03f, -0.19f, 0.11f}, {0.08f, 0.2f, 0.08f}, kSky);
  m.Sphere({-0.04f, -0.16f, 0.03f}, 0.062f, kLime, 6);
  m.Sphere({0.04f, -0.17f, -0.05f}, 0.055f, kOrange, 6);
  Baguette(m, {-0.03f, -0.28f, -0.04f}, -32);
}

void ShoppingBag(MeshBuilder& m) {
  constexpr Vec3 kBase{0.08f, -0.44f, 0.14f};
  constexpr Vec3 kRim{0.088f, -0.12f, 0.155f};
  Walls(m, kBase, kRim, kCardboard);
  Walls(m, kRim, kRim - kUp * 0.03f, kOak);
  // A lid just inside the rim, at y -0.15, hides the empty bag. The groceries pass through it, and
  // the handle's drop of 0.15 ends on it too, so these heights must change together.
  m.Tile(kUp * (kRim.y - 0.03f), Vec2(kRim.x, kRim.z) * 2.f, kWalnut);
  Handle(m, 0.09f, 0.15f, kBrandDark);
  Baguette(m, {0.02f, -0.26f, -0.06f}, -16);
  m.Sphere({-0.01f, -0.11f, 0.08f}, 0.065f, kLeaf, 6);
  // The quarter turn brings the labels from the z sides to the broad x sides. There 0.089 just
  // clears the rim's 0.088.
  m.At(kZero, 90, [&] {
    m.Around(2, [&] { m.Label({0, -0.28f, 0.089f}, Vec2(0.17f), "🍎", kWhite, kCardboard); });
  });
}

void Phone(MeshBuilder& m) {
  m.Box({-0.01f, 0.07f, 0}, {0.085f, 0.155f, 0.014f}, kCharcoal);
  // Turned round to face -z, and set slightly beyond the case's half depth of 0.007 so that the
  // screen is not buried in it.
  m.At({-0.01f, 0.072f, -0.009f}, 180, [&] { m.Panel(kZero, {0.072f, 0.132f}, Unlit(kSky)); });
}

// The note and the card are unlit, so that they catch the eye in any light.
void Banknote(MeshBuilder& m) {
  // Each layer lies a little further out than the one before, or they would fight for the same
  // depth. The second turn gives the note a back.
  m.Around(2, [&] {
    m.Panel({0.012f, 0.014f, 0.0005f}, {0.21f, 0.1f}, Unlit(kForest));
    m.Panel({0, 0, 0.002f}, {0.21f, 0.1f}, Unlit(kMint));
    m.Panel({0, 0, 0.003f}, {0.19f, 0.082f}, Unlit(kGreen));
    m.Disc({0, 0, 0.004f}, 0.036f, Unlit(kMint));
    m.Label({0, 0, 0.005f}, Vec2(0.066f), "$", kForest);
  });
}

void BankCard(MeshBuilder& m) {
  m.Extrude(RoundedRectangle({0.16f, 0.1f}, 0.012f), -0.001f, 0.001f, Unlit(kBlue));
  m.Around(2, [&] {
    m.Panel({0.046f, 0.012f, 0.002f}, {0.03f, 0.024f}, Unlit(kYellow));
    m.Panel({-0.048f, 0.028f, 0.002f}, {0.036f, 0.016f}, Unlit(kSky));
    for (const float x : {-0.048f, -0.016f, 0.016f, 0.048f}) {
      m.Panel({x, -0.022f, 0.002f}, {0.025f, 0.009f}, Unlit(kSnow));
    }
  });
}

void HandBroom(MeshBuilder& m) {
  m.Tube(kUp * -0.45f, kUp * 0.42f, 0.017f, kOak, 5);
  // The head is stacked up from the reach: bristles from -0.68 to -0.51, then the red cap to
  // -0.43. The stick ends at -0.45, inside the cap.
  m.Taper(kUp * -kBroomReach, {0.3f, 0.08f}, {0.19f, 0.06f}, 0.17f, kYellow);
  m.Taper(kUp * (0.17f - kBroomReach), {0.2f, 0.07f}, {0.07f, 0.05f}, 0.08f, kRed);
}

void Baton(MeshBuilder& m) {
  m.Tube(kUp * -0.08f, kUp * 0.08f, 0.018f, kSlate, 5);
  m.Tube(kUp * 0.07f, kUp * 0.42f, 0.027f, Glossy(kInk));
}

void Hammer(MeshBuilder& m) {
  m.Tube(kUp * -0.08f, kUp * 0.24f, 0.017f, kOak, 5);
  m.Box({0, 0.24f, 0.01f}, {0.055f, 0.06f, 0.15f}, Glossy(kSlate));
}

void Cup(MeshBuilder& m) {
  m.At({-0.045f, -0.05f, 0.02f}, [&] {
    // Neighbouring profiles repeat the radius and height where they meet, such as 0.04 at 0.04, so
    // the colours change without a gap.
    m.Lathe(kZero, {{0, 0}, {0.034f, 0}, {0.04f, 0.04f}}, kSnow, 7);
    m.Lathe(kZero, {{0.04f, 0.04f}, {0.047f, 0.09f}}, kBrand, 7);
    m.Lathe(kZero, {{0.047f, 0.09f}, {0.052f, 0.12f}, {0, 0.125f}}, kSnow, 7);
  });
}

}  // namespace

MeshPtr EmptyBasketMesh() { return CachedMesh(Basket); }
MeshPtr FullBasketMesh() { return CachedMesh(FullBasket); }
MeshPtr ShoppingBagMesh() { return CachedMesh(ShoppingBag); }
MeshPtr PhoneMesh() { return CachedMesh(Phone); }
MeshPtr BanknoteMesh() { return CachedMesh(Banknote); }
MeshPtr BankCardMesh() { return CachedMesh(BankCard); }
MeshPtr BroomMesh() { return CachedMesh(HandBroom); }
MeshPtr BatonMesh() { return CachedMesh(Baton); }
MeshPtr HammerMesh() { return CachedMesh(Hammer); }
MeshPtr CupMesh() { return CachedMesh(Cup); }

}  // namespace dunholt::people
