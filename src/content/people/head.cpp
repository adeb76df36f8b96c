/*
 * Models a person's head for a given Look and level of detail. Surfaces are laid out by heading
 * and height above the head's centre, and small features are flat outlines that are bent onto the
 * face. Each piece belongs to the bone that the sculpt has at that moment, so eyes, brows and
 * mouths can move apart from the head. From afar there are fewer sides, and small parts are left
 * out.
 */
#include "content/people/head.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/palette.h"
#include "content/people/skeleton.h"

namespace dunholt::people {
namespace {

using namespace palette;

constexpr Color kMouthColor = Color::Hex(0x6E2430);
constexpr int kNearSides = 12;
constexpr int kFarSides = 6;
// How far hair stands off the skull.
constexpr float kHairDepth = 0.024f;

// The lowest height of the hair at every 30 degrees from the forehead (first) to the nape.
using Hairline = std::array<float, kNearSides / 2 + 1>;

// Half of the head is enough, since Hem mirrors it. Loose hair drops between 60 and 90 degrees,
// where Long goes from 0.01 to -0.24 and so frames the face.
Hairline HairlineOf(Hair hair) {
  switch (hair) {
    case Hair::Bob:
      return {0.085f, 0.08f, 0.05f, -0.15f, -0.16f, -0.16f, -0.16f};
    case Hair::Long:
      return {0.145f, 0.095f, 0.01f, -0.24f, -0.3f, -0.33f, -0.34f};
    case Hair::Ponytail:
    case Hair::Pigtails:
      return {0.09f, 0.095f, 0.05f, 0.01f, -0.07f, -0.11f, -0.12f};
    case Hair::Bun:
      return {0.145f, 0.105f, 0.05f, 0.01f, -0.07f, -0.1f, -0.11f};
    case Hair::Curls:
      return {0.11f, 0.105f, 0.06f, -0.02f, -0.08f, -0.11f, -0.11f};
    default:
      return {0.105f, 0.115f, 0.085f, 0.015f, -0.07f, -0.11f, -0.12f};
  }
}

bool HangsLoose(Hair hair) { return hair == Hair::Bob || hair == Hair::Long; }
bool CoversCrown(Hat hat) { return hat != Hat::None && hat != Hat::Headband; }

// The point `lift` off the skull, at a heading and a height above the head's centre.
Vec3 OnSkull(float degrees, float y, float lift) {
  // Hair and beards are shells around the skull. The height is scaled back to the skull's before
  // the girth is looked up, so that a shell narrows towards its own top: at kHeadRadii.y + lift it
  // has the girth of kHeadRadii.y.
  const float girth = HeadGirth(y * kHeadRadii.y / (kHeadRadii.y + lift));
  return kHeadCenter + Heading(degrees) * (kHeadRadii + lift) * girth + kUp * y;
}

std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int corners) {
  std::vector<Vec2> points;
  for (int i = 0; i < corners; ++i) {
    // The minus sign gives the counter-clockwise order that Feature asks for. The half step makes
    // four corners an upright rectangle instead of a diamond.
    const Vec3 out = Heading(-(i + 0.5f) * 360 / corners);
    points.push_back(center + Vec2(out.x, out.z) * radii);
  }
  return points;
}

// Builds one head piece by piece. The sculpt's bone and finish carry over from one piece to the
// next, so a method that changes them must set them back or be followed by one that sets its own.
class HeadSculptor {
 public:
  HeadSculptor(Sculpt& sculpt, const Look& look, Detail detail)
      : s_(sculpt), look_(look), near_(detail == Detail::Near) {}

  void Build() {
    s_.bone = kHead;
    Skull();
    HairCap();
    if (!CoversCrown(look_.hat)) HairOnTop();
    HairTied();
    Headwear();
    Whiskers();
    if (near_) NoseAndEars();
    for (const Side& side : {kLeftSide, kRightSide}) {
      Eyeglass(side.sign);
      Eye(side);
    }
    Smile();
  }

 private:
  int Sides() const { return near_ ? kNearSides : kFarSides; }

  // Paints an outline on the face: counter-clockwise, and mirrored when `sign` is negative.
  void Feature(std::vector<Vec2> outline, float lift, Color color, float sign = 1) {
    // Mirroring x turns the winding round, so the order is reversed as well; the first corner
    // stays first.
    if (sign < 0) std::reverse(outline.begin() + 1, outline.end());
    std::vector<Vec3> corners;
    for (const Vec2 at : outline) corners.push_back(OnFace({at.x * sign, at.y}, lift));
    s_.Polygon(corners, color);
  }

