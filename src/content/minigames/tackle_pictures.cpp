// The pictures of rods, baits and the float, and the water that they and the fish are shown on.
#include "content/art/palette.h"
#include "content/kit/theme.h"
#include "content/minigames/fishing.h"
#include "engine/ui/drawing.h"
#include "minigames/fishing/fishing_container.h"

namespace dunholt {
namespace {

using namespace fishing_art;
using namespace palette;

// Each measure is a multiple of the radius, so the small float on the rod and the large one look
// alike. The quill comes first and the ball hides its middle. The box is centred one radius above
// the ball's centre and ends level with it, so its overlap with the ball is the upper half, which
// turns red.
void DrawFloat(Drawing& d, Vec2 at, float radius) {
  const Figure ball = Figure::Circle(at, radius);
  const Figure quill =
      Figure::Line({at - Vec2(0, radius * 1.8f), at + Vec2(0, radius * 1.3f)}, radius * 0.25f);
  d.Solid(quill, kYellow, radius * 0.1f);
  d.Solid(ball, kSnow, radius * 0.12f);
  d.Fill(ball & Figure::Box(at - Vec2(0, radius), Vec2(2 * radius)), kRed);
}

// The rod is a curve from the butt at (10, 90) to the tip at (84, 12), with y counting downwards.
// The line and the float hang straight below the tip and are drawn first, so the rod lies over
// them.
void DrawRod(Drawing& d, const RodColors& colors) {
  const auto along = [](float t) {
    return Vec2(10 + 50 * t + 24 * t * t, 90 - 122 * t + 44 * t * t);
  };
  constexpr int kJoints = 6;
  d.Fill(Figure::Line({along(1), {84, 56}}, 1.3f), kSnow);
  DrawFloat(d, {84, 64}, 7.5f);
  // Runs from 5 down to 1, from the tip to the butt, so each thicker piece covers the end of the
  // thinner one before it: widths go from 2.5 to 5.3. Piece 0 is left out, because the grip covers
  // the curve up to 0.2 and that piece would end at 1/6.
  for (int i = kJoints; i-- > 1;) {
    const Vec2 from = along(i / float{kJoints}), to = along((i + 1.f) / kJoints);
    d.Solid(Figure::Line({from, to}, 6.f - 0.7f * i), colors.blank, 1.4f);
    d.Solid(Figure::Circle(to, 3.6f - 0.35f * i), colors.trim, 1);
  }
  d.Solid(Figure::Line({along(0), along(0.2f)}, 8), colors.grip, 1.5f);
  d.Solid(Figure::Circle({32, 77}, 9), colors.trim, 1.5f);
  d.Solid(Figure::Line({{32, 77}, {42, 85}}, 2.4f) + Figure::Circle({43, 86}, 3), kCharcoal, 1);
}

// An unknown name gives an empty painter. The painter keeps the rod's id and not a reference to
// the rod, and looks up the colours when it draws.
SpritePainter RodPicture(std::string_view name) {
  for (const FishingRodStat& rod : FishingContainer::Shipped().fishingRodContainer) {
    if (rod.fishingRodName != name) continue;
    return Drawn([id = rod.id](Drawing& d) { DrawRod(d, ColorsOfRod(id)); });
  }
  return {};
}

SpritePainter GroundPicture(std::string_view name) {
  const std::optional<FishType> type = ParseEnum<FishType>(name);
  if (!type) return {};
  return Drawn([color = RarityColor(*type)](Drawing& d) {
    const Figure tank = Figure::Box({50, 50}, {98, 98}, 12);
    d.Fill(tank, color.Lighter(0.72f), color.Lighter(0.3f));
    // The waves are the tops of two large circles centred below the picture, cut to the tank's
    // rounded shape. They are joined before filling, otherwise the strip where they overlap would
    // be darker, as the colour is see-through.
    d.Fill(tank & (Figure::Circle({22, 150}, 64) + Figure::Circle({84, 134}, 50)),
           color.WithAlpha(0.4f));
    // x, y and radius of each bubble.
    for (const Vec3 bubble : {Vec3{13, 22, 3.6f}, {20, 12, 2.2f}, {88, 72, 2.6f}}) {
      d.Fill(Figure::Circle(Vec2(bubble), bubble.z).Outline(1), kWhite.WithAlpha(0.75f));
    }
    // Drawn last, over the cut edges of the waves, and pulled in by 1 to make up for the width of
    // the line.
    d.Fill(tank.Grown(-1).Outline(2.2f), color);
  });
}

const SpriteFolder kRods("Rod Icon/", RodPicture);
const SpriteFolder kGrounds("Fish Ground/", GroundPicture);
const SpriteDefinition kSprites[] = {
    {"Bait Icon/Bread", EmojiPainter("🍞")},
    {"Bait Icon/Worms", EmojiPainter("🪱")},
    {"Bait Icon/Prawns", EmojiPainter("🦐")},
    {"Bait Icon/Emperor Bait", Drawn([](Drawing& d) {
       d.Write("🦑", {50, 58}, {82, 82});
       d.Write("👑", {24, 22}, {44, 44});
     })},
    {"Fishing/Float", Drawn([](Drawing& d) {
       for (const float size : {45.f, 32.f}) {
         d.Fill(Figure::Ellipse({50, 72}, {size, size * 0.36f}).Outline(3), kSky);
       }
       DrawFloat(d, {50, 54}, 23);
     })},
    {"Fishing/Reel", Drawn([](Drawing& d) {
       d.Solid(Figure::Circle({46, 46}, 36), kSilver);
       // The holes sit 23 from the middle and are 7 in radius, so they end at 30, inside the disc
       // of 36.
       for (int i = 0; i < 6; ++i)
         d.Fill(Figure::Circle({46, 23}, 7).Turned(i * 60, {46, 46}), kSlate);
       d.Solid(Figure::Line({{46, 46}, {80, 80}}, 9), kCharcoal, 2);
       d.Solid(Figure::Circle({81, 81}, 12), kAccent, 2.5f);
     })},
    {"Fishing/Endless", Drawn([](Drawing& d) {
       // The centres are 40 apart and the radii add up to 38; the thick outlines bridge the gap of
       // 2 and make a lying eight.
       d.Fill(Figure::Circle({30, 50}, 19).Outline(11) + Figure::Circle({70, 50}, 19).Outline(11),
              kWhite);
     })},
};

}  // namespace

Color fishing_art::RarityColor(FishType type) {
  namespace theme = kit::theme;
  // In the order of FishType; a new or moved kind needs its colour in the same place.
  constexpr PerFishType<Color> kColors{{Color::Hex(0x7D98A8), theme::kGreen, theme::kBlue,
                                        theme::kPurple, theme::kAmber, Color::Hex(0xE5508F)}};
  return kColors[type];
}

const RodColors& fishing_art::ColorsOfRod(int id) {
  static constexpr std::array<RodColors, 4> kColors{{{kPine, kLeaf, kWalnut},
                                                     {kBlue, kSnow, kCardboard},
                                                     {kCharcoal, kRed, kInk},
                                                     {kGold, kPurple, kNavy}}};
  // Ids run from 0 to 3, and at() throws for others, so a new rod needs a row here before its
  // picture can be drawn. The table is static, which keeps the returned reference valid.
  return kColors.at(id);
}

}  // namespace dunholt
