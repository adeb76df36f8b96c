// The picture of every fish, as the sprite "Fish Icon/" + its name. Each is a body profile with a
// choice of fins, tail, markings and ornament. They swim to the left.
#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "engine/ui/drawing.h"

namespace dunholt {
namespace {

using namespace palette;

enum class Tail { Fork, Moon, Fan, Veil, Shark, Frill, None };
enum class Fin { Soft, Spiny, Twin, Shark, Sail, Long, Streamer, Quills };
enum class Marks { None, Bars, Bands, Stripe, Waves, Spots, Speckles, Patches, Scales, Stars };
enum class Ornament {
  None,
  Beard,
  Whiskers,
  Bill,
  Teeth,
  Prickles,
  Wings,
  Plates,
  Lure,
  Horn,
  Crown
};

// kSpecies fills these by position, so a new field belongs at the end, with a default.
struct Shape {
  // Half its height, on a sheet of 100.
  float depth;
  // 0.4 is a blunt head and 1 a pointed one.
  float snout;
  // Also decides where the body ends (At) and how thick it is there (HalfDepth).
  Tail tail;
  // Has no effect with Tail::Frill, for which PaintFins draws a pair of its own.
  Fin fin;
  // Where along the body it is deepest.
  float shoulder = 0.38f;
  // Height of the wave in the spine, in units of the sheet; the sign flips the wave. Any value but
  // 0 also marks an eel, with a fuller rear and a gill nearer the nose.
  float wriggle = 0;
};

struct Species {
  // The part of the sprite's path after the folder. Keep it unique: the search stops at the first
  // match.
  std::string_view name;
  Shape shape;
  Color back, belly, fins;
  Marks marks = Marks::None;
  Color markColor = kInk;
  Ornament ornament = Ornament::None;
};

constexpr Color kOlive = Color::Hex(0x8A9A4B);
constexpr Color kMidnight = Color::Hex(0x2B2F6B);
constexpr Color kTurquoise = Color::Hex(0x2FC4B8);

// clang-format off
constexpr Species kSpecies[] = {
    {"Herring",        {10, 0.75f, Tail::Fork, Fin::Shark}, kBlue, kSnow, kSteel, Marks::Stripe, kIce},
    {"Mackerel",       {11, 0.8f, Tail::Fork, Fin::Twin}, kBrand, kIce, kSlate, Marks::Waves, kNavy},
    {"Perch",          {16, 0.75f, Tail::Fork, Fin::Spiny}, kOlive, kButter, kAccent, Marks::Bars, kForest.Darker(0.3f)},
    {"Grey Mullet",    {12, 0.5f, Tail::Fork, Fin::Twin}, kSlate, kSilver, kSteel, Marks::Scales, kCharcoal},
    {"Plaice",         {22, 0.6f, Tail::Fan, Fin::Long, 0.45f}, kWalnut, kCardboard, kOak, Marks::Spots, kOrange},
    {"Sea Bream",      {21, 0.55f, Tail::Fork, Fin::Spiny}, kSteel, kSnow, kGold, Marks::Stripe, kYellow},
    {"Cod",            {14, 0.6f, Tail::Fan, Fin::Twin, 0.3f}, kSoil, kCream, kWalnut, Marks::Speckles, kCocoa, Ornament::Beard},
    {"Garfish",        {5.5f, 0.7f, Tail::Fork, Fin::Shark, 0.3f}, kGreen, kIce, kMint, Marks::Stripe, kSky, Ornament::Bill},

    {"Rainbow Trout",  {13, 0.6f, Tail::Fan, Fin::Soft}, kLeaf, kCream, kOlive, Marks::Stripe, kCoral},
    {"Salmon",         {14, 0.85f, Tail::Fork, Fin::Soft, 0.42f}, kSlate, kCoral, kWine, Marks::Speckles, kInk},
    {"Red Snapper",    {18, 0.8f, Tail::Fork, Fin::Spiny}, kRed, kPeach, kRed, Marks::Scales, kWine},
    {"Pike",           {10, 0.95f, Tail::Fork, Fin::Soft, 0.5f}, kForest, kButter, kTerracotta, Marks::Spots, kLime, Ornament::Teeth},
    {"Catfish",        {14, 0.42f, Tail::Fan, Fin::Shark, 0.25f}, kCharcoal, kStone, kSlate, Marks::None, kInk, Ornament::Whiskers},
    {"Conger Eel",     {7, 0.55f, Tail::None, Fin::Long, 0.16f, 11}, kSlate, kSand, kCharcoal},
    {"Cuckoo Wrasse",  {14, 0.8f, Tail::Fan, Fin::Long}, kOrange, kYellow, kBlue, Marks::Waves, kBlue},

    {"Pufferfish",     {28, 0.5f, Tail::Fan, Fin::Soft, 0.45f}, kGold, kSnow, kOrange, Marks::Speckles, kWalnut, Ornament::Prickles},
    {"Clownfish",      {18, 0.5f, Tail::Fan, Fin::Twin}, kAccent, kOrange, kAccent, Marks::Bands, kSnow},
    {"Parrotfish",     {19, 0.42f, Tail::Moon, Fin::Long}, kTurquoise, kLime, kPink, Marks::Scales, kPurple},
    {"Flying Fish",    {9, 0.6f, Tail::Fork, Fin::Soft}, kNavy, kSnow, kSky, Marks::None, kInk, Ornament::Wings},
    {"Bannerfish",     {23, 1.1f, Tail::Fan, Fin::Streamer, 0.5f}, kSnow, kSnow, kYellow, Marks::Bands, kInk},
    {"Barracuda",      {8.5f, 1, Tail::Moon, Fin::Twin, 0.42f}, kSteel, kSnow, kCharcoal, Marks::Bars, kSlate, Ornament::Teeth},
    {"Koi",            {15, 0.55f, Tail::Veil, Fin::Soft}, kSnow, kCream, kPeach, Marks::Patches, kRed, Ornament::Whiskers},

    {"Yellowfin Tuna", {18, 0.75f, Tail::Moon, Fin::Shark, 0.45f}, kNavy, kSnow, kYellow, Marks::Stripe, kYellow},
    {"Dolphinfish",    {17, 0.36f, Tail::Moon, Fin::Long, 0.17f}, kGreen, kYellow, kBlue, Marks::Speckles, kBlue},
    {"Lionfish",       {15, 0.6f, Tail::Fan, Fin::Quills}, kCream, kPeach, kCoral, Marks::Bars, kWine},
    {"Sturgeon",       {10, 1.15f, Tail::Shark, Fin::Soft, 0.34f}, kWalnut, kStone, kSoil, Marks::None, kInk, Ornament::Plates},
    {"Anglerfish",     {23, 0.42f, Tail::Fan, Fin::Spiny, 0.32f}, kCocoa, kPurple, kWine, Marks::Speckles, kLilac, Ornament::Lure},
    {"Moonfish",       {28, 0.58f, Tail::Moon, Fin::Shark, 0.46f}, kPurple, kCoral, kRed, Marks::Spots, kSnow},

    {"Sailfish",       {10, 0.8f, Tail::Moon, Fin::Sail, 0.28f}, kNavy, kIce, kBlue, Marks::Bars, kSky, Ornament::Bill},
    {"Ocean Sunfish",  {24, 0.5f, Tail::Frill, Fin::Shark, 0.6f}, kSteel, kCream, kSlate, Marks::Patches, kSilver},
    {"Tiger Shark",    {13, 0.8f, Tail::Shark, Fin::Shark, 0.34f}, kSlate, kSnow, kSlate, Marks::Bars, kCharcoal, Ornament::Teeth},
    {"Oarfish",        {7, 0.4f, Tail::None, Fin::Long, 0.12f, -14}, kSilver, kSnow, kRed, Marks::Speckles, kNavy, Ornament::Plates},

    {"Ghost Veil",     {16, 0.55f, Tail::Veil, Fin::Sail}, kIce, kSnow, kLilac.WithAlpha(0.75f), Marks::Waves, kMint},
    {"Ember Carp",     {18, 0.6f, Tail::Veil, Fin::Quills}, kWine, kOrange, kYellow, Marks::Scales, kYellow, Ornament::Whiskers},
    {"Starlight Unicorn", {17, 0.6f, Tail::Veil, Fin::Streamer}, kMidnight, kPurple, kPink, Marks::Stars, kButter, Ornament::Horn},
    {"King of Dunholt", {22, 0.48f, Tail::Veil, Fin::Spiny}, kGold, kButter, kPurple, Marks::Scales, kOrange, Ornament::Crown},
};
// clang-format on

constexpr float kRim = 1.3f;
// The signs of v for back and belly. They also serve as a direction in y, which grows downward.
constexpr float kAbove = -1, kBelow = 1;

// Half an outline, completed by its mirror image below.
std::vector<Vec2> Symmetric(std::vector<Vec2> upper) {
  // Walks back from the last point to the first, so the outline stays in order all the way round:
  // a, b becomes a, b, b mirrored, a mirrored. The size is read once, before the list grows.
  for (std::size_t i = upper.size(); i-- > 0;) upper.push_back(upper[i] * Vec2(1, -1));
  return upper;
}

// All of `count` figures as one.
Figure Many(int count, const std::function<Figure(int)>& make) {
  // Starts from make(0), so `count` has to be at least 1. As one figure, the parts share one rim
  // and can be clipped to the body in one step.
  Figure all = make(0);
  for (int i = 1; i < count; ++i) all = all + make(i);
  return all;
}

// Nearly all parts are placed with At, in shares of the body's length and depth, so one set of
// numbers fits a thin garfish and a round pufferfish. It holds references to the drawing and the
// species and has to be gone before they are.
class FishPainter {
 public:
  FishPainter(Drawing& drawing, const Species& species) : d_(drawing), fish_(species) {}

