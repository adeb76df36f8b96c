/*
 * Builds body meshes in a standing pose from rings and sheets whose points are tied to bones.
 * TrunkRadii turns the trunk table into a surface, and the trunk, garment panels, skirt and apron
 * all take their shape from it, so a stouter build carries its clothes outwards. Body and head
 * write into one shared Sculpt, whose current bone is set ahead of shapes that name none. BodyMesh
 * pairs a near and a far result and keeps them by name, while BustMesh builds the upper half anew
 * on each call.
 */
#include "content/people/look.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/art/palette.h"
#include "content/people/head.h"
#include "content/people/skeleton.h"

namespace dunholt::people {
namespace {

using namespace palette;

constexpr float kCollarY = 1.28f;
constexpr float kBustBottom = 1.06f;

// A cross-section of the slim trunk, and how much of a stout build goes there.
struct Section {
  float y;
  Vec2 radii;
  float belly;
};
// Must stay in rising order of y, since TrunkRadii walks up it to find the pair around a height.
constexpr Section kTrunk[] = {{0.65f, {0.172f, 0.08f}, 0},     {0.74f, {0.18f, 0.112f}, 0.5f},
                              {kWaistY, {0.168f, 0.125f}, 1},  {1.0f, {0.166f, 0.13f}, 1},
                              {1.15f, {0.174f, 0.122f}, 0.4f}, {1.24f, {0.15f, 0.092f}, 0.1f},
                              {kCollarY, {0.064f, 0.058f}, 0}};

// One row of a panel that is sewn onto the trunk.
struct Seam {
  float y, left, right;
};

class BodySculptor {
 public:
  BodySculptor(Sculpt& sculpt, const Look& look, Detail detail)
      : s_(sculpt), look_(look), near_(detail == Detail::Near) {}

  void UpperBody() {
    Trunk();
    Garment();
    Arm(kLeftSide);
    Arm(kRightSide);
  }

  void LowerBody() {
    Leg(kLeftSide);
    Leg(kRightSide);
    if (look_.legs == Legs::Skirt) Skirt();
    if (look_.top == Top::Apron) ApronSkirt();
  }

 private:
  int TrunkSides() const { return near_ ? 10 : 6; }
  int LimbSides() const { return near_ ? 6 : 3; }

  Vec2 TrunkRadii(float y) const {
    const Section* upper = std::begin(kTrunk) + 1;
    while (upper->y < y && upper + 1 != std::end(kTrunk)) ++upper;
    // Depth grows faster than width. At the waist a build of 1.3 scales them by 1.39 and 1.21, so
    // {0.168, 0.125} becomes about {0.203, 0.174}.
    const auto grown = [&](const Section& section) {
      return section.radii * (1.f + Vec2(0.7f, 1.3f) * (look_.build - 1) * section.belly);
    };
    return Lerp(grown(upper[-1]), grown(*upper), InverseLerp(upper[-1].y, upper->y, y));
  }

  Color TrunkColor(float y) const {
    if (y < kWaistY) return look_.legColor;
    if (look_.top == Top::Overalls && y < 1.0f) return look_.legColor;
    // With a vest the trunk itself is the vest, in the trim colour, and the shirt shows on it only
    // through the gap that Garment adds.
    if (look_.top != Top::SafetyVest) return look_.topColor;
    return y >= 0.95f && y < 1.0f ? kSnow : look_.trimColor;
  }

