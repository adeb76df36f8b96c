#include "content/people/props.h"

#include "content/art/palette.h"
#include "content/art/sculpt.h"

namespace dunholt::people {
namespace {

using namespace palette;
using art::Sculpt;

// Every lambda has a type of its own, so each prop is made once.
template <class Build>
MeshPtr Once(Build build) {
  static const MeshPtr mesh = [&] {
    Sculpt sculpt;
    build(sculpt);
    return MakeMesh(sculpt.Data());
  }();
  return mesh;
}

// Four flat walls between two level rectangles, seen from outside when `top` is the higher.
void Walls(Sculpt& s, Vec3 bottom, Vec3 top, Color color) {
  constexpr Vec3 kCorners[] = {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = kCorners[i];
    const Vec3 b = kCorners[(i + 1) % 4];
    s.Polygon({bottom * a, bottom * b, top * b, top * a}, color);
  }
}

void Floor(Sculpt& s, Vec3 corner, Color color) {
  s.Polygon({corner * Vec3(-1, 1, 1), corner, corner * Vec3(1, 1, -1), corner * Vec3(-1, 1, -1)},
            color);
}

// An arch from front to back whose top lies in the hand.
void Handle(Sculpt& s, float halfSpan, float drop, Color color) {
  const Vec3 path[] = {{0, -drop, -halfSpan},
                       {0, -0.01f, -halfSpan / 2},
                       {0, -0.01f, halfSpan / 2},
                       {0, -drop, halfSpan}};
  const Vec3 width{0.012f, 0.009f, 0};
  for (int i = 0; i < 3; ++i) {
    s.Leaf({path[i] - width, path[i] + width, path[i + 1] + width, path[i + 1] - width}, color);
  }
}

void Basket(Sculpt& s) {
  constexpr Vec3 kBase{0.09f, -0.33f, 0.16f};
  constexpr Vec3 kLip{0.12f, -0.165f, 0.2f};
  constexpr Vec3 kRim{0.128f, -0.135f, 0.208f};
  Walls(s, kBase, kLip, kRed);
  Walls(s, kLip, kRim, kCoral);
  Walls(s, kRim, kBase, kRed.Darker(0.25f));
  Floor(s, kBase, kRed.Darker(0.35f));
  Handle(s, kRim.z, -kRim.y, kCharcoal);
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-0.105f, -0.035f, 0.035f, 0.105f}) {
      const auto at = [&](float up, float along) {
        const Vec3 wall = Lerp(kBase, kLip, up);
        return Vec3(side * (wall.x + 0.003f), wall.y, z + side * along);
      };
      s.Polygon({at(0.2f, 0.016f), at(0.2f, -0.016f), at(0.82f, -0.018f), at(0.82f, 0.018f)},
                kWine);
    }
  }
}

void Baguette(Sculpt& s, Vec3 at, Vec3 tilt) {
  s.Place(at, tilt);
  s.Tube({{kZero, Vec2(0.035f), kOak},
          {kUp * 0.22f, Vec2(0.037f), kPine},
          {kUp * 0.27f, Vec2(0), kPine}},
         5);
  s.Place();
}

// The same picture on the front and on the back.
void Plate(Sculpt& s, void (*face)(Sculpt&)) {
  for (const float yaw : {0.f, 180.f}) {
    s.Place(kZero, {0, yaw, 0});
    face(s);
  }
  s.Place();
}

// A rectangle that faces +z, with clipped corners.
void Tablet(Sculpt& s, Vec3 center, Vec2 size, float corner, Color color) {
  const Vec2 h = size / 2.f;
  std::vector<Vec3> corners;
  for (const Vec2 at : {Vec2(h.x - corner, -h.y), Vec2(h.x, corner - h.y), Vec2(h.x, h.y - corner),
                        Vec2(h.x - corner, h.y)}) {
    corners.push_back(center + Vec3(at, 0));
  }
  for (int i = 3; i >= 0; --i)
    corners.push_back({2 * center.x - corners[i].x, corners[i].y, center.z});
  s.Polygon(corners, color);
}

void Pole(Sculpt& s, float from, float to, float radius, Color color) {
  s.Tube({{kUp * from, Vec2(0), color},
          {kUp * (from + radius / 2), Vec2(radius), color},
          {kUp * (to - radius / 2), Vec2(radius), color},
          {kUp * to, Vec2(0), color}},
         5);
}

}  // namespace

MeshPtr EmptyBasketMesh() {
  return Once([](Sculpt& s) { Basket(s); });
}

MeshPtr FullBasketMesh() {
  return Once([](Sculpt& s) {
    Basket(s);
    s.Block({0.03f, -0.19f, 0.11f}, {0.08f, 0.2f, 0.08f}, kSky);
    s.Ball({-0.04f, -0.16f, 0.03f}, Vec3(0.062f), kLime, 5);
    s.Ball({0.04f, -0.17f, -0.05f}, Vec3(0.055f), kOrange, 5);
    Baguette(s, {-0.03f, -0.28f, -0.06f}, {-32, 0, 4});
  });
}