  // Works from back to front. Tail, fins and rear ornaments come before the body, which hides
  // their roots; the face comes after the markings, so that no spot covers the eye.
  void Paint() {
    PaintTail();
    PaintFins();
    PaintOrnamentBehind();
    d_.Fill(body_.Grown(kRim), fish_.back.Darker(0.55f));
    d_.Fill(body_, fish_.back);
    // The back colour fills the whole body, then a 40% blend starts just above the middle and the
    // belly colour below it. Both bands run to 1.3, past the belly, and are clipped: body_ is
    // grown by 0.6, and a band ending at 1 would leave a sliver of the back colour.
    d_.Fill(Band(-0.2f, 1.3f) & body_, Lerp(fish_.back, fish_.belly, 0.4f));
    d_.Fill(Band(0.3f, 1.3f) & body_, fish_.belly);
    PaintMarks();
    d_.Fill(Along(0.2f, 0.55f, -0.72f, 1.6f), kWhite.WithAlpha(0.35f));
    PaintFace();
    PaintOrnamentInFront();
  }

 private:
  float HalfDepth(float t) const {
    const Shape& shape = fish_.shape;
    // From the nose to the shoulder the depth rises from 0 to its full value. For the herring
    // (depth 10, snout 0.75) halfway there, 0.75 to the power 0.75 is 0.806, so 8.06. Keep t from
    // going below 0, where pow would get a negative base.
    if (t < shape.shoulder) {
      const float fromShoulder = 1 - t / shape.shoulder;
      return shape.depth * std::pow(1 - fromShoulder * fromShoulder, shape.snout);
    }
    // The half depth left at the tail: a frill needs a tall end, a body without a tail runs to a
    // near point, and the rest keep a narrow root, 2.8 for a depth of 10.
    const float end = shape.tail == Tail::Frill  ? shape.depth * 0.8f
                      : shape.tail == Tail::None ? 0.8f
                                                 : 1.5f + shape.depth * 0.13f;
    const float rear = InverseLerp(shape.shoulder, 1, t);
    // Meets the front half at full depth and falls to `end` at t = 1. The exponent shapes the
    // taper: midway, 0.7 keeps 0.82 of the difference for an eel, and 1.35 keeps 0.68 for the
    // others.
    return Lerp(end, shape.depth, std::pow(1 - rear * rear, shape.wriggle != 0 ? 0.7f : 1.35f));
  }

