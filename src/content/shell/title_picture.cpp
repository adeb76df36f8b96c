/*
 * Puts together a small waterside town from coloured blocks, discs and emoji, with the game's name
 * above it. Block, Disc and Sticker place single shapes, and Group moves several as one, so a
 * tree, a cottage or the shop is drawn around its own zero point and then set on the ground line.
 * The scenery is measured from the middle of the screen's lower edge, so a wider screen shows more
 * at both sides. TitlePicture stacks the parts from back to front: within each list, what comes
 * later covers what came before.
 */
#include "content/shell/title_picture.h"

#include "content/kit/kit.h"
#include "engine/platform/device.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace palette;

// Heights above the bottom of the screen.
constexpr float kWaterLine = 142;
// Houses and trees stand at this height. The 38 units between it and the water line are filled by
// the wall and sand of Quay.
constexpr float kGround = 180;

// Stands on a point that is measured from the middle of its parent's lower edge.
Element Block(Color color, float x, float y, float width, float height, float radius = 0) {
  return Swatch(color, width, height, radius).At(anchor::kBottom, x, y);
}

// Here y is the centre, not the lower edge as in Block: a disc of 108 at 580 becomes a block whose
// lower edge is at 526.
Element Disc(Color color, float x, float y, float diameter) {
  return Block(color, x, y - diameter / 2, diameter, diameter, diameter / 2);
}

Element Sticker(const char* emoji, float x, float y, float size) {
  return Picture(Emoji(emoji), size).At(anchor::kBottom, x, y);
}

// A layer of no size is a single point, so the parts count their x and y from exactly there.
Element Group(float x, float y, Elements parts) {
  return Layer(std::move(parts)).Size(0).At(anchor::kBottom, x, y);
}

// Across the whole screen, whatever its width.
Element Band(Color top, Color bottom, float y, float height) {
  constexpr float kBeyondAnyScreen = 4000;
  // Block paints one colour, so the lower colour of the gradient is set once the image exists. It
  // is captured by value to outlast this call.
  return Block(top, 0, y, kBeyondAnyScreen, height).With([bottom](SceneObject& object) {
    object.Get<Image>()->EditStyle().bottom = bottom;
  });
}

// All measures are multiples of size: at 46 the flat base is about 147 wide and the highest puff
// reaches 1.6 times the size, about 74.
Element Cloud(float x, float y, float size) {
  return Group(x, y,
               {Block(kSnow, 0, 0, 3.2f * size, 0.8f * size, 0.4f * size),
                Disc(kSnow, -0.5f * size, 0.75f * size, 1.2f * size),
                Disc(kSnow, 0.4f * size, 0.8f * size, 1.6f * size)});
}

// The band starts at the ground and ends at 740 in the same blue as the fill behind it, so no seam
// shows on tall screens. The glow's centre, 370 + 210, meets the sun's at 580.
Element Sky() {
  return Layer(Swatch(Color::Hex(0x6DBCEB), 0, 0, 0).Stretch(),
               Band(Color::Hex(0x6DBCEB), Color::Hex(0xFDF1CF), kGround, 560),
               Picture(Icon::Glow, 420).Tint(kButter).At(anchor::kBottom, 470, 370),
               Disc(kYellow, 470, 580, 108), Cloud(-480, 560, 46), Cloud(560, 500, 34),
               Cloud(-340, 440, 24), Cloud(-780, 450, 36), Cloud(790, 620, 42));
}

// The centres lie below the screen, so only the caps show: the first, at -110 with a radius of
// 500, peaks at 390.
Element Hills() {
  const Color far = Color::Hex(0xB4DCB0);
  return Layer(Disc(far, -560, -110, 1000), Disc(far, 330, -260, 1260), Disc(far, 950, -20, 800),
               Disc(kGrass, -820, -190, 1000), Disc(kGrass, -150, -380, 1400),
               Disc(kGrass, 680, -290, 1180));
}

// The crown tops out at 1.39 times the size, so a tree of 112 is about 156 tall.
Element Tree(float x, float size) {
  return Group(x, kGround,
               {Block(kWalnut, 0, 0, 0.16f * size, 0.7f * size, 3),
                Disc(kForest, -0.26f * size, 0.72f * size, 0.6f * size),
                Disc(kForest, 0.26f * size, 0.72f * size, 0.6f * size),
                Disc(kLeaf, 0, 0.98f * size, 0.82f * size),
                Disc(kLime, -0.14f * size, 1.12f * size, 0.24f * size)});
}

Element Window(float x, float y, float width, float height) {
  return Block(kSky, x, y, width, height, 6).Border(4, kSnow);
}

// The chimney comes first so that the roof hides its foot, leaving 20 units in view. A height
// below 122 would push the upper windows into the lower window and the door.
Element Cottage(float x, float height, Color wall, Color roof) {
  return Group(x, kGround,
               {Block(kBrick, 36, height, 20, 52, 3), Block(wall, 0, 0, 132, height),
                Block(roof, 0, height - 4, 152, 36, 12), Window(-30, height - 58, 36, 42),
                Window(30, height - 58, 36, 42), Window(-30, 22, 36, 42),
                Block(roof.Darker(0.15f), 30, 0, 36, 64, 4), Disc(kYellow, 40, 30, 6)});
}