  void Lump(Vec3 fromCenter, Vec3 radii, Color color) {
    s_.Ball(kHeadCenter + fromCenter, radii, color, near_ ? 6 : 4, near_ ? 4 : 2);
  }

  void Skull() {
    // The skull stops at 0.15 because hair or a hat covers the rest. A balding head needs two more
    // rows up to the crown.
    std::vector<float> heights = {-0.195f, -0.172f, -0.125f, -0.06f, 0.02f, 0.09f, 0.15f};
    if (!near_) heights = {-0.195f, -0.13f, 0.02f, 0.15f};
    if (look_.hair == Hair::Balding) heights.insert(heights.end(), {0.183f, 0.195f});
    s_.Sleeve(
        std::ssize(heights), Sides(),
        [&](int row, int column) {
          return Sculpt::Point{OnSkull(column * 360.f / Sides(), heights[row], 0)};
        },
        [&](int, int) { return look_.skin; });
  }

  float Hem(int column) const {
    // Counts in steps of 30 degrees: with 6 sides, column 4 is step 8, which folds to entry 12 - 8
    // = 4. kFarSides has to divide kNearSides for this. From afar the steps are even, so the
    // parting at 1 and 11 does not show.
    const int step = column * kNearSides / Sides();
    const float hem = HairlineOf(look_.hair)[std::min(step, kNearSides - step)];
    // A side parting sweeps the fringe down towards one temple.
    if (look_.hair == Hair::Parted && step == 1) return hem + 0.03f;
    if (look_.hair == Hair::Parted && step == kNearSides - 1) return hem - 0.035f;
    return hem;
  }

  void HairCap() {
    if (look_.hair == Hair::Balding) return Tonsure();
    const bool hatted = CoversCrown(look_.hat);
    const bool curly = look_.hair == Hair::Curls && !hatted;
    const float depth = curly ? 0.06f : kHairDepth;
    const float crown = kHeadRadii.y + depth;
    // The first row tucks the hem in, and the second is the hem.
    std::vector<float> heights = {-1, -1, -0.02f, 0.1f, crown * 0.8f, crown * 0.95f, crown};
    if (!near_) heights = {-1, -1, 0.15f, crown};
    if (hatted) heights = {-1, -1, -0.02f, 0.1f};
    const auto shape = [&](int row, int column) {
      const float degrees = column * 360.f / Sides();
      // A row is lifted to the hem wherever it would lie below it. The two rows at -1 thus become
      // the hem itself, and with the default hairline the row at -0.02 moves up to 0.105 over the
      // forehead.
      const float y = std::max(heights[row], Hem(column));
      if (row == 0) return Sculpt::Point{OnSkull(degrees, std::max(y, -0.17f), -0.012f)};
      // Loose hair falls straight from its width at the head's centre instead of following the
      // skull in towards the neck.
      if (y < -0.02f && HangsLoose(look_.hair)) {
        return Sculpt::Point{OnSkull(degrees, 0, depth + 0.008f) + kUp * y};
      }
      // The top row of curls has to leave here, or the bumps below would push its odd columns out
      // by 0.06 and the crown would not close. The exact comparison works because max hands back
      // the stored value unchanged.
      if (!curly || y == crown) return Sculpt::Point{OnSkull(degrees, y, depth)};
      // Curls are a rounder ball than the skull, and bumpy.
      const float girth = std::sqrt(1 - y * y / (crown * crown)) +
                          (row > 1 && y > Hem(column) && column % 2 ? 0.06f : 0);
      return Sculpt::Point{kHeadCenter + Heading(degrees) * (kHeadRadii + depth) * girth + kUp * y};
    };
    s_.Sleeve(std::ssize(heights), Sides(), shape,
              [&](int row, int) { return look_.hairColor.Darker(row == 0 ? 0.2f : 0); });
  }

  void Tonsure() {
    const int columns = near_ ? 9 : 4;
    s_.Sheet(
        3, columns,
        [&](int row, int column) {
          // Runs from 58 degrees round the back to 302, which leaves the forehead bare. The lower
          // edge sinks towards the nape, down to -0.09 at 180 degrees.
          const float degrees = 58 + 244.f * column / (columns - 1);
          const float drop = 0.07f * std::max(-Heading(degrees).z, 0.f);
          const float heights[] = {-0.02f - drop, 0.04f - drop / 2, 0.105f};
          // The middle row stands out by 0.042, except in the first and last columns, which lie
          // flat so that the hair ends in the skin.
          return Sculpt::Point{
              OnSkull(degrees, heights[row], row == 1 && column % (columns - 1) ? 0.042f : 0.002f)};
        },
        [&](int, int) { return look_.hairColor; });
  }