  void Trunk() {
    std::vector<float> heights;
    for (const Section& section : kTrunk) heights.push_back(section.y);
    if (!near_) heights = {0.7f, kWaistY, 1.0f, 1.24f, kCollarY};
    const bool striped = look_.top == Top::Stripes;
    if (striped) heights.insert(heights.end(), {0.92f, 1.075f});
    if (look_.top == Top::SafetyVest) heights.push_back(0.95f);
    if (look_.top == Top::Uniform) heights.push_back(kWaistY - 0.05f);
    std::ranges::sort(heights);

    std::vector<Sculpt::Ring> rings;
    for (const float y : heights) {
      Color color = TrunkColor(y);
      // The number of rings already placed picks the stripe. Near rings at 1.0 and 1.075 are the
      // fifth and sixth, so the first keeps the top colour and the second takes the trim.
      if (striped && y >= kWaistY && rings.size() % 2) color = look_.trimColor;
      if (look_.top == Top::Uniform && y > kHipY && y < kWaistY) color = kInk;
      rings.push_back({kUp * y, TrunkRadii(y), color, y <= kWaistY ? kHips : kChest});
    }
    s_.Tube(rings, TrunkSides());
    if (!near_) return;
    // The lower ring follows the chest and the upper one the head, so the neck bends between them.
    s_.Tube({{kUp * (kCollarY - 0.01f), Vec2(0.07f), look_.skin.Darker(0.08f), kChest},
             {kUp * (kNeckY + 0.04f), Vec2(0.06f), look_.skin, kHead}},
            6);
  }

  // Treats the trunk as an ellipse. On a slim waist, x = 0.14 is 0.83 of the half width, so z is
  // 0.55 of 0.125, about 0.069, plus the lift. The 0.98 cap keeps the root real when x lies beyond
  // the side.
  Sculpt::Point OnTrunk(float x, float y, float lift) const {
    const Vec2 radii = TrunkRadii(y);
    const float across = std::min(std::abs(x) / radii.x, 0.98f);
    return {{x, y, radii.y * std::sqrt(1 - across * across) + lift}, y <= kWaistY ? kHips : kChest};
  }

  // Seams from the bottom up. Higher layers lie over lower ones; `facing` is -1 for the back.
  void Panel(const std::vector<Seam>& seams, Color color, int layer = 1, float facing = 1) {
    // The lowest seam alone decides this, so a panel that starts in a point, such as a tie, gets
    // two columns. Fewer than two would divide by zero below.
    const int columns = near_ && seams[0].right - seams[0].left > 0.1f ? 4 : 2;
    // A far panel is flat from edge to edge and cuts inside the trunk's curve, so it starts 0.02
    // out instead of 0.004. Negating x and z together is a half turn, not a mirror, so the back
    // keeps its faces outward.
    s_.Sheet(
        std::ssize(seams), columns,
        [&](int row, int column) {
          const Seam& seam = seams[row];
          const float x = Lerp(seam.left, seam.right, column / (columns - 1.f));
          Sculpt::Point point = OnTrunk(x, seam.y, (near_ ? 0.004f : 0.02f) + 0.004f * layer);
          point.position *= Vec3(facing, 1, facing);
          // The shoulders slope, so there a layer lies above the cloth more than in front of it.
          if (seam.y > 1.2f) point.position.y += 0.003f * layer;
          return point;
        },
        [&](int, int) { return color; });
  }

  void Patch(Vec2 center, Vec2 size, Color color, int layer = 2) {
    if (!near_) return;
    const Vec2 low = center - size / 2.f;
    const Vec2 high = center + size / 2.f;
    Panel({{low.y, low.x, high.x}, {high.y, low.x, high.x}}, color, layer);
  }

  // The straps span -0.085 to -0.05 and 0.05 to 0.085, evenly about the middle, so the half turn
  // in Panel lines the back pair up with the front. The front pair starts at 1.15, the top edge of
  // the bibs in Garment.
  void Straps(Color color, float backFrom) {
    if (!near_) return;
    for (const float x : {-0.085f, 0.05f}) {
      const auto seam = [x](float y) { return Seam{y, x, x + 0.035f}; };
      Panel({seam(1.15f), seam(1.24f), seam(1.272f)}, color);
      Panel({seam(backFrom), seam(1.15f), seam(1.24f), seam(1.272f)}, color, 1, -1);
    }
  }

  // Each wing widens from a point and meets the other at the neck. Layer 3 puts it over a tie, at
  // 2, and an opening, at 1.
  void Collar(Color color) {
    if (!near_) return;
    Panel({{1.205f, -0.055f, -0.055f}, {1.24f, -0.085f, -0.014f}, {kCollarY, -0.066f, 0}}, color,
          3);
    Panel({{1.205f, 0.055f, 0.055f}, {1.24f, 0.014f, 0.085f}, {kCollarY, 0, 0.066f}}, color, 3);
  }