Element Awning() {
  constexpr int kStripes = 11;
  constexpr float kStripeWidth = 36;
  Elements parts{Block(kInk.WithAlpha(0.12f), 0, -10, 360, 40)};
  for (int i = 0; i < kStripes; ++i) {
    // Integer division makes the middle stripe number 5, so the centres run from -180 to 180. The
    // radius of half a width with a square top leaves only the lower edge scalloped.
    parts.push_back(
        Block(i % 2 ? kSnow : kAccent, (i - kStripes / 2) * kStripeWidth, 0, kStripeWidth, 54,
              kStripeWidth / 2)
            .With([](SceneObject& object) { object.Get<Image>()->EditStyle().squareTop = true; }));
  }
  parts.push_back(Block(kBrandDark, 0, 50, kStripes * kStripeWidth + 8, 9, 4));
  return Group(0, 128, std::move(parts));
}

Element ShopWindow(float x, std::array<const char*, 6> goods) {
  Elements parts{Block(kLampLight, 0, 0, 122, 108, 8).Border(5, kBrandDark)};
  for (int shelf = 0; shelf < 2; ++shelf) {
    parts.push_back(Block(kOak, 0, 5 + 42 * shelf, 112, 6));
    for (int i = 0; i < 3; ++i) {
      // The first three goods fill the lower shelf and the last three the upper one, at 34 units
      // to either side of the middle.
      parts.push_back(Sticker(goods[3 * shelf + i], 34 * (i - 1), 10 + 42 * shelf, 32));
    }
  }
  return Group(x, 30, std::move(parts));
}

// The front is painted after the produce and hides its lowest 8 units, so the fruit seems to lie
// inside.
Element Crate(float x, const char* produce) {
  return Group(x, 0,
               {Sticker(produce, -14, 22, 30), Sticker(produce, 14, 22, 30),
                Block(kPine, 0, 0, 62, 30, 4).Border(3, kOak), Block(kOak, 0, 14, 58, 3)});
}

Element Shop() {
  return Group(
      0, kGround,
      {Block(kCream, 0, 0, 360, 236), Block(kBrand, 0, 0, 360, 22),
       Block(kBrand, 0, 226, 388, 22, 8),
       ShopWindow(-108, {"🥖", "🧀", "🍯", "🥛", "🍪", "🥫"}),
       ShopWindow(108, {"🍇", "🥕", "🍌", "🧃", "🍰", "🍅"}),
       Block(kBrand, 0, 0, 70, 132, 4).Border(4, kBrandDark), Window(0, 52, 46, 62),
       Disc(kYellow, 20, 40, 9), Awning(), Disc(kBrand, 0, 228, 84).Border(5, kSnow),
       Sticker("🍎", 0, 204, 50), Crate(-212, "🍊"), Crate(212, "🍏"), Sticker("🐈", -150, 245, 44)});
}

Element Quay() {
  Elements parts{Band(kWater, kWater.Darker(0.25f), 0, kWaterLine),
                 Band(kStone.Darker(0.12f), kStone.Darker(0.25f), kWaterLine - 6, 26),
                 Band(kSand, kSand, kGround - 20, 20)};
  for (int i = -8; i <= 8; ++i) {
    // The middle stays calm, for the bar.
    const float y = std::abs(i) < 4 ? 122 : 30 + (i * i * 37 + i * 23) % 80;
    // A fixed formula scatters the ripples the same way each time: the fourth to the right lies at
    // 30 + 684 % 80 = 74. Heights stay between 30 and 122, below the water line, and widths are 44
    // or 62.
    parts.push_back(Block(kIce.WithAlpha(0.4f), 105 * i, y, 44 + i * i % 3 * 18, 5, 3));
  }
  parts.push_back(Sticker("⛵", -500, 62, 104).Bobbing(0, 5));
  parts.push_back(Sticker("🦆", 470, 64, 46).Bobbing(4, 2));
  return Layer(std::move(parts));
}

Element Name() {
  // The kit's outline grows with the text, and at this size would close the letters up.
  const auto thinOutline = [](SceneObject& object) { object.Get<Text>()->EditStyle().outline = 9; };
  const Element name = Title(std::string(Application::kName)).FontSize(132).Outlined(kTitleOutline);
  return Column(name.With(thinOutline), Heading(Term("Loading/Tagline")).Outlined(kTitleOutline))
      .OneLine()
      .Gap(0)
      .At(anchor::kCenter, 0, 228);
}

}  // namespace

Element TitlePicture() {
  return Layer(Sky(), Hills(), Cottage(-740, 150, kButter, kTerracotta),
               Cottage(-470, 138, kPeach, kSlate), Cottage(470, 156, kBrandLight, kBrick),
               Cottage(745, 134, kPink, kNavy), Tree(-605, 112), Tree(-315, 128), Tree(320, 116),
               Tree(608, 132), Quay(), Shop(), Name())
      .Name("TitlePicture");
}

}  // namespace dunholt