  void HairOnTop() {
    if (look_.hair == Hair::Quiff)
      Lump({0.015f, 0.18f, 0.11f}, {0.125f, 0.07f, 0.105f}, look_.hairColor);
    if (look_.hair == Hair::Bun) Lump({0, 0.235f, -0.08f}, Vec3(0.088f), look_.hairColor);
  }

  void HairTied() {
    if (look_.hair == Hair::Ponytail) Tail({0, 0.09f, -0.22f}, {0, -0.31f, -0.03f}, 0.068f);
    if (look_.hair != Hair::Pigtails) return;
    for (const float sign : {-1.f, 1.f}) {
      Tail({sign * 0.205f, 0.08f, -0.07f}, {sign * 0.06f, -0.26f, 0}, 0.058f);
    }
  }

  // Goes from the tip up: a point, the widest ring at 60% of the drop, a narrower one near the
  // tie, and a closed end that is moved back towards the head to hide it.
  void Tail(Vec3 root, Vec3 fall, float radius) {
    const Vec3 top = kHeadCenter + root;
    const Color color = look_.hairColor;
    s_.Tube({{top + fall, Vec2(0), color},
             {top + fall * Vec3(1, 0.6f, 1), Vec2(radius), color},
             {top + fall * Vec3(0.5f, 0.16f, 0.5f), Vec2(radius * 0.9f), color},
             {top - root * 0.12f + kUp * 0.02f, Vec2(0), color}},
            near_ ? 6 : 3);
  }

  // A ring of a hat, at a height above the head's centre and a multiple of the hair's width.
  Sculpt::Ring Band(float y, float width, Color color) const {
    // A width of 1 clears ordinary hair by 0.008, and 0 closes the hat at the top.
    const Vec2 radii = Vec2(kHeadRadii.x, kHeadRadii.z) + kHairDepth + 0.008f;
    return {kHeadCenter + kUp * y, radii * width, color};
  }

  void Peak(float y, float reach, Color color) {
    std::vector<Vec3> corners;
    for (const Vec2 at : {Vec2(-0.17f, 0), Vec2(-0.145f, 0.65f), Vec2(-0.07f, 1), Vec2(0.07f, 1),
                          Vec2(0.145f, 0.65f), Vec2(0.17f, 0)}) {
      // `at.y` goes from 0 at the head to 1 at the front edge. The peak bends down towards the
      // front and the sides, at its front corners by 0.035 + 0.0049.
      corners.push_back(kHeadCenter +
                        Vec3(at.x, y + 0.012f - 0.035f * at.y * at.y - 1.f * at.x * at.x * at.y,
                             0.11f + reach * at.y));
    }
    s_.Leaf(corners, color);
  }

  void Headwear() {
    const Color color = look_.hatColor;
    const auto crown = [&](const std::vector<Sculpt::Ring>& rings) { s_.Tube(rings, Sides()); };
    switch (look_.hat) {
      case Hat::None:
        return;
      case Hat::Cap:
        crown({Band(0.088f, 1, color), Band(0.17f, 0.87f, color), Band(0.225f, 0.52f, color),
               Band(0.24f, 0, color)});
        return Peak(0.112f, 0.2f, color.Darker(0.18f));
      case Hat::Beanie:
        crown({Band(0.08f, 1.02f, color.Lighter(0.22f)), Band(0.14f, 1, color),
               Band(0.21f, 0.74f, color), Band(0.262f, 0, color)});
        if (look_.eyewear != Eyewear::Mask) Lump({0, 0.28f, 0}, Vec3(0.048f), kCream);
        return;
      case Hat::SunHat:
        return crown({Band(0.105f, 0.8f, color.Darker(0.2f)), Band(0.085f, 1.5f, color),
                      Band(0.118f, 0.95f, look_.topColor), Band(0.165f, 0.88f, color),
                      Band(0.235f, 0.68f, color), Band(0.25f, 0, color)});
      case Hat::HardHat:
        s_.finish = Finish::Glossy;
        crown({Band(0.088f, 1.16f, color), Band(0.108f, 1, color), Band(0.19f, 0.87f, color),
               Band(0.25f, 0.5f, color), Band(0.265f, 0, color)});
        Lump({0, 0.19f, 0}, {0.035f, 0.1f, 0.215f}, color.Lighter(0.15f));
        // Without this the peak and the face that follows would be glossy too.
        s_.finish = Finish::Matte;
        return Peak(0.11f, 0.18f, color);
      case Hat::PeakedCap:
        crown({Band(0.088f, 0.99f, kInk), Band(0.14f, 0.97f, color), Band(0.215f, 1.14f, color),
               Band(0.245f, 0, color)});
        s_.Ball(kHeadCenter + Vec3(0, 0.175f, 0.216f), {0.034f, 0.036f, 0.014f}, kGold, 4, 2);
        return Peak(0.108f, 0.18f, kInk);
      case Hat::Headband:
        return crown({Band(0.1f, 1.01f, color), Band(0.155f, 0.89f, color)});
    }
  }

