/*
 * Builds the mesh of a packed product from its look: the shape picks a method, and the colours,
 * the emoji and the title dress it. Packs stand on y = 0 around the y axis with their front
 * towards +z. Flat-sided ones are stacked from rectangles and round ones are turned on a lathe,
 * after which the print is laid just off the surface. For the far detail nearly all of them stop
 * early at a plain block with one picture. A shape that is not handled here adds nothing and gives
 * false, so that the caller can try elsewhere.
 */
#include <cmath>

#include "content/art/palette.h"
#include "content/stock/product_shapes.h"

namespace dunholt {
namespace {

using namespace palette;

// How far print stands off a pack.
constexpr float kPrint = 0.0015f;
constexpr int kTitlePixels = 32;
// Width over height of a title. One 0.15 wide is 0.043 high, which fits the 0.056 strip of a box.
constexpr float kTitleAspect = 3.5f;

// Weighted as the eye sees it, green most: white gives 1, pure red 0.3 and pure yellow 0.89.
float Brightness(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Keeps a reference to the look, so it must not outlive the one it was given.
class Packer {
 public:
  Packer(MeshBuilder& m, const ProductLook& look, std::string title, ProductDetail detail)
      : m_(m), look_(look), title_(std::move(title)), detail_(detail) {}

  bool Add() {
    switch (look_.shape) {
      case ProductShape::Box:
        Box({0.165f, 0.24f, 0.07f});
        break;
      case ProductShape::FlatBox:
        Box({0.19f, 0.2f, 0.045f});
        break;
      case ProductShape::Packet:
        Packet();
        break;
      case ProductShape::Carton:
        Carton();
        break;
      case ProductShape::Bag:
        Bag();
        break;
      case ProductShape::Tray:
        Tray();
        break;
      case ProductShape::EggBox:
        EggBox();
        break;
      case ProductShape::Loaf:
        Loaf();
        break;
      case ProductShape::Rolls:
        Rolls();
        break;
      case ProductShape::Bottle:
        Bottle(0.054f, 0.165f, 0.222f, 0.25f);
        break;
      case ProductShape::Flask:
        Bottle(0.05f, 0.135f, 0.175f, 0.26f);
        break;
      case ProductShape::Jug:
        Jug();
        break;
      case ProductShape::Can:
        Can();
        break;
      case ProductShape::Jar:
        Jar();
        break;
      case ProductShape::Tub:
        Tub();
        break;
      default:
        return false;
    }
    return true;
  }

 private:
  // A level rectangle of a square pack, and the colour from there up to the next.
  struct Course {
    float y;
    Vec2 size;
    Color color;
  };

  bool IsFar() const { return detail_ == ProductDetail::Far; }
  // Icons get 18 sides whatever is asked for; `near` is the count for a unit on a shelf.
  int Sides(int near) const { return detail_ == ProductDetail::Icon ? 18 : near; }
  // Pictures sit on a pale ground, so that an orange shows on an orange carton.
  Color Ground() const { return Lerp(kSnow, look_.color, 0.05f); }

  // Walls through the courses and a top, but no underside: nobody sees it.
  void Stack(const std::vector<Course>& courses) {
    // The corners go round from the front left, and `i % 4` joins the last wall to the first. This
    // order also decides which way the walls face, so it cannot be reversed.
    constexpr Vec2 kCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const auto corner = [&](const Course& course, int i) {
      const Vec2 at = course.size / 2.f * kCorners[i % 4];
      return Vec3(at.x, course.y, at.y);
    };
    for (std::size_t c = 0; c + 1 < courses.size(); ++c) {
      const Course& low = courses[c];
      const Course& high = courses[c + 1];
      for (int i = 0; i < 4; ++i) {
        m_.Quad(corner(low, i), corner(low, i + 1), corner(high, i + 1), corner(high, i),
                low.color);
      }
    }
    m_.Tile(kUp * courses.back().y, courses.back().size, courses.back().color);
  }

  // The far version of nearly everything: one course and a picture.
  void Silhouette(Vec2 bottom, Vec2 top, float height, Color lid, float pictureY, float picture) {
    Stack({{0, bottom, look_.color}, {height, top, lid}});
    // The picture has to lie on the front wall, which leans when top and bottom differ in depth. A
    // carton goes from 0.105 to 0.06 deep over 0.235, which is about -5.5 degrees, so its picture
    // looks slightly up. At a height of 0.115 the wall is 0.083 deep, which puts the picture at z
    // = 0.0415.
    const float lean = glm::degrees(std::atan((top.y - bottom.y) / 2 / height));
    const float front = Lerp(bottom.y, top.y, pictureY / height) / 2;
    m_.Turned({0, pictureY, front}, {lean, 0, 0}, [&] { Picture(kZero, picture); });
  }

  void Picture(Vec3 at, float size) {
    m_.Label(at + kForward * kPrint, Vec2(size), look_.emoji, kWhite, Ground());
  }

  // A picture on a round badge.
  void Badge(Vec3 at, float radius) {
    m_.Disc(at + kForward * kPrint, radius, Ground(), Sides(8));
    // Half a step in front of the disc, or the two would flicker. At 1.33 radii wide, half the
    // picture's diagonal is 0.94 of the radius, so its corners stay within the circle.
    Picture(at + kForward * kPrint / 2.f, radius * 1.33f);
  }

  void Title(Vec3 at, float width, Color ground) {
    // Dark ink on a bright ground and light ink on a dark one: yellow at 0.89 gets cocoa, red at
    // 0.3 gets snow.
    const Color ink = Brightness(ground) > 0.62f ? kCocoa : kSnow;
    const LabelId small = MeshLabel(title_, ink, kTitleAspect, kTitlePixels);
    const auto print = [&] {
      m_.Label(at + kForward * kPrint, {width, width / kTitleAspect}, title_, ink, ground);
    };
    // Label lays out the rectangle, then each vertex is pointed at the label made with
    // kTitlePixels. Text, ink and aspect must be the same in both, or the print would not fit its
    // rectangle.
    m_.Edit([&](Vertex& vertex) { vertex.label = small; }, print);
  }

  // Draws the print once for the front and again half a turn round for the back, so it is written
  // for +z only.
  void BothSides(const MeshBuilder::Shapes& print) { m_.Around(2, print); }
  void FacingUp(float y, const MeshBuilder::Shapes& print) {
    // Inside, +z points up and +y points to the back, so print made for a front wall reads the
    // right way up from the front.
    m_.Turned(kUp * y, {-90, 0, 0}, print);
  }

  void Turned(const MeshBuilder::Outline& profile, Paint paint, int sides) {
    m_.Lathe(kZero, profile, paint, Sides(sides));
  }

  void RoundPicture(float y, float radius, float size) {
    m_.RoundLabel(kUp * y, radius, Vec2(size), look_.emoji, kWhite, Ground());
  }

  void Box(Vec3 size) {
    const Vec2 plan{size.x, size.z};
    // The title strip is the top 0.056. A box 0.24 high has its band at 0.184, the badge in the
    // middle below at 0.092 and the title in the middle of the strip at 0.212.
    const float band = size.y - 0.056f;
    if (IsFar()) return Silhouette(plan, plan, size.y, look_.accent, band * 0.55f, 0.115f);
    Stack({{0, plan, look_.color}, {band, plan, look_.accent}, {size.y, plan, look_.accent}});
    BothSides([&] {
      Badge({0, band / 2, size.z / 2}, 0.074f);
      Title({0, band + 0.028f, size.z / 2}, 0.15f, look_.accent);
    });
  }

  void Packet() {
    constexpr Vec2 kPlan{0.18f, 0.1f};
    constexpr float kTall = 0.135f;
    if (IsFar()) return Silhouette(kPlan, kPlan, kTall, look_.color, 0.075f, 0.09f);
    Stack({{0, kPlan, look_.accent}, {0.04f, kPlan, look_.color}, {kTall, kPlan, look_.color}});
    BothSides([&] {
      Picture({0, 0.087f, kPlan.y / 2}, 0.082f);
      Title({0, 0.02f, kPlan.y / 2}, 0.13f, look_.accent);
    });
    FacingUp(kTall, [&] { Badge(kZero, 0.046f); });
  }

  void Carton() {
    constexpr Vec2 kPlan{0.115f, 0.105f};
    constexpr Vec2 kRidge{0.115f, 0.008f};
    if (IsFar()) return Silhouette(kPlan, {kPlan.x, 0.06f}, 0.235f, look_.accent, 0.115f, 0.095f);
    Stack({{0, kPlan, look_.accent},
           {0.045f, kPlan, look_.color},
           {0.19f, kPlan, look_.accent},
           {0.235f, kRidge, look_.color},
           {0.255f, kRidge, look_.color}});
    // The cap sits on the front slope of the gable, which runs from z = 0.0525 at 0.19 to 0.004 at
    // 0.235. Halfway up, at 0.213, it is at about 0.028, and it faces some 42 degrees forward of
    // straight up. Change the courses and these numbers must follow.
    m_.Turned({0, 0.213f, 0.028f}, {42, 0, 0}, [&] {
      m_.Lathe(kZero, {{0.017f, 0}, {0.016f, 0.012f}, {0, 0.013f}}, kSnow, Sides(5));
    });
    BothSides([&] {
      // On a nearly white carton the usual pale ground would not show, so the picture gets a light
      // tone of the accent.
      const Color sky = Brightness(look_.color) > 0.9f ? look_.accent.Lighter(0.5f) : Ground();
      m_.Label({0, 0.118f, kPlan.y / 2 + kPrint}, Vec2(0.098f), look_.emoji, kWhite, sky);
      Title({0, 0.023f, kPlan.y / 2}, 0.11f, look_.accent);
    });
  }

  // Puffed in the middle and crimped flat at the top.
  void Bag() {
    constexpr Vec2 kBelly{0.155f, 0.095f};
    if (IsFar()) return Silhouette(kBelly, {0.175f, 0.02f}, 0.24f, look_.accent, 0.11f, 0.11f);
    Stack({{0, {0.17f, 0.05f}, look_.color.Darker(0.06f)},
           {0.035f, kBelly, look_.color},
           {0.16f, kBelly, look_.color},
           {0.22f, {0.175f, 0.008f}, look_.accent},
           {0.245f, {0.18f, 0.006f}, look_.accent}});
    BothSides([&] {
      Badge({0, 0.098f, kBelly.y / 2}, 0.066f);
      // The title lies on the slope between belly and crimp, where the half depth falls from
      // 0.0475 to 0.004 over 0.06. That is 36 degrees, and 0.0258 is the half depth in the middle
      // at 0.19.
      m_.Turned({0, 0.19f, 0.0258f}, {-36, 0, 0}, [&] { Title(kZero, 0.15f, look_.color); });
    });
  }

  // Its top slopes, so that it shows both on a high shelf and down in a freezer.
  void Tray() {
    constexpr Vec2 kPlan{0.19f, 0.16f};
    constexpr float kTall = 0.09f;
    // Shears the tray: the base stays flat, while at full height the front edge, z = 0.08, drops
    // by 0.05 and the back edge rises by as much. The clamp moves print above the top by the same
    // amount as the top itself.
    const auto slope = [](Vertex& v) {
      v.position.y += Clamp01(v.position.y / kTall) * (-0.62f * v.position.z);
      // Moving the points does not turn the normals, so those facing up get the normal of a
      // surface that falls 0.62 for each unit forward.
      if (v.normal.y > 0.9f) v.normal = Normalized(Vec3(0, 1, 0.62f));
    };
    // The print is drawn inside the edit with the tray, so it is sheared along with it and stays
    // on the slope.
    m_.Edit(slope, [&] {
      Stack(
          {{0, kPlan * 0.88f, look_.accent}, {kTall, kPlan, IsFar() ? look_.color : look_.accent}});
      FacingUp(kTall, [&] {
        if (IsFar()) return Picture(kZero, 0.1f);
        m_.Panel({0, 0.016f, kPrint}, {0.17f, 0.11f}, Glossy(look_.color));
        m_.Scaled({1, 0.86f, 1}, [&] { Badge({0, 0.019f, kPrint}, 0.066f); });
        Title({0, -0.059f, 0}, 0.125f, look_.accent);
      });
    });
  }

  void EggBox() {
    constexpr Vec2 kPlan{0.19f, 0.12f};
    if (IsFar()) return Silhouette(kPlan, kPlan * 0.85f, 0.1f, kPeach, 0.05f, 0.07f);
    Stack({{0, kPlan * 0.9f, look_.color}, {0.05f, kPlan, look_.color.Darker(0.25f)}});
    // The lid stands open behind the eggs.
    m_.Turned({0, 0.105f, -0.066f}, {-8, 0, 0}, [&] {
      // Two panels back to back, so the thin lid shows from both sides.
      BothSides([&] { m_.Panel(kZero, {kPlan.x, 0.115f}, look_.color); });
      Title({0, 0.029f, 0}, 0.16f, look_.accent);
    });
    for (int i = 0; i < (detail_ == ProductDetail::Icon ? 6 : 3); ++i) {
      // Three to a row, 0.06 apart, with the second row behind for icons only. They start at
      // 0.045, just under the tray's surface at 0.05, so no gap shows beneath them.
      const Vec3 at{(i % 3 - 1) * 0.06f, 0.045f, i < 3 ? 0.022f : -0.03f};
      m_.Lathe(at, {{0.03f, 0}, {0.025f, 0.04f}, {0, 0.062f}}, i % 2 ? kSnow : kPeach, Sides(5));
    }
  }

  // Cut at the front to show the crumb, in a paper band.
  void Loaf() {
    if (IsFar()) return Silhouette({0.13f, 0.17f}, {0.14f, 0.17f}, 0.14f, look_.color, 0.07f, 0.1f);
    const MeshBuilder::Outline slice = {{-0.058f, 0},      {0.058f, 0},      {0.058f, 0.08f},
                                        {0.076f, 0.105f},  {0.045f, 0.145f}, {-0.045f, 0.145f},
                                        {-0.076f, 0.105f}, {-0.058f, 0.08f}};
    m_.Extrude(slice, -0.085f, 0.085f, look_.color);
    std::vector<Vec3> crumb;
    // The outline shrunk to 0.86 and raised by 0.009 leaves a crust all round: the crumb spans
    // 0.009 to 0.134 of a loaf 0.145 high.
    for (const Vec2 at : slice) crumb.emplace_back(at * 0.86f + Vec2(0, 0.009f), 0.085f + kPrint);
    m_.Polygon(crumb, look_.accent);
    // Twice the print distance, because the crumb already lies at one.
    m_.Label({0, 0.07f, 0.085f + 2 * kPrint}, Vec2(0.088f), look_.emoji, kWhite, look_.accent);
    FacingUp(0.145f, [&] {
      for (const float y : {-0.05f, 0.f, 0.05f})
        m_.Panel({0, y, kPrint}, {0.075f, 0.012f}, look_.accent);
    });
  }

  void Rolls() {
    if (IsFar()) return Silhouette({0.18f, 0.09f}, {0.18f, 0.09f}, 0.2f, look_.color, 0.1f, 0.1f);
    // One roll is drawn at +x and mirrored to -x. With the centre at 0.046 and a radius of 0.049
    // the two overlap by a few millimetres and leave no gap.
    m_.Mirrored([&] {
      m_.Lathe({0.046f, 0, 0}, {{0.049f, 0}, {0.049f, 0.2f}, {0, 0.2f}}, look_.color, Sides(6));
      FacingUp(0.2f, [&] { m_.Disc({0.046f, 0, kPrint}, 0.017f, kCardboard, Sides(5)); });
    });
    // The wrapper's half width of 0.096 and half depth of 0.05 are each a millimetre more than the
    // rolls reach, so it hides them.
    Stack({{0.04f, {0.192f, 0.1f}, look_.accent}, {0.15f, {0.192f, 0.1f}, look_.accent}});
    BothSides([&] {
      m_.Label({0, 0.095f, 0.05f + kPrint}, Vec2(0.098f), look_.emoji, kWhite, look_.accent);
    });
  }

  // The wall is straight up to `shoulder`, narrows until `neck` and is capped from there to
  // `height`. The label is centred on the straight part, and `shoulder` must exceed its height of
  // 0.098.
  void Bottle(float radius, float shoulder, float neck, float height) {
    if (IsFar())
      return Silhouette(Vec2(radius * 2), Vec2(0.06f), height * 0.92f, look_.accent, 0.08f, 0.078f);
    constexpr float kNeck = 0.021f;
    Turned({{radius, 0}, {radius, shoulder}, {kNeck, neck}}, Glossy(look_.color), 7);
    Turned({{kNeck + 0.002f, neck}, {kNeck, height}, {0, height}}, look_.accent, 6);
    m_.RoundLabel(kUp * shoulder / 2.f, radius, {0.084f, 0.098f}, look_.emoji, kWhite, Ground());
  }

  void Jug() {
    constexpr Vec2 kPlan{0.15f, 0.09f};
    if (IsFar()) return Silhouette(kPlan, {0.1f, 0.07f}, 0.23f, look_.accent, 0.09f, 0.1f);
    Stack({{0, kPlan, look_.color},
           {0.16f, kPlan, look_.color},
           {0.205f, {0.065f, 0.06f}, look_.color}});
    // The cap begins on the top course, at 0.205.
    Turned({{0.033f, 0.205f}, {0.03f, 0.255f}, {0, 0.255f}}, look_.accent, 6);
    m_.Pipe({{-0.025f, 0.2f, 0}, {-0.098f, 0.195f, 0}, {-0.078f, 0.09f, 0}}, 0.015f, look_.color,
            3);
    Badge({0, 0.082f, kPlan.y / 2}, 0.068f);
  }

  void Can() {
    constexpr float kRadius = 0.058f;
    constexpr float kTall = 0.165f;
    if (IsFar()) return Silhouette(Vec2(0.1f), Vec2(0.1f), kTall, kSilver, 0.075f, 0.08f);
    Turned({{kRadius, 0}, {kRadius, 0.13f}}, Glossy(look_.color), 8);
    Turned({{kRadius, 0.13f}, {kRadius, 0.153f}}, Glossy(look_.accent), 8);
    // The lid dips 0.004 towards its centre, which leaves a rim.
    Turned({{kRadius, 0.153f}, {0.048f, kTall}, {0, kTall - 0.004f}}, Glossy(kSilver), 8);
    RoundPicture(0.066f, kRadius, 0.088f);
  }

  void Jar() {
    constexpr float kRadius = 0.066f;
    if (IsFar()) return Silhouette(Vec2(0.115f), Vec2(0.1f), 0.16f, look_.accent, 0.065f, 0.085f);
    Turned({{kRadius, 0}, {kRadius, 0.11f}, {0.048f, 0.132f}}, Glossy(look_.color), 8);
    // The lid starts at 0.128, below the end of the glass at 0.132, and is wider than the glass
    // there, so the joint is covered.
    Turned({{0.056f, 0.128f}, {0.056f, 0.16f}, {0, 0.16f}}, look_.accent, 8);
    RoundPicture(0.056f, kRadius, 0.09f);
  }

  void Tub() {
    constexpr float kTall = 0.135f;
    if (IsFar()) return Silhouette(Vec2(0.125f), Vec2(0.15f), kTall, look_.accent, 0.062f, 0.09f);
    m_.Edit(
        [](Vertex& v) {
          // Narrows the tub towards its base: a radius of 0.083 becomes 0.068 at the bottom. The
          // picture is inside the same edit and so follows the wall.
          v.position *= Vec3(Lerp(0.82f, 1.f, v.position.y / kTall), 1,
                             Lerp(0.82f, 1.f, v.position.y / kTall));
        },
        [&] {
          Turned({{0.083f, 0}, {0.083f, 0.11f}}, look_.color, 10);
          RoundPicture(0.055f, 0.083f, 0.094f);
        });
    // Outside the edit, so the lid keeps its straight sides. It starts 0.002 below the top of the
    // wall to hide the edge.
    Turned({{0.088f, 0.108f}, {0.088f, kTall}, {0, kTall}}, look_.accent, 10);
    FacingUp(kTall,
             [&] { m_.Label(kForward * kPrint, Vec2(0.115f), look_.emoji, kWhite, look_.accent); });
  }

  MeshBuilder& m_;
  const ProductLook& look_;
  std::string title_;
  ProductDetail detail_;
};

}  // namespace

bool AddPackagedProduct(MeshBuilder& m, const ProductLook& look, std::string title,
                        ProductDetail detail) {
  return Packer(m, look, std::move(title), detail).Add();
}

}  // namespace dunholt