  // t runs from the nose (0) to the tail (1), and v from the back (-1) to the belly (1).
  Vec2 At(float t, float v) const {
    const bool needsRoomAhead = fish_.ornament == Ornament::Bill;
    const bool hasFeelers = fish_.ornament == Ornament::Whiskers ||
                            fish_.ornament == Ornament::Lure || fish_.ornament == Ornament::Horn;
    // Leaves room ahead of the nose. The bill reaches 18 further left, so a nose at 21 puts its
    // tip at 3.
    const float nose = needsRoomAhead ? 21 : hasFeelers ? 11 : 5;
    const Tail tail = fish_.shape.tail;
    // Leaves room behind as well: the veil tail reaches 25 past its root, to 97, and the fork 18
    // past 78, to 96.
    const float root = tail == Tail::None ? 95 : tail == Tail::Veil ? 72 : 78;
    // A little over one wave along the body; with no wriggle the spine is level at 52. Depth is
    // added straight up and down from it, and v may go beyond -1 or 1 to reach outside the body.
    const float spine = 52 + fish_.shape.wriggle * std::sin(t * 2.3f * kPi - 1);
    return {Lerp(nose, root, t), spine + v * HalfDepth(t)};
  }

  // The body's whole length between two heights.
  Figure Band(float top, float bottom) const {
    constexpr int kSteps = 18;
    std::vector<Vec2> outline;
    for (int i = 0; i <= 2 * kSteps; ++i) {
      // Goes along the top from nose to tail in steps 0 to 18, then back along the bottom in steps
      // 18 to 1. Step 0 is not repeated, because the depth at the nose is 0 and both edges meet
      // there.
      const int step = i <= kSteps ? i : 2 * kSteps + 1 - i;
      // The power crowds points towards the nose, where the outline curves fastest: the first step
      // lands at 0.013 of the length instead of 0.056.
      outline.push_back(At(std::pow(step / float{kSteps}, 1.5f), i <= kSteps ? top : bottom));
    }
    return Figure::Polygon(std::move(outline));
  }