  void Tie(Color color) {
    Panel({{1.0f, 0, 0},
           {1.04f, -0.028f, 0.028f},
           {1.15f, -0.02f, 0.02f},
           {1.24f, -0.012f, 0.012f},
           {1.27f, -0.02f, 0.02f}},
          color, 2);
  }

  // `halfWidth` shapes only the part up to 1.0; above that the gap is fixed. So 0.004 gives a
  // closed suit with an open neck, and 0.045 a jacket open all the way down.
  void Opening(float halfWidth, Color color) {
    const auto seam = [](float y, float half) { return Seam{y, -half, half}; };
    Panel({seam(kWaistY, halfWidth), seam(1.0f, halfWidth), seam(1.15f, 0.05f), seam(1.24f, 0.065f),
           seam(kCollarY, 0.045f)},
          color);
  }

  // Patches, straps and collars drop out at far detail, but ties, openings and bibs stay, so a
  // suit keeps its tie at a distance.
  void Garment() {
    const Color trim = look_.trimColor;
    switch (look_.top) {
      case Top::Plain:
      case Top::Stripes:
        return;
      case Top::Collar:
        for (const float y : {0.96f, 1.06f, 1.16f}) Patch({0, y}, Vec2(0.02f), trim);
        return Collar(trim);
      case Top::Jacket:
        Opening(0.045f, trim);
        return Collar(look_.topColor.Darker(0.2f));
      case Top::Suit:
        Opening(0.004f, kSnow);
        Tie(trim);
        return Collar(kSnow);
      case Top::Hoodie:
        return Hood();
      case Top::Overalls:
        Panel({{1.0f, -0.1f, 0.1f}, {1.15f, -0.088f, 0.088f}}, look_.legColor);
        Patch({0, 1.06f}, {0.09f, 0.06f}, look_.legColor.Lighter(0.2f));
        for (const float x : {-0.067f, 0.067f}) Patch({x, 1.145f}, Vec2(0.024f), kGold);
        return Straps(look_.legColor, 1.0f);
      case Top::Apron:
        Panel({{kWaistY, -0.14f, 0.14f}, {1.0f, -0.11f, 0.11f}, {1.15f, -0.088f, 0.088f}}, trim);
        Patch({-0.035f, 1.1f}, {0.07f, 0.035f}, kSnow);
        Straps(trim, 1.0f);
        return Collar(look_.topColor.Lighter(0.5f));
      case Top::SafetyVest:
        return Opening(0.015f, look_.topColor);
      case Top::Uniform:
        Tie(trim);
        Patch({-0.095f, 1.12f}, {0.042f, 0.052f}, kGold);
        Patch({0.095f, 1.11f}, {0.06f, 0.02f}, trim);
        Patch({0, kWaistY - 0.025f}, {0.05f, 0.04f}, kGold);
        return Collar(look_.topColor.Lighter(0.4f));
    }
  }

  void Hood() {
    if (!near_) return;
    s_.bone = kChest;
    s_.Ball({0, 1.26f, -0.07f}, {0.16f, 0.075f, 0.13f}, look_.topColor.Darker(0.12f));
    Panel({{0.87f, -0.1f, 0.1f}, {1.0f, -0.07f, 0.07f}}, look_.topColor.Darker(0.14f));
    for (const float x : {-0.035f, 0.035f}) {
      Panel({{1.11f, x - 0.006f, x + 0.006f},
             {1.15f, x - 0.006f, x + 0.006f},
             {1.24f, x - 0.006f, x + 0.006f}},
            look_.trimColor);
    }
  }