MeshPtr ShoppingBagMesh() {
  return Once([](Sculpt& s) {
    constexpr Vec3 kBase{0.08f, -0.44f, 0.14f};
    constexpr Vec3 kRim{0.088f, -0.12f, 0.155f};
    Walls(s, kBase, kRim, kCardboard);
    Floor(s, kRim - kUp * 0.03f, kWalnut);
    Walls(s, kRim, kRim - kUp * 0.03f, kOak);
    Handle(s, 0.09f, 0.15f, kBrandDark);
    Baguette(s, {0.02f, -0.26f, -0.06f}, {-16, 0, 0});
    s.Ball({-0.01f, -0.11f, 0.08f}, Vec3(0.065f), kLeaf, 5);
    for (const float yaw : {90.f, 270.f}) {
      s.Place(kZero, {0, yaw, 0});
      Tablet(s, {0, -0.28f, 0.089f}, Vec2(0.15f), 0.044f, kBrand);
      s.Label({0, -0.28f, 0.091f}, Vec2(0.11f), MeshLabel("🍎"));
    }
  });
}

MeshPtr PhoneMesh() {
  return Once([](Sculpt& s) {
    s.Block({-0.01f, 0.07f, 0}, {0.085f, 0.155f, 0.014f}, kCharcoal);
    s.Place(kZero, {0, 180, 0});
    s.finish = Finish::Unlit;
    Tablet(s, {0.01f, 0.072f, 0.009f}, {0.072f, 0.132f}, 0.006f, kSky);
  });
}

MeshPtr BanknoteMesh() {
  return Once([](Sculpt& sculpt) {
    Plate(sculpt, [](Sculpt& s) {
      Tablet(s, {0.012f, 0.014f, 0.0005f}, {0.21f, 0.1f}, 0.002f, kForest);
      Tablet(s, {0, 0, 0.002f}, {0.21f, 0.1f}, 0.002f, kMint);
      Tablet(s, {0, 0, 0.003f}, {0.19f, 0.082f}, 0.012f, kGreen);
      Tablet(s, {0, 0, 0.004f}, {0.066f, 0.07f}, 0.02f, kMint.Lighter(0.5f));
      s.Label({0, 0, 0.005f}, Vec2(0.064f), MeshLabel("$", kForest));
    });
  });
}

MeshPtr BankCardMesh() {
  return Once([](Sculpt& sculpt) {
    Plate(sculpt, [](Sculpt& s) {
      Tablet(s, {0, 0, 0.001f}, {0.16f, 0.1f}, 0.008f, kBlue);
      Tablet(s, {0.046f, 0.012f, 0.002f}, {0.03f, 0.024f}, 0.004f, kYellow);
      Tablet(s, {-0.048f, 0.028f, 0.002f}, {0.036f, 0.016f}, 0.005f, kSky);
      for (const float x : {-0.048f, -0.016f, 0.016f, 0.048f}) {
        Tablet(s, {x, -0.022f, 0.002f}, {0.025f, 0.009f}, 0.001f, kSnow);
      }
    });
  });
}

MeshPtr BroomMesh() {
  return Once([](Sculpt& s) {
    Pole(s, -0.45f, 0.5f, 0.017f, kOak);
    s.Tube({{kUp * -kBroomReach, Vec2(0), kGold.Darker(0.2f)},
            {kUp * (0.005f - kBroomReach), {0.15f, 0.045f}, kYellow},
            {kUp * -0.5f, {0.1f, 0.036f}, kRed},
            {kUp * -0.46f, {0.085f, 0.034f}, kGold},
            {kUp * -0.4f, Vec2(0), kGold}},
           8);
  });
}

MeshPtr BatonMesh() {
  return Once([](Sculpt& s) {
    Pole(s, -0.08f, 0.08f, 0.018f, kSlate);
    Pole(s, 0.06f, 0.42f, 0.027f, kInk);
  });
}

MeshPtr HammerMesh() {
  return Once([](Sculpt& s) {
    Pole(s, -0.08f, 0.24f, 0.017f, kOak);
    s.Block({0, 0.24f, 0.01f}, {0.055f, 0.06f, 0.15f}, kSlate);
  });
}

MeshPtr CupMesh() {
  return Once([](Sculpt& s) {
    s.Place({-0.045f, 0, 0.02f});
    s.Tube({{kUp * -0.05f, Vec2(0), kSnow},
            {kUp * -0.049f, Vec2(0.034f), kSnow},
            {kUp * -0.02f, Vec2(0.038f), kBrand},
            {kUp * 0.035f, Vec2(0.045f), kSnow},
            {kUp * 0.07f, Vec2(0.05f), kCocoa},
            {kUp * 0.075f, Vec2(0), kCocoa}},
           7);
  });
}

}  // namespace dunholt::people