  Figure Along(float from, float to, float v, float width) const {
    // Samples the body at eight places, so the line bends with a wriggling spine and keeps its
    // share of the depth.
    constexpr int kSteps = 7;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i) points.push_back(At(Lerp(from, to, i / float{kSteps}), v));
    return Figure::Line(std::move(points), width);
  }

  // With rays from its root to its corners.
  void Membrane(Vec2 root, std::vector<Vec2> outline) {
    std::vector<Vec2> rays;
    // One line that returns to the root before each corner, so the rays fan out. It has to be
    // built before the outline is moved into the polygon.
    for (const Vec2 corner : outline) rays.insert(rays.end(), {root, Lerp(root, corner, 0.9f)});
    const Figure fin = Figure::Polygon(std::move(outline)).Grown(0.8f);
    d_.Fill(fin.Grown(kRim), fish_.fins.Darker(0.5f));
    d_.Fill(fin, fish_.fins.Lighter(0.25f), fish_.fins);
    // Clipped to the fin, because between the corners of a hollow edge a ray could stick out.
    d_.Fill(Figure::Line(std::move(rays), 0.7f) & fin, fish_.fins.Darker(0.35f).WithAlpha(0.5f));
  }

  void Membrane(Vec2 root, Vec2 scale, std::vector<Vec2> offsets) {
    // The offsets are relative to the root. A negative y in `scale` flips the fin, as for the far
    // wing.
    for (Vec2& offset : offsets) offset = root + offset * scale;
    Membrane(root, std::move(offsets));
  }

  // A fin along the back or the belly, given its heights from front to rear.
  void Ridge(float side, float from, float to, const std::vector<float>& heights, float sweep) {
    // Starts on the spine instead of the skin, so that the body painted later covers the base and
    // no gap shows.
    std::vector<Vec2> outline{At(from, 0)};
    for (std::size_t i = 0; i < heights.size(); ++i) {
      // Spreads the heights evenly: four of them from 0.64 to 0.82 stand at 0.64, 0.70, 0.76 and
      // 0.82. There have to be at least two, because of the division.
      const float t = Lerp(from, to, static_cast<float>(i) / (heights.size() - 1));
      // Each point rises by its height and leans back by `sweep` times as much: 15 high with a
      // sweep of 0.4 moves 6 towards the tail.
      outline.push_back(At(t, side) + Vec2(sweep, side) * heights[i]);
    }
    // A wriggling body needs the way back along its spine.
    for (const float share : {1.f, 0.8f, 0.6f, 0.4f, 0.2f}) {
      outline.push_back(At(Lerp(from, to, share), 0));
    }
    Membrane(At(Lerp(from, to, 0.35f), 0), std::move(outline));
  }

