/*
 * Builds meshes of loose produce and baguettes, in large part by turning outlines of (radius,
 * height) points about the y axis. AddLooseProduct makes a Grocer for one call, and its Add picks
 * a method by shape, which draws a body, often through Flesh, and then its stalk, leaves or
 * sleeve. The detail steers each step: Far keeps a coarse body, Icon rounds outlines and uses more
 * sides. Trimmings sit at fixed heights that match the outlines, so changing one means checking
 * the other.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/art/palette.h"
#include "content/stock/product_shapes.h"

namespace dunholt {
namespace {

using namespace palette;
using Profile = MeshBuilder::Outline;

// Cuts every corner off, which rounds a profile without moving its ends.
Profile Rounded(const Profile& profile) {
  // Keeps both ends and swaps each inner point for two, a quarter of the way to either neighbour.
  // Five points become eight, and a second pass makes fourteen. The outline must not be empty.
  Profile rounded{profile.front()};
  for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
    rounded.push_back(Lerp(profile[i], profile[i - 1], 0.25f));
    rounded.push_back(Lerp(profile[i], profile[i + 1], 0.25f));
  }
  rounded.push_back(profile.back());
  return rounded;
}

// Starts at half the radius, not on the axis, which gives a flat, open foot. Flesh reads that
// first x to tell standing shapes from lying ones.
Profile BallProfile(float radius, float height) {
  return {{radius * 0.5f, 0},
          {radius, height * 0.33f},
          {radius * 0.98f, height * 0.66f},
          {radius * 0.56f, height * 0.95f},
          {0, height}};
}

class Grocer {
 public:
  Grocer(MeshBuilder& m, const ProductLook& look, ProductDetail detail)
      : m_(m), look_(look), detail_(detail) {}

  // Returns false for a shape with no method here, before anything is drawn.
  bool Add() {
    switch (look_.shape) {
      case ProductShape::Apple:
        Apple();
        break;
      case ProductShape::Round:
        Round();
        break;
      case ProductShape::Tomato:
        Tomato();
        break;
      case ProductShape::Oval:
        Oval();
        break;
      case ProductShape::Pear:
        Pear();
        break;
      case ProductShape::Curved:
        Bananas();
        break;
      case ProductShape::Root:
        Carrot();
        break;
      case ProductShape::Long:
        Cucumber();
        break;
      case ProductShape::Bulb:
        Aubergine();
        break;
      case ProductShape::Bunch:
        Grapes();
        break;
      case ProductShape::Pair:
        Cherries();
        break;
      case ProductShape::Head:
        Cabbage();
        break;
      case ProductShape::Melon:
        Melon();
        break;
      case ProductShape::Nut:
        Coconut();
        break;
      case ProductShape::Stick:
        Baguette();
        break;
      default:
        return false;
    }
    return true;
  }

 private:
  bool IsFar() const { return detail_ == ProductDetail::Far; }
  bool IsIcon() const { return detail_ == ProductDetail::Icon; }

  // Turned about y from the bottom up, and ripening towards the top.
  void Flesh(Profile profile, int sides, Paint paint, Color top) {
    const float height = profile.back().y;
    if (IsFar()) {
      // Far keeps only the outline's height, its widest radius and whether it starts off the axis.
      // An apple of radius 0.071 and height 0.116 becomes four sides through (0.060, 0), (0.085,
      // 0.077) and (0, 0.116). The wider radius makes up for how far so few sides cut inside the
      // circle.
      const float radius = std::ranges::max_element(profile, {}, &Vec2::x)->x;
      const bool stands = profile.front().x > 0;
      sides = stands ? 4 : 3;
      profile = {{radius * 0.85f, 0}, {radius * 1.2f, height * 0.66f}, {0, height}};
      if (!stands)
        profile = {
            {0, 0}, {radius * 1.2f, height * 0.2f}, {radius * 1.3f, height * 0.8f}, {0, height}};
    } else if (IsIcon()) {
      // Closes the foot of standing shapes before rounding, so that the new bottom edge is
      // softened too. Five points become six, then ten, then eighteen. The caller's number of
      // sides is ignored here, as it is for Far.
      profile.insert(profile.begin(), Vec2(0));
      profile = Rounded(Rounded(profile));
      sides = 20;
    }
    // A face looking straight up takes `top`; one looking sideways keeps the paint's own colour.
    m_.Edit([&](Vertex& v) { v.color = Lerp(v.color, top, v.normal.y); },
            [&] { m_.Lathe(kZero, profile, paint, sides); });
  }

  void Flesh(const Profile& profile, int sides, Paint paint) {
    Flesh(profile, sides, paint, paint.color.Lighter(0.1f));
  }

  void Stalk(Vec3 from, Vec3 to, float radius, Color color) {
    if (IsFar()) return;
    if (IsIcon()) return m_.Tube(from, to, radius * 0.7f, color);
    // Lathe builds along y, so the cone is tipped onto z first, which LookRotation then points at
    // `to`. kRight serves as the up direction because stalks run nearly upright, almost parallel
    // to y. The two ends must differ.
    m_.Transformed(glm::translate(Mat4(1), from) *
                       glm::mat4_cast(LookRotation(to - from, kRight) * FromEuler({90, 0, 0})),
                   [&] {
                     m_.Lathe(kZero, {{radius * 1.3f, 0}, {0, glm::distance(from, to)}}, color, 3);
                   });
  }

  // Seen from both sides, with its face turned up and to the front.
  void Leaf(Vec3 root, Vec3 tip, float width, Color color) {
    if (IsFar()) return;
    // Square to both the leaf's length and a direction up and to the front. A leaf running along
    // (0, 0.6, 1) itself would get no width.
    const Vec3 across = Normalized(glm::cross(tip - root, Vec3(0, 0.6f, 1))) * width / 2.f;
    const Vec3 middle = Lerp(root, tip, 0.45f);
    m_.Quad(root, middle - across, tip, middle + across, color);
    m_.Quad(root, middle + across, tip, middle - across, color);
  }

  // A star of sepals, drooping from a point.
  void Calyx(Vec3 top, float reach, float droop) {
    if (IsFar()) return;
    m_.At(top, [&] {
      m_.Around(5, [&] {
        m_.Polygon({{-reach * 0.3f, 0, 0}, {0, -droop, reach}, {reach * 0.3f, 0, 0}}, look_.accent);
      });
    });
  }

  // Long things lie across their cell with one end raised, as if heaped in a crate.
  void Lying(const MeshBuilder::Shapes& shapes) { m_.Turned(kZero, {58, -128, 0}, shapes); }

  void Apple() {
    // The outline dips from 0.126 to 0.116 at the axis to form the dimple. The stalk starts at
    // 0.114, just under its floor, so no gap shows.
    Flesh({{0.034f, 0}, {0.066f, 0.04f}, {0.071f, 0.088f}, {0.044f, 0.126f}, {0, 0.116f}}, 8,
          Glossy(look_.color));
    Stalk({0, 0.114f, 0}, {0.008f, 0.158f, 0}, 0.006f, kCocoa);
    Leaf({0, 0.128f, 0}, {-0.06f, 0.158f, 0.004f}, 0.034f, look_.accent);
  }

  void Round() {
    Flesh(BallProfile(0.069f, 0.13f), 8, look_.color);
    Leaf({0, 0.129f, 0}, {-0.062f, 0.152f, 0.012f}, 0.036f, look_.accent);
  }

  void Tomato() {
    Flesh(BallProfile(0.071f, 0.105f), 8, Glossy(look_.color));
    Calyx({0, 0.11f, 0}, 0.046f, 0.008f);
    Stalk({0, 0.105f, 0}, {0.005f, 0.135f, 0}, 0.007f, look_.accent);
  }

  void Oval() {
    if (IsFar()) return Flesh(BallProfile(0.066f, 0.11f), 4, look_.color);
    m_.Turned(kZero, {74, -105, 0}, [&] {
      Flesh({{0, 0}, {0.038f, 0.024f}, {0.057f, 0.075f}, {0.04f, 0.13f}, {0, 0.158f}}, 8,
            look_.color);
      if (IsIcon()) Leaf({0, 0.15f, 0}, {0, 0.168f, -0.06f}, 0.034f, look_.accent);
    });
  }

  void Pear() {
    Flesh({{0.036f, 0}, {0.066f, 0.045f}, {0.042f, 0.1f}, {0.027f, 0.15f}, {0, 0.165f}}, 8,
          look_.color);
    Stalk({0, 0.16f, 0}, {0.012f, 0.2f, 0}, 0.006f, look_.accent);
  }

  void Bananas() {
    constexpr float kLength = 0.23f;
    constexpr float kBend = 0.115f;
    // Wraps the straight banana round a circle of radius kBend, keeping its length: 0.23 / 0.115 =
    // 2 radians, so each end turns about 57 degrees from the middle. `along` must be read before
    // the position is overwritten, and the normal needs the same swap of axes for the shading to
    // follow the bend.
    const auto bend = [&](Vertex& v) {
      const float along = v.position.y / kLength - 0.5f;
      const Quat turn = AngleAxis(glm::degrees(along * kLength / kBend), kForward);
      // Only the two end points pass this. Far's outline runs from 0.01 to 0.22, at most 0.457
      // from the middle, so it stays in one colour.
      if (std::abs(along) > 0.47f) v.color = look_.accent;
      v.position = turn * Vec3(0, -kBend - v.position.x, v.position.z);
      v.normal = turn * Vec3(v.normal.y, -v.normal.x, v.normal.z);
    };
    Profile profile = {{0, 0},          {0.022f, 0.03f}, {0.027f, 0.09f},
                       {0.027f, 0.14f}, {0.019f, 0.2f},  {0, kLength}};
    if (IsFar()) profile = {{0, 0.01f}, {0.042f, 0.07f}, {0.042f, 0.16f}, {0, 0.22f}};
    if (IsIcon()) profile = Rounded(profile);
    MeshBuilder one;
    one.Edit(bend, [&] { one.Lathe(kZero, profile, look_.color, IsFar() ? 3 : IsIcon() ? 6 : 4); });
    const MeshPtr banana = one.Build();
    // They hang together from one stalk.
    const Vec3 stalk{-0.097f, -0.062f, 0};
    for (int i = 0; i < (IsFar() ? 1 : IsIcon() ? 3 : 2); ++i) {
      // Moves one end of the arc, 0.115 sin 1 = 0.097 across and 0.115 cos 1 = 0.062 down, to the
      // origin, so that each banana swings about it. `stalk` must change along with kBend or
      // kLength.
      m_.Turned(kZero, {0, -16.f * i, -12.f - 15 * i},
                [&] { m_.At(-stalk, [&] { m_.Append(*banana); }); });
    }
  }

  void Carrot() {
    Lying([&] {
      Flesh({{0, 0}, {0.022f, 0.05f}, {0.038f, 0.16f}, {0.028f, 0.185f}, {0, 0.19f}}, 6,
            look_.color);
      for (const Vec3 tip :
           {Vec3(-0.04f, 0.26f, 0.01f), Vec3(0.04f, 0.26f, 0.01f), Vec3(0, 0.275f, -0.035f)}) {
        if (IsFar()) continue;
        m_.Turned({0, 0.18f, 0}, {tip.z * 700, 0, -tip.x * 600}, [&] {
          m_.Lathe(kZero, {{0, 0}, {0.019f, 0.06f}, {0, 0.095f}}, look_.accent, IsIcon() ? 7 : 3);
        });
      }
    });
  }

  void Cucumber() {
    Lying([&] {
      Striped(IsIcon() ? 5 : 4, 0.3f, [&] {
        Flesh({{0, 0}, {0.031f, 0.025f}, {0.035f, 0.13f}, {0.031f, 0.235f}, {0, 0.26f}}, 8,
              Glossy(look_.color));
      });
    });
  }

  void Aubergine() {
    Lying([&] {
      Flesh({{0, 0}, {0.045f, 0.02f}, {0.055f, 0.075f}, {0.026f, 0.17f}}, 7, Glossy(look_.color));
      if (IsFar()) return;
      // The body ends open at radius 0.026, and this cap covers the hole. Far needs none, since
      // Flesh closes its own outline on the axis.
      m_.Lathe(kZero, {{0.045f, 0.145f}, {0.016f, 0.195f}, {0, 0.235f}}, look_.accent,
               IsIcon() ? 12 : 5);
    });
  }

  void Berry(Vec3 at, float radius, Color color) {
    if (IsIcon()) return m_.Sphere(at, radius, Glossy(color), 12);
    m_.Lathe(at, {{0, -radius}, {radius * 1.1f, 0}, {0, radius}}, Glossy(color), 4);
  }

  void Grapes() {
    m_.Turned(kZero, {-48, 0, -18}, [&] {
      if (IsFar()) return Flesh({{0, 0}, {0.065f, 0.12f}, {0, 0.17f}}, 4, look_.color);
      constexpr Vec3 kBerries[] = {{0, 0.025f, 0},       {-0.026f, 0.07f, 0}, {0.026f, 0.07f, 0},
                                   {-0.048f, 0.118f, 0}, {0.048f, 0.118f, 0}, {0, 0.1f, 0.028f},
                                   {0, 0.14f, 0}};
      // By reference, because the berry's address gives its index, which cycles through three
      // tints.
      for (const Vec3& at : kBerries)
        Berry(at, 0.034f, look_.color.Lighter(0.06f * ((&at - kBerries) % 3)));
      Leaf({0, 0.15f, 0.02f}, {-0.06f, 0.205f, 0.025f}, 0.06f, look_.accent);
      Stalk({0, 0.15f, 0}, {0.012f, 0.21f, 0}, 0.007f, kWalnut);
    });
  }

  void Cherries() {
    if (IsFar())
      return m_.Scaled({1.6f, 1, 1}, [&] { Flesh(BallProfile(0.045f, 0.085f), 4, look_.color); });
    const Vec3 fork{0.012f, 0.17f, 0};
    for (const float x : {-0.042f, 0.042f}) {
      m_.At({x, 0, x / 3}, [&] {
        Flesh({{0.026f, 0}, {0.046f, 0.035f}, {0.034f, 0.072f}, {0, 0.078f}}, 6,
              Glossy(look_.color));
      });
      Stalk({x, 0.07f, x / 3}, fork, 0.005f, look_.accent);
    }
    Leaf(fork, fork + Vec3(-0.07f, 0.008f, 0), 0.036f, look_.accent);
  }

  void Cabbage() {
    Flesh(BallProfile(0.074f, 0.15f), 6, look_.color, look_.color.Lighter(0.3f));
    if (IsFar()) return;
    OuterLeaves(0.084f, 0.095f, 0, look_.accent);
    // Turned by half the 72 degrees between lobes, and taller but narrower, so its tips show in
    // the gaps of the first ring.
    if (IsIcon()) OuterLeaves(0.077f, 0.118f, 36, Lerp(look_.accent, look_.color, 0.55f));
  }

  // A cup with five lobes.
  void OuterLeaves(float radius, float height, float yaw, Color color) {
    const auto lobed = [&](Vertex& v) {
      // Peaks every 72 degrees, so five times round. Where atan2 jumps by a full turn, 2.5 turns
      // flip the cosine's sign, and std::abs hides that seam.
      const float lobe = std::abs(
          std::cos(2.5f * (std::atan2(v.position.x, v.position.z) + glm::radians(yaw + 18))));
      // The base stays put while the rim between lobes drops to 62%, from 0.095 to 0.059. The next
      // line reads the lowered y, so the notches are lightened less.
      v.position.y *= Lerp(1.f, 0.62f + 0.38f * lobe, v.position.y / height);
      v.color = v.color.Lighter(0.15f * v.position.y / height);
    };
    Profile cup = {{0.045f, 0}, {radius, height * 0.45f}, {radius * 0.94f, height}};
    if (IsIcon()) cup = Rounded(Rounded(cup));
    if (!IsIcon()) cup = {{0.06f, 0}, {radius * 1.08f, height}};
    m_.Edit(lobed, [&] { m_.Lathe(kZero, cup, color, IsIcon() ? 40 : 10); });
  }

  // Paints every other lengthwise strip of a turned shape with the accent.
  void Striped(float stripes, float strength, const MeshBuilder::Shapes& shapes) {
    MeshBuilder plain;
    // m_ is a reference, so this trades the contents: `shapes` draws into an empty builder while
    // the earlier work waits in `plain`. The second swap must come before the Append below.
    std::swap(plain, m_);
    shapes();
    std::swap(plain, m_);
    const MeshData& data = plain.Data();
    MeshData striped;
    for (std::size_t first = 0; first < data.indices.size(); first += 3) {
      Vec3 middle = kZero;
      for (int k = 0; k < 3; ++k) middle += data.vertices[data.indices[first + k]].position;
      // Judged at the triangle's middle, so each is wholly pale or not at all. Four stripes make
      // eight arcs of 45 degrees, as wide as the cucumber's eight sides. A `stripes` that is not
      // whole would break the pattern where the angle wraps.
      const bool pale = std::cos(std::atan2(middle.x, middle.z) * stripes) > 0;
      for (int k = 0; k < 3; ++k) {
        // Taken before the vertex is added, so the size is its index. Triangles share no corners
        // here, because a shared one would blend pale into plain.
        striped.indices.push_back(striped.vertices.size());
        Vertex& vertex = striped.vertices.emplace_back(data.vertices[data.indices[first + k]]);
        if (pale && !IsFar()) vertex.color = Lerp(vertex.color, look_.accent, strength);
      }
    }
    m_.Append(*MakeMesh(striped));
  }

  void Melon() {
    if (IsFar()) return Flesh(BallProfile(0.09f, 0.165f), 4, Lerp(look_.color, look_.accent, 0.3f));
    m_.Turned(kZero, {70, -112, 0}, [&] {
      Striped(IsIcon() ? 10 : 5, 0.8f, [&] {
        Flesh({{0, 0}, {0.068f, 0.03f}, {0.088f, 0.098f}, {0.068f, 0.166f}, {0, 0.196f}}, 10,
              Glossy(look_.color));
      });
    });
  }

  // Halved, or it would be a brown ball.
  void Coconut() {
    if (IsFar()) return Flesh(BallProfile(0.08f, 0.12f), 4, look_.color, kSnow);
    m_.Turned(kZero, {38, 0, 0}, [&] {
      const int sides = IsIcon() ? 20 : 8;
      Profile shell = {{0, 0}, {0.066f, 0.025f}, {0.086f, 0.1f}};
      // Rounded keeps the last point, so the shell still meets the ring at (0.086, 0.1). The four
      // parts need the same number of sides for their edges to match.
      if (IsIcon()) shell = Rounded(Rounded(shell));
      m_.Lathe(kZero, shell, look_.color, sides);
      m_.Lathe(kZero, {{0.086f, 0.1f}, {0.077f, 0.1f}}, look_.accent, sides);
      m_.Lathe(kZero, {{0.077f, 0.1f}, {0.056f, 0.1f}}, kSnow, sides);
      m_.Lathe(kZero, {{0.056f, 0.1f}, {0, 0.06f}}, kCream.Darker(0.08f), sides);
    });
  }

  // Stands in a paper sleeve.
  void Baguette() {
    m_.Turned(kZero, {-8, 0, -22}, [&] {
      Flesh({{0.034f, 0}, {0.037f, 0.24f}, {0.024f, 0.28f}, {0, 0.29f}}, 6, look_.color);
      if (IsFar()) return;
      // Starts on the axis, so the sleeve also closes the open foot of the bread.
      m_.Lathe(kZero, {{0, -0.002f}, {0.04f, -0.002f}, {0.044f, 0.1f}}, look_.accent,
               IsIcon() ? 16 : 6);
      for (const float y : {0.13f, 0.172f, 0.214f}) {
        // Icon's 20 sides lie nearer the full radius than six do, so the cuts sit further out to
        // stay clear of the crust.
        m_.Turned({0, y, IsIcon() ? 0.037f : 0.034f}, {0, 0, 40}, [&] {
          m_.Panel(kZero, {0.042f, 0.012f}, kCream);
        });
      }
    });
  }

  MeshBuilder& m_;
  const ProductLook& look_;
  ProductDetail detail_;
};

}  // namespace

bool AddLooseProduct(MeshBuilder& m, const ProductLook& look, ProductDetail detail) {
  return Grocer(m, look, detail).Add();
}

}  // namespace dunholt