  void Whiskers() {
    if (look_.beard == Beard::None) return;
    if (look_.beard == Beard::Full) ChinBeard();
    // From afar only the chin of a full beard is left. The outline below is half a moustache that
    // starts and ends at x = 0, where its mirror image joins it.
    if (!near_) return;
    for (const float sign : {-1.f, 1.f}) {
      Feature({{0, -0.078f}, {0.04f, -0.087f}, {0.072f, -0.08f}, {0.04f, -0.059f}, {0, -0.055f}},
              0.014f, look_.hairColor, sign);
    }
  }

  void ChinBeard() {
    const int columns = near_ ? 7 : 3;
    s_.Sheet(
        4, columns,
        [&](int row, int column) {
          const float degrees = -90 + 180.f * column / (columns - 1);
          // Makes the upper edge climb with the square of the angle, from -0.135 in front to 0.015
          // at the sides. That row lies almost on the skin, while the others stand out by 0.033.
          const float rise = std::pow(std::abs(degrees) / 90, 2.f);
          const float heights[] = {-0.228f, -0.195f, -0.15f + 0.06f * rise, -0.135f + 0.15f * rise};
          return Sculpt::Point{OnSkull(degrees, heights[row], row == 3 ? 0.003f : 0.033f)};
        },
        [&](int, int) { return look_.hairColor; });
  }

  void NoseAndEars() {
    const Color flushed = Lerp(look_.skin, kCoral.Darker(0.1f), 0.22f);
    const float nose = look_.isMale ? 0.027f : 0.02f;
    s_.Ball(OnFace({0, -0.044f}, 0), {nose, nose * 0.85f, nose}, flushed, 5, 3);
    for (const float sign : {-1.f, 1.f}) {
      if (!HangsLoose(look_.hair)) {
        const Vec3 ear = kHeadCenter + Vec3(sign * kHeadRadii.x, -0.025f, 0.012f);
        s_.Ball(ear, {0.036f, 0.042f, 0.022f}, look_.skin, 4, 3);
      }
      if (look_.beard == Beard::None) {
        Feature(Oval({0.112f, -0.068f}, {0.025f, 0.016f}, 6), 0.003f,
                Lerp(look_.skin, kRed, look_.isMale ? 0.13f : 0.24f), sign);
      }
    }
  }

  void Eyeglass(float sign) {
    if (look_.eyewear == Eyewear::None) return;
    // Needed for the second side, because Eye has left the sculpt on another bone.
    s_.bone = kHead;
    if (look_.eyewear == Eyewear::Mask) return Blindfold(sign);
    const Color frame = look_.eyewear == Eyewear::Shades ? kInk : kCocoa;
    const std::vector<Vec2> rim = Oval(kEyeAt, {0.054f, 0.047f}, 8);
    if (look_.eyewear == Eyewear::Shades) Feature(rim, 0.018f, frame, sign);
    if (!near_) return;
    const float y = kEyeAt.y + 0.008f;
    Feature({{0, y}, {0.026f, y}, {0.026f, y + 0.009f}, {0, y + 0.009f}}, 0.016f, frame, sign);
    Feature({{0.12f, y}, {0.175f, y}, {0.175f, y + 0.01f}, {0.12f, y + 0.01f}}, 0.02f, frame, sign);
    if (look_.eyewear == Eyewear::Shades) return;
    // A flat ring between the rim and a copy of it at 83%. Only the centre is mirrored, so the
    // winding is the same on both sides.
    s_.Sleeve(
        2, 8,
        [&](int row, int column) {
          const Vec2 eye{sign * kEyeAt.x, kEyeAt.y};
          return Sculpt::Point{OnFace(eye + (rim[column] - kEyeAt) * (row ? 0.83f : 1), 0.016f)};
        },
        [&](int, int) { return frame; });
  }