  void PaintTail() {
    const Vec2 root = At(1, 0);
    // Stretches the height alone, so the length that At leaves room for stays the same. A depth of
    // 10 gives 0.71, and 28 stops at 1.1.
    const Vec2 scale{1, std::clamp(fish_.shape.depth / 14, 0.65f, 1.1f)};
    const auto paint = [&](std::vector<Vec2> outline) {
      Membrane(root, scale, std::move(outline));
    };
    switch (fish_.shape.tail) {
      case Tail::Fork:
        // Like most of the tails it begins 4 units ahead of the root, inside the body, which hides
        // the joint.
        return paint(Symmetric({{-4, -1}, {7, -10}, {18, -14}, {15, -7}, {10, -0.5f}}));
      case Tail::Moon:
        return paint(Symmetric({{-4, -1}, {2, -9}, {9, -18}, {18, -23}, {11, -10}, {8, -1}}));
      case Tail::Fan:
        return paint(Symmetric({{-4, -1}, {6, -9}, {13, -11}, {16, -7}, {17.5f, -2}}));
      case Tail::Veil:
        return paint(Symmetric(
            {{-4, -1}, {3, -11}, {12, -21}, {24, -26}, {20, -16}, {25, -9}, {19, -5}, {22, -1}}));
      case Tail::Shark:
        // Given in full because its upper lobe, 24 high, is much longer than the lower one, 13.
        return paint({{-4, -2}, {6, -13}, {18, -24}, {14, -11}, {8, 0}, {13, 13}, {4, 8}, {-4, 2}});
      case Tail::Frill:
        // Starts 16 from the spine instead of 1, since the body is still tall here.
        return paint(Symmetric({{-4, -16}, {6, -17}, {11, -13}, {10, -9}, {14, -6}, {12, -1}}));
      case Tail::None:
        return;
    }
  }

  void PaintFins() {
    // Shrinks the fins of slim fish: a depth of 5.5 would give 0.42 and is held at 0.6, and from
    // 13 up they have full size. The spiny, sail, streamer and quill heights do not use it.
    const float size = std::clamp(fish_.shape.depth / 13, 0.6f, 1.f);
    if (fish_.shape.tail == Tail::Frill) {
      // This pair stands in for all the other fins, so the function returns before the species'
      // own fin is looked at.
      for (const float side : {kAbove, kBelow}) Ridge(side, 0.64f, 0.96f, {0, 15, 22, 9, 0}, 0.3f);
      return;
    }
    if (fish_.shape.fin == Fin::Long) {
      const std::vector<float> even{0, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 3};
      Ridge(kAbove, 0.16f, 0.93f, even, 0.3f);
      // Starts further back than the ridge above, and returns before the belly fins below, which
      // would overlap it.
      return Ridge(kBelow, 0.42f, 0.93f, even, 0.3f);
    }
    // From here on the fish share these two belly fins; the switch adds what stands on the back.
    Ridge(kBelow, 0.64f, 0.82f, {0, 8 * size, 5 * size, 1}, 0.6f);
    Ridge(kBelow, 0.36f, 0.45f, {0, 7 * size, 0}, 0.8f);
    switch (fish_.shape.fin) {
      case Fin::Soft:
        return Ridge(kAbove, 0.46f, 0.72f, {0, 8 * size, 9 * size, 7 * size, 2}, 0.4f);
      case Fin::Spiny:
        // High and low values take turns, which makes the points of the spines; the quills below
        // do the same with larger steps.
        return Ridge(kAbove, 0.28f, 0.82f, {0, 11, 5, 12, 6, 11, 5, 9, 7, 8, 2}, 0.3f);
      case Fin::Twin:
        Ridge(kAbove, 0.3f, 0.5f, {0, 9 * size, 7 * size, 1}, 0.4f);
        return Ridge(kAbove, 0.58f, 0.8f, {0, 8 * size, 6 * size, 1}, 0.4f);
      case Fin::Shark:
        return Ridge(kAbove, 0.36f, 0.58f, {0, 10 * size, 15 * size, 4 * size, 0}, 0.4f);
      case Fin::Sail:
        return Ridge(kAbove, 0.14f, 0.85f, {0, 22, 27, 25, 28, 24, 24, 18, 12, 2}, 0.2f);
      case Fin::Streamer:
        Ridge(kAbove, 0.5f, 0.88f, {0, 7, 8, 6, 1}, 0.4f);
        // Placed by hand instead of with Ridge, because its tip trails 50 units behind the root,
        // far beyond the part of the back that it grows from.
        return Membrane(At(0.42f, -0.9f), {1, 1},
                        {{-7, 3},
                         {-2, -12},
                         {10, -22},
                         {28, -26},
                         {50, -20},
                         {28, -22},
                         {14, -16},
                         {7, -7},
                         {6, 3}});
      case Fin::Quills:
        Ridge(kBelow, 0.3f, 0.6f, {0, 18, 4, 22, 4, 17, 0}, 0.5f);
        return Ridge(kAbove, 0.2f, 0.8f, {0, 22, 4, 27, 4, 27, 4, 24, 4, 18, 3, 12, 0}, 0.35f);
      case Fin::Long:
        return;
    }
  }