  // Rings run upwards from a zero radius that closes the hand. The arm takes half of the extra
  // build: 1.3 makes it 1.15 times as thick.
  void Arm(const Side& side) {
    const float x = side.sign * kArmX;
    const float plump = 1 + (look_.build - 1) * 0.5f;
    const auto ring = [&](float y, float radius, Color color) {
      return Sculpt::Ring{
          {x, y, 0}, Vec2(radius * plump), color, y < kElbowY ? side.forearm : side.arm};
    };
    const Color sleeve = look_.topColor;
    const Color forearm = look_.sleeves == Sleeves::Long ? sleeve : look_.skin;
    const Color hand = look_.gloves.value_or(look_.skin);
    if (!near_) {
      return s_.Tube(
          {ring(kPalmY - 0.06f, 0, hand), ring(kPalmY + 0.04f, 0.065f, forearm),
           ring(kElbowY + 0.02f, 0.065f, sleeve), ring(kShoulderY + 0.04f, 0.07f, sleeve)},
          LimbSides());
    }
    const bool bare = look_.sleeves == Sleeves::Short;
    // The last two rings belong to the chest and taper in towards the trunk, so the sleeve stays
    // joined to it when the arm swings.
    s_.Tube({ring(kPalmY - 0.055f, 0, hand),
             ring(kPalmY - 0.025f, 0.047f, hand),
             ring(kPalmY + 0.022f, 0.051f, hand),
             ring(kPalmY + 0.06f, bare ? 0.037f : 0.044f, forearm),
             ring(kElbowY - 0.025f, bare ? 0.047f : 0.054f, forearm),
             ring(kElbowY + (bare ? 0.06f : 0.025f), bare ? 0.062f : 0.056f, sleeve),
             ring(kShoulderY - 0.02f, 0.066f, sleeve),
             {{x * 0.88f, kShoulderY + 0.03f, 0}, Vec2(0.05f), sleeve, kChest},
             {{x * 0.6f, kShoulderY + 0.06f, 0}, Vec2(0), sleeve, kChest}},
            LimbSides());
    s_.bone = side.forearm;
    s_.Ball({x - side.sign * 0.014f, kPalmY + 0.008f, 0.046f}, {0.022f, 0.032f, 0.028f}, hand, 4,
            2);
  }

  void Leg(const Side& side) {
    const float x = side.sign * kLegX;
    const auto ring = [&](float y, float radius, Color color) {
      return Sculpt::Ring{{x, y, 0}, Vec2(radius), color, y < kKneeY ? side.shin : side.thigh};
    };
    // Shorts bare the shin alone. A skirt bares the thigh too, because its cloth is a separate
    // piece made by Skirt.
    const bool bare = look_.legs != Legs::Trousers;
    const bool skirted = look_.legs == Legs::Skirt;
    const Color shin = bare ? look_.skin : look_.legColor;
    const Color thigh = skirted ? look_.skin : look_.legColor;
    std::vector rings = {ring(kAnkleY - 0.01f, bare ? 0.046f : 0.064f, shin),
                         ring(kKneeY - 0.035f, bare ? 0.062f : 0.074f, shin),
                         ring(kKneeY + 0.04f, skirted ? 0.064f : 0.079f, thigh),
                         ring(kHipY + 0.02f, skirted ? 0.06f : 0.084f, thigh)};
    if (!near_) rings.erase(rings.begin() + 1);
    s_.Tube(rings, near_ ? 6 : 4);
    Shoe(side);
  }

  void Shoe(const Side& side) {
    const float x = side.sign * kLegX;
    const Color color = look_.shoeColor;
    // The rings below name no bone, so the foot has to be current before either Tube call.
    s_.bone = side.foot;
    std::vector<Sculpt::Ring> rings = {{{x, 0, 0.038f}, {0.066f, 0.135f}, kCream},
                                       {{x, 0.024f, 0.038f}, {0.068f, 0.137f}, color},
                                       {{x, 0.078f, 0.028f}, {0.056f, 0.115f}, color},
                                       {{x, 0.115f, 0}, Vec2(0), color}};
    if (!near_) return s_.Tube({{{x, 0, 0.038f}, {0.09f, 0.17f}, color}, rings.back()}, 4);
    // A zero radius at the height of the next ring closes the sole from below.
    rings.insert(rings.begin(), {{x, 0, 0.038f}, Vec2(0), kStone});
    s_.Tube(rings, 6);
  }