  void Blindfold(float sign) {
    s_.Sheet(
        2, 4,
        [&](int row, int column) {
          // The left half counts backwards, so that both halves run in the same direction. They
          // meet at 0 degrees with the same half height of 0.026.
          const int step = sign > 0 ? column : 3 - column;
          const float half[] = {0.026f, 0.05f, 0.034f, 0.014f};
          const float y = kEyeAt.y + 0.004f + (row ? half[step] : -half[step]);
          return Sculpt::Point{OnSkull(sign * step * 30, y, 0.003f)};
        },
        [](int, int) { return kInk; });
  }

  void Eye(const Side& side) {
    s_.bone = kEyes;
    const bool masked = look_.eyewear == Eyewear::Mask;
    if (!near_)
      return Feature(Oval(kEyeAt, {0.025f, 0.036f}, 4), 0, masked ? kSnow : kInk, side.sign);
    // White, pupil, lashes and glint have rising lifts, from 0.005 to 0.011, so that each lies
    // over the one before.
    Feature(Oval(kEyeAt, {0.03f, 0.036f}, 8), 0.005f, kSnow, side.sign);
    const Vec2 pupil = kEyeAt + Vec2(-0.003f, 0);
    Feature(Oval(pupil, Vec2(0.023f, 0.031f) * (masked ? 0.75f : 1), 8), 0.007f, kInk, side.sign);
    // Mirrors the pupil's centre but not the offset, so the glint is on the same side in both
    // eyes, as from one light.
    Feature(Oval({pupil.x * side.sign + 0.006f, pupil.y + 0.011f}, Vec2(0.011f), 4), 0.011f,
            kWhite);
    if (!look_.isMale) {
      Feature({kEyeAt + Vec2(0.012f, 0.024f), kEyeAt + Vec2(0.029f, 0.01f),
               kEyeAt + Vec2(0.044f, 0.03f), kEyeAt + Vec2(-0.008f, 0.035f)},
              0.008f, kInk, side.sign);
    }
    // Each brow has its own bone, so that the two can tilt in opposite directions.
    s_.bone = side.brow;
    const float thick = look_.isMale ? 0.014f : 0.009f;
    Feature({kBrowAt, kBrowAt + Vec2(0.032f, -0.007f), kBrowAt + Vec2(0.03f, thick - 0.009f),
             kBrowAt + Vec2(0, thick), kBrowAt + Vec2(-0.028f, thick - 0.003f),
             kBrowAt + Vec2(-0.028f, -0.003f)},
            0.008f, look_.hairColor.Darker(0.3f), side.sign);
  }

  void Smile() {
    s_.bone = kSmile;
    const auto at = [](float x, float y) { return Vec2(x, kMouthY + y); };
    if (!near_) return Feature({at(-0.04f, 0), at(0, -0.03f), at(0.04f, 0)}, 0, kMouthColor);
    Feature({at(0, 0), at(-0.042f, 0.007f), at(-0.03f, -0.014f), at(-0.011f, -0.024f),
             at(0.011f, -0.024f), at(0.03f, -0.014f), at(0.042f, 0.007f)},
            0.006f, kMouthColor);
    Feature({at(0, 0), at(-0.033f, 0.005f), at(-0.026f, -0.005f), at(0, -0.009f),
             at(0.026f, -0.005f), at(0.033f, 0.005f)},
            0.008f, kSnow);
  }

  Sculpt& s_;
  const Look& look_;
  bool near_;
};

}  // namespace

// Leaves the sculpt on the smile's bone, so a caller that adds more has to choose a bone first.
void SculptHead(Sculpt& sculpt, const Look& look, Detail detail) {
  HeadSculptor(sculpt, look, detail).Build();
}

// Frown and gasp take no Look, so they are the same for everyone. They sit at the smile's height,
// each on its own bone, which lets an expression trade one mouth for another.
void SculptOtherMouths(Sculpt& sculpt) {
  const auto mouth = [&](BoneId bone, const std::vector<Vec2>& outline) {
    std::vector<Vec3> corners;
    for (const Vec2 at : outline) corners.push_back(OnFace(at + Vec2(0, kMouthY), 0.007f));
    sculpt.bone = bone;
    sculpt.Polygon(corners, kMouthColor);
  };
  mouth(kFrown, {{0, -0.012f},
                 {0.036f, -0.025f},
                 {0.026f, -0.007f},
                 {0.01f, 0.001f},
                 {-0.01f, 0.001f},
                 {-0.026f, -0.007f},
                 {-0.036f, -0.025f}});
  mouth(kGasp, Oval({0, -0.012f}, {0.021f, 0.024f}, 8));
}

}  // namespace dunholt::people