  // Places spread evenly but irregularly over the flank.
  Vec2 Scattered(int i, float lowest = 0.7f) const {
    // The fractions of i times these constants spread out without lining up, and depend on i
    // alone, so a fish looks the same each time. Place 0 is at t 0.3 and v -0.35, place 1 at about
    // 0.77 and 0.5.
    return At(0.3f + 0.62f * Repeat(i * 0.7549f, 1),
              Lerp(-0.8f, lowest, Repeat(i * 0.5698f + 0.3f, 1)));
  }

  // The figures may reach past the outline; PaintMarks clips them to the body.
  Figure Markings() const {
    const float depth = fish_.shape.depth;
    switch (fish_.marks) {
      case Marks::Bars:
        return Many(6, [&](int i) {
          const float t = 0.33f + i * 0.105f;
          // A wedge that starts above the back, at -1.2, so that the clip gives it a clean upper
          // end, and narrows to a point at 0.6.
          return Figure::Polygon({At(t - 0.035f, -1.2f), At(t + 0.045f, -1.2f), At(t, 0.6f)});
        });
      case Marks::Bands:
        return Many(3, [&](int i) {
          const Vec2 middle = At(0.3f + i * 0.3f, 0);
          // The centre lies 50 to the left and the radius is 50, so the arc passes through
          // `middle` and bulges towards the tail. The widths are 9, 7 and 5, as the body narrows.
          return Figure::Arc(middle - Vec2(50, 0), 50, 50, 130, 9.f - 2 * i);
        });
      case Marks::Waves:
        return Many(8, [&](int i) {
          const float t = 0.28f + i * 0.08f;
          return Figure::Line(
              {At(t, -1), At(t + 0.03f, -0.65f), At(t - 0.01f, -0.3f), At(t + 0.025f, 0.1f)}, 1.9f);
        });
      case Marks::Spots:
        return Many(12, [&](int i) { return Figure::Circle(Scattered(i), 0.9f + depth * 0.06f); });
      case Marks::Speckles:
        // `lowest` of 0.2 keeps the speckles off most of the belly. The radii take turns at 0.7,
        // 0.95 and 1.2.
        return Many(
            20, [&](int i) { return Figure::Circle(Scattered(i, 0.2f), 0.7f + i % 3 * 0.25f); });
      case Marks::Patches:
        return Figure::Ellipse(At(0.15f, -0.9f), {7, 5}) +
               Figure::Ellipse(At(0.48f, -0.6f), {10, 10}) +
               Figure::Ellipse(At(0.8f, 0.1f), {6, 5});
      case Marks::Scales:
        return Many(18, [&](int i) {
          // Six columns of three. Every other column is shifted the opposite way, so the scales
          // interlock, and their radius follows the depth at that place, so they shrink towards
          // the tail.
          const int column = i / 3;
          const float v = (i % 3 - 1) * 0.5f + (column % 2 ? 0.12f : -0.12f);
          const float t = 0.33f + column * 0.095f;
          return Figure::Arc(At(t, v), HalfDepth(t) * 0.19f, 10, 170, 0.9f);
        });
      case Marks::Stars:
        return Many(9,
                    [&](int i) { return Figure::Star(Scattered(i), 2.2f + i % 3 * 0.8f, 1, 4); });
      case Marks::Stripe:
      // The stripe is drawn after the switch. None is here to complete the cases, as PaintMarks
      // does not ask for its figure.
      case Marks::None:
        break;
    }
    return Along(0.26f, 0.98f, -0.05f, 1.2f + depth * 0.15f);
  }