  // Hems follow the thighs, so that legs do not step through the cloth.
  static int ThighAt(float x) { return x < 0 ? kLeftThigh : kRightThigh; }

  // Each row starts from the waist's radii, so a stout build widens the skirt down to its hem.
  // With ten sides the half step puts the first columns at 18 and 54 degrees. Both side counts are
  // even, so the darker folds alternate all the way round.
  void Skirt() {
    s_.Sleeve(
        3, TrunkSides(),
        [&](int row, int column) {
          const Vec3 out = Heading((column + 0.5f) * 360 / TrunkSides());
          const float heights[] = {0.45f, 0.7f, kWaistY};
          const float flares[] = {0.075f, 0.028f, 0.003f};
          const Vec2 radii = TrunkRadii(kWaistY) + flares[row];
          return Sculpt::Point{out * Vec3(radii.x, 0, radii.y) + kUp * heights[row],
                               row == 0 ? ThighAt(out.x) : kHips};
        },
        [&](int, int column) { return look_.legColor.Darker(column % 2 ? 0.07f : 0); });
  }

  // The top row has the width and the 0.008 lift of a near layer 1 panel, so it meets the lower
  // edge of the apron's bib. Each row below steps 0.012 further forward, which makes 0.024 at the
  // hem.
  void ApronSkirt() {
    constexpr int columns = 4;
    s_.Sheet(
        3, columns,
        [&](int row, int column) {
          const float x = Lerp(-0.14f, 0.14f, column / (columns - 1.f));
          const float heights[] = {0.53f, 0.7f, kWaistY};
          Vec3 point = OnTrunk(x, kWaistY, 0.008f).position;
          point.y = heights[row];
          point.z += 0.012f * (2 - row);
          return Sculpt::Point{point, row == 0 ? ThighAt(x) : kHips};
        },
        [&](int row, int column) {
          return look_.trimColor.Lighter(near_ && row == 1 && column == 1 ? 0.25f : 0);
        });
  }

  Sculpt& s_;
  const Look& look_;
  bool near_;
};

MeshData SculptPerson(const Look& look, Detail detail) {
  Sculpt sculpt;
  BodySculptor body(sculpt, look, detail);
  body.UpperBody();
  body.LowerBody();
  SculptHead(sculpt, look, detail);
  // The far mesh goes without the spare mouths and the parcel. The parcel has its own bone, so it
  // can move apart from the hand.
  if (detail == Detail::Near) {
    SculptOtherMouths(sculpt);
    sculpt.bone = kParcel;
    const Vec3 base{kArmX - 0.02f, kPalmY - 0.045f, 0.05f};
    const auto ring = [&](float y, float radius, Color color) {
      return Sculpt::Ring{base + kUp * y, Vec2(radius), color};
    };
    sculpt.Tube({ring(0, 0.055f, kOrange), ring(0.09f, 0.055f, kCream), ring(0.13f, 0.055f, kCream),
                 ring(0.135f, 0, kCream)},
                4);
  }
  return std::move(sculpt.Data());
}

}  // namespace

// The name alone is the key: a Look that changes but keeps its name still gets the earlier mesh.
// Entries last until the program ends.
MeshPtr BodyMesh(const Look& look) {
  static std::map<std::string, MeshPtr> made;
  MeshPtr& mesh = made[look.name];
  if (!mesh) {
    mesh = MakeMesh(SculptPerson(look, Detail::Near), MakeMesh(SculptPerson(look, Detail::Far)));
  }
  return mesh;
}

MeshPtr BustMesh(const Look& look) {
  Sculpt sculpt;
  BodySculptor(sculpt, look, Detail::Near).UpperBody();
  SculptHead(sculpt, look, Detail::Near);
  // Low vertices are raised, not removed: one at 0.74 ends at 1.06 and one at 1.15 stays. The
  // lower trunk is pressed into a flat base and the triangles stay as they are.
  for (Vertex& vertex : sculpt.Data().vertices) {
    vertex.position.y = std::max(vertex.position.y, kBustBottom);
  }
  return MakeMesh(sculpt.Data());
}

}  // namespace dunholt::people