  void PaintMarks() {
    if (fish_.marks != Marks::None) d_.Fill(Markings() & body_, fish_.markColor);
  }

  void PaintFace() {
    const Color ink = fish_.back.Darker(0.6f);
    const bool isEel = fish_.shape.wriggle != 0;
    // Mouth and eye are measured from the gill too, so on an eel, whose head is a small share of
    // its length, they move forward together.
    const float gill = isEel ? 0.15f : 0.25f;
    d_.Fill(Figure::Line({At(gill - 0.02f, -0.45f), At(gill + 0.01f, -0.1f),
                          At(gill + 0.01f, 0.25f), At(gill - 0.03f, 0.65f)},
                         1),
            ink.WithAlpha(0.55f));
    d_.Fill(Figure::Line({At(0.006f, 0.3f), At(0.04f, 0.42f), At(gill * 0.36f, 0.36f)}, 1.1f), ink);

    const Vec2 eye = At(gill * 0.52f, -0.3f);
    // Held between 2.3 and 4.8, so that the eye stays readable on a thin fish and does not swell
    // on a round one: a depth of 28 would give 6.7.
    const float radius = std::clamp(fish_.shape.depth * 0.24f, 2.3f, 4.8f);
    d_.Fill(Figure::Circle(eye, radius + 0.8f), ink);
    d_.Fill(Figure::Circle(eye, radius), kSnow);
    // The pupil sits slightly to the left, the way the fish swims. The glint in the next line is
    // moved by the same amount in x and y, so up and to the left.
    d_.Fill(Figure::Circle(eye - Vec2(0.4f, 0), radius * 0.64f), kInk);
    d_.Fill(Figure::Circle(eye - radius * 0.3f, radius * 0.24f), kWhite);

    const float size = std::clamp(fish_.shape.depth / 16, 0.45f, 1.1f);
    // The side fin is painted over the body, just behind the gill, and so after the markings.
    Membrane(At(gill + 0.06f, 0.3f), Vec2(size),
             {{0, -1}, {8, -2}, {13, 1}, {11, 5}, {6, 6}, {0, 1}});
  }

  void Solid(const Figure& figure, Color color) { d_.Solid(figure, color, kRim); }

  void PaintOrnamentBehind() {
    const Vec2 nose = At(0, 0), brow = At(0.17f, -1);
    switch (fish_.ornament) {
      case Ornament::Bill:
        // The two rear corners lie inside the head, so the body painted next covers the joint.
        return Solid(Figure::Polygon({nose + Vec2(-18, 0), At(0.1f, -0.6f), At(0.1f, 0.4f)}),
                     fish_.back);
      case Ornament::Prickles:
        return Solid(Many(18,
                          [&](int i) {
                            // The whole-number division comes first, so i of 0 and 1 share a
                            // place, one on the back and one on the belly: nine pairs from 0.04 to
                            // 0.8.
                            const float t = 0.04f + i / 2 * 0.095f;
                            const Vec2 foot = At(t, i % 2 ? 0.95f : -0.95f);
                            // `out` points away from the middle of the body and `across` is at
                            // right angles to it, so each prickle stands outward on a base 4.8
                            // wide.
                            const Vec2 out = Normalized(foot - At(0.42f, 0)), across(-out.y, out.x);
                            return Figure::Polygon(
                                {foot + out * 8.f, foot + across * 2.4f, foot - across * 2.4f});
                          }),
                     kCream);
      case Ornament::Wings:
        // The far wing: flipped below the body and shortened to 0.7. PaintOrnamentInFront adds the
        // near one, upright, from the same outline.
        return Membrane(At(0.28f, 0.4f), {1, -0.7f}, Wing());
      case Ornament::Lure:
        d_.Fill(Figure::Circle({11, 21}, 10), kYellow.WithAlpha(0.35f));
        // Runs clockwise from 280, near (10.2, 21.1) at the lamp, over the top to the forehead.
        // Rod and lamp have fixed places on the sheet, so a change to the anglerfish's shape does
        // not move them.
        d_.Fill(Figure::Arc({21, 23}, 11, 280, 480, 1.8f), fish_.back);
        return Solid(Figure::Circle({11, 21}, 4.2f), kYellow);
      case Ornament::Horn:
        return Solid(
            Figure::Polygon({brow + Vec2(-16, -19), brow + Vec2(4, 1), brow + Vec2(-3, 6)}),
            kButter);
      default:
        return;
    }
  }

  void PaintOrnamentInFront() {
    const Vec2 lip = At(0.04f, 0.5f);
    switch (fish_.ornament) {
      case Ornament::Beard:
        return Solid(
            Figure::Line({At(0.05f, 1), At(0.05f, 1) + Vec2(0.5f, 4), At(0.05f, 1) + Vec2(3, 7)},
                         0.8f),
            fish_.belly);
      case Ornament::Whiskers:
        return d_.Fill(Figure::Arc(lip + Vec2(0, 10), 10, 235, 360, 1.3f) +
                           Figure::Arc(lip + Vec2(12, 3), 10, 165, 285, 1.3f),
                       fish_.fins.Darker(0.45f));
      case Ornament::Teeth:
      // The lure itself is painted behind the body; its fish gets teeth here as well.
      case Ornament::Lure:
        return PaintTeeth();
      case Ornament::Wings:
        return Membrane(At(0.3f, 0), {1, 1}, Wing());
      case Ornament::Plates:
        return d_.Solid(Many(8,
                             [&](int i) {
                               return Figure::Star(At(0.28f + i * 0.085f, -0.85f), 2.8f, 1.9f, 4);
                             }),
                        kCream, 0.6f);
      // none
      case Ornament::Crown:
        return d_.Write("👑", At(0.2f, -1) + Vec2(0, -9), {27, 27});
      default:
        return;
    }
  }

  static std::vector<Vec2> Wing() {
    return {{0, 0}, {8, -18}, {22, -33}, {38, -39}, {39, -29}, {36, -19}, {28, -10}, {16, -3}};
  }

  void PaintTeeth() {
    const Figure jaws =
        Figure::Polygon({At(0.005f, -0.3f), At(0.2f, 0.35f), At(0.1f, 0.8f), At(0.03f, 0.9f)});
    const float size = 0.7f + fish_.shape.depth * 0.11f;
    d_.Fill(jaws, kWine.Darker(0.4f));
    d_.Fill(
        Many(4,
             [&](int i) {
               // Sets the teeth along the upper edge of the open mouth, at 0.12, 0.32, 0.52 and
               // 0.72 of it. They hang straight down from there, so they have to be painted over
               // the dark jaws.
               const Vec2 gum = Lerp(At(0.005f, -0.3f), At(0.2f, 0.35f), 0.12f + i * 0.2f);
               return Figure::Polygon({gum - Vec2(size * 0.6f, 0.4f), gum + Vec2(size * 0.6f, 0.4f),
                                       gum + Vec2(0, size * 1.7f)});
             }),
        kSnow);
  }

  Drawing& d_;
  const Species& fish_;
  // Band reads fish_, and members are initialised in the order of their declaration, so this one
  // has to stay below fish_.
  const Figure body_ = Band(-1, 1).Grown(0.6f);
};

SpritePainter FishPicture(std::string_view name) {
  // Gives an empty painter for an unknown name. The pointer may be kept by the painter, because
  // kSpecies lasts as long as the program.
  const Species* species = std::ranges::find(kSpecies, name, &Species::name);
  if (species == std::end(kSpecies)) return {};
  return Drawn([species](Drawing& d) { FishPainter(d, *species).Paint(); });
}

const SpriteFolder kPictures("Fish Icon/", FishPicture);

}  // namespace
}  // namespace dunholt
