// The kit's icons, painted from figures.
#include <array>

#include "content/kit/parts.h"
#include "content/kit/theme.h"
#include "engine/ui/drawing.h"

namespace dunholt::kit {
namespace {

using F = Figure;

// Figures use a sheet of 100 by 100 whose y grows downward, whatever the size in pixels.
constexpr Vec2 kMiddle{50, 50};
constexpr float kStroke = 17;
constexpr Color kShine = kWhite.WithAlpha(0.55f);

void Cash(Drawing& d) {
  // Pale inside a dark rim, so that it also stands out on a green button.
  const Color green = Color::Hex(0x8FDD72), rim = Color::Hex(0x25702F);
  const F note = F::Box(kMiddle, {84, 50}, 7);
  const F under = note.Moved({1, 9}).Turned(-4);
  // Painting goes from back to front: the rim is the same figure grown by 4 and filled first, so a
  // border stays visible round the note laid over it.
  d.Fill(under.Grown(4), rim);
  d.Fill(under, green.Darker(0.14f));
  // All parts of the upper note share this one move and turn; a part drawn without it would slip
  // out of place on the note.
  const auto tilted = [](const F& figure) { return figure.Moved({0, -5}).Turned(-13); };
  d.Fill(tilted(note.Grown(4)), rim);
  d.Fill(tilted(note), green.Lighter(0.45f), green);
  d.Fill(tilted(F::Box(kMiddle, {70, 37}, 5).Outline(3)), rim.WithAlpha(0.3f));
  d.Fill(tilted(F::Circle(kMiddle, 19)), Color::Hex(0x3F9E45));
  // Angles run clockwise from the top. The upper arc goes from its bottom round the left to 420,
  // which is 60; the lower one from its top round the right to 240. They meet at (50, 50), since
  // 44.5 + 5.5 = 55.5 - 5.5, and so form an S.
  const F dollar = F::Arc({50, 44.5f}, 5.5f, 180, 420, 4.6f) +
                   F::Arc({50, 55.5f}, 5.5f, 0, 240, 4.6f) + F::Line({{50, 35}, {50, 39}}, 4) +
                   F::Line({{50, 61}, {50, 65}}, 4);
  d.Fill(tilted(dollar), kWhite);
}

void Mcoin(Drawing& d) {
  const Color shade = Color::Hex(0xE2921A);
  // Two discs 6 units apart give the coin its thickness: the lower one shows below the face as its
  // edge. Their radius of 45 leaves 3.5 units of rim round the discs of 41.5.
  d.Fill(F::Circle({50, 53}, 45) + F::Circle({50, 47}, 45), Color::Hex(0xA8640F));
  d.Fill(F::Circle({50, 53}, 41.5f), shade);
  d.Fill(F::Circle({50, 47}, 41.5f), Color::Hex(0xFFE673), Color::Hex(0xFFBB26));
  d.Fill(F::Circle({50, 47}, 31), shade, Color::Hex(0xF7AC22));
  const F letter = F::Line({{35, 60}, {36, 35}, {50, 52}, {64, 35}, {65, 60}}, 9);
  d.Fill(letter.Moved({0, 2.5f}), shade.Darker(0.2f));
  d.Fill(letter, Color::Hex(0xFFF6C4));
  // The shine covers radii 34.5 to 38.5, so it stays on the raised ring between the inner disc
  // (31) and the edge of the face (41.5).
  d.Fill(F::Arc({50, 47}, 36.5f, 295, 340, 4), kWhite.WithAlpha(0.85f));
}

void Ticket(Drawing& d) {
  const auto tilted = [](const F& figure) { return figure.Turned(-20); };
  // The box spans x from 9 to 91, and the circles bite notches to 18 and 82. They are cut before
  // the tilt, so the notches turn with the ticket.
  const F stub = F::Box(kMiddle, {82, 50}, 7) - F::Circle({8, 50}, 10) - F::Circle({92, 50}, 10);
  d.Solid(tilted(stub), Color::Hex(0xF0588A));
  for (const float y : {32, 44, 56, 68}) d.Fill(tilted(F::Circle({70, y}, 2.6f)), kShine);
  d.Fill(tilted(F::Star({44, 51}, 14, 6.5f).Grown(2.5f)), Color::Hex(0xFFF3CF));
}

// Shared by the full and the empty star, so that one can replace the other without a shift. With
// the rim of 3.5 it reaches 38 + 6 + 3.5 = 47.5 from its centre, just inside the sheet.
F StarFigure() { return F::Star({50, 53}, 38, 19).Grown(6); }

void Star(Drawing& d) {
  d.Fill(StarFigure().Grown(3.5f), Color::Hex(0xB86F10));
  d.Fill(StarFigure(), Color::Hex(0xFFEB7A), Color::Hex(0xFFAE1F));
  d.Fill(F::Line({{49, 22}, {43, 36}}, 5), kShine);
}

void Xp(Drawing& d) {
  d.Solid(F::Star({50, 53}, 37, 23).Grown(7), theme::kBlue);
  d.Write("XP", {50, 54}, {46, 42});
}

void StarEmpty(Drawing& d) {
  d.Fill(StarFigure().Grown(3.5f), theme::kRule.Darker(0.15f));
  d.Fill(StarFigure(), theme::kRule, theme::kWell);
}

void Ad(Drawing& d) {
  const Color frame = Color::Hex(0x6B4420);
  d.Fill(F::Line({{36, 11}, {50, 25}, {64, 11}}, 6) + F::Box({50, 57}, {90, 68}, 16), frame);
  // 10 units less each way than the frame, and a corner radius 5 less, keep the border 5 wide
  // along the sides and round the corners.
  d.Fill(F::Box({50, 57}, {80, 58}, 11), kWhite, theme::kCream);
  d.Fill(F::Polygon({{42, 44}, {64, 57}, {42, 70}}).Grown(4), theme::kRed);
}

void NoAds(Drawing& d) {
  d.Fill(F::Circle(kMiddle, 44), kWhite);
  d.Write("AD", kMiddle, {58, 52}, theme::kInk);
  // Comes after the letters so that the slash crosses them. The slash ends 39.6 from the middle,
  // within the ring's band, and the two are added up first so that they are painted as one figure.
  d.Solid(F::Circle(kMiddle, 41).Outline(8) + F::Line({{22, 22}, {78, 78}}, 6), theme::kRed, 2);
}

void Lock(Drawing& d) {
  // The shackle is a whole rounded loop from y 12 to 72; the body, painted next from y 42 down,
  // hides its lower half.
  d.Solid(F::Box({50, 42}, {42, 60}, 21).Outline(9), Color::Hex(0xC4CED6));
  d.Solid(F::Box({50, 67}, {70, 50}, 12), theme::kGold);
  d.Fill(F::Circle({50, 62}, 8) + F::Line({{50, 62}, {50, 77}}, 7), Color::Hex(0x7A4E14));
}

void Hand(Drawing& d) {
  const auto tilted = [](const F& figure) { return figure.Turned(-24); };
  const F glove = F::Line({{40, 12}, {40, 56}}, 16) + F::Line({{55, 42}, {55, 58}}, 15) +
                  F::Line({{68, 46}, {68, 60}}, 14) + F::Line({{79, 52}, {78, 64}}, 12) +
                  F::Line({{20, 54}, {40, 72}}, 15) + F::Box({58, 66}, {52, 32}, 15);
  const Color line = Color::Hex(0x3B3442);
  d.Fill(tilted(glove.Grown(3.5f)), line);
  d.Fill(tilted(glove), kWhite, Color::Hex(0xE6EAF2));
  // The fingers merge into one figure, so the lines between them are drawn here, at the x where
  // neighbours meet. They sink with the knuckles: the first runs from y 39.5 to 50.6, the last
  // from 45.8 to 55.8.
  for (const float x : {48.f, 61.5f, 74.f}) {
    d.Fill(tilted(F::Line({{x, 28 + x * 0.24f}, {x, 41 + x * 0.2f}}, 2.6f)), line);
  }
  const F cuff = tilted(F::Box({58, 85}, {40, 11}, 5));
  d.Fill(cuff.Grown(3.5f), line);
  d.Fill(cuff, theme::kTeal.Lighter(0.15f));
}

void Heart(Drawing& d) {
  d.Solid(F::Circle({32, 38}, 23) + F::Circle({68, 38}, 23) +
              F::Polygon({{19, 50}, {50, 40}, {81, 50}, {50, 83}}).Grown(5),
          theme::kRed);
  d.Fill(F::Arc({32, 38}, 14, 280, 350, 5), kShine);
}

void Clock(Drawing& d) {
  d.Solid(F::Circle(kMiddle, 43), theme::kBlue);
  d.Fill(F::Circle(kMiddle, 33), kWhite);
  // One bent line makes both hands: 22 units up to twelve, and about 17.5 towards four.
  d.Fill(F::Line({{50, 28}, kMiddle, {65, 59}}, 7), theme::kInk);
}

void Gift(Drawing& d) {
  // Each loop turns about its own centre, passed as the pivot, so it tilts where it stands. The
  // loops come first because the lid covers their lower ends.
  d.Solid(F::Ellipse({35, 21}, {13, 8}).Turned(25, {35, 21}) +
              F::Ellipse({65, 21}, {13, 8}).Turned(-25, {65, 21}),
          theme::kGold);
  d.Solid(F::Box({50, 68}, {68, 48}, 7), theme::kRed.Darker(0.06f));
  d.Solid(F::Box({50, 41}, {82, 19}, 6), theme::kRed);
  // The ribbon runs from y 31.45 to 91.95, which is the top of the lid (31.5) to the bottom of the
  // box (92). Change its centre and height along with theirs.
  d.Fill(F::Box({50, 61.7f}, {16, 60.5f}), theme::kGold.Lighter(0.3f), theme::kGold);
}

void Crown(Drawing& d) {
  const F points =
      F::Polygon({{20, 78}, {12, 34}, {34, 52}, {50, 22}, {66, 52}, {88, 34}, {80, 78}});
  d.Solid(
      points.Grown(3) + F::Circle({12, 31}, 7) + F::Circle({50, 19}, 8) + F::Circle({88, 31}, 7),
      theme::kGold);
  d.Solid(F::Box({50, 81}, {66, 10}, 5), theme::kAmber);
  d.Solid(F::Circle({50, 59}, 6.5f), theme::kRed, 2);
}

// Points to the left. Positive turns are clockwise, so PainterOf gets up from 90, right from 180
// and down from 270.
F Chevron() { return F::Line({{62, 18}, {32, 50}, {62, 82}}, kStroke); }

F Gear() {
  // Four bars of 90 through the middle give eight teeth, each 12 beyond the disc. The hole is cut
  // last, because the bars would fill it again.
  F gear = F::Circle(kMiddle, 33);
  for (const float angle : {0, 45, 90, 135})
    gear = gear + F::Box(kMiddle, {19, 90}, 6).Turned(angle);
  return gear - F::Circle(kMiddle, 15);
}

F Turn(float side) {
  // `side` is 1 or -1 and mirrors the arrowhead about x = 50. The arc is mirrored through its
  // angles instead: 115 to 360 becomes 0 to 245, so it still ends at the top, where the arrowhead
  // is.
  const auto at = [side](float x, float y) { return Vec2(50 + side * x, y); };
  return F::Arc({50, 54}, 31, side > 0 ? 115 : 0, side > 0 ? 360 : 245, 14) +
         F::Polygon({at(2, 8), at(26, 24), at(2, 40)}).Grown(3);
}

F Move() {
  const F arm =
      F::Line({kMiddle, {50, 20}}, 10) + F::Polygon({{50, 7}, {62, 21}, {38, 21}}).Grown(3);
  return arm + arm.Turned(90) + arm.Turned(180) + arm.Turned(270);
}

F Cart() {
  return F::Line({{8, 16}, {21, 16}, {33, 67}, {80, 67}}, 9) +
         F::Polygon({{28, 29}, {88, 29}, {81, 52}, {33, 52}}).Grown(4) + F::Circle({39, 84}, 8) +
         F::Circle({74, 84}, 8);
}

F Trash() {
  const F bin = F::Polygon({{27, 40}, {73, 40}, {68, 86}, {32, 86}}).Grown(5);
  // The order counts: the slots are cut from the bin before the lid and its handle are added. The
  // lid ends at y 28.5 and the bin starts at 35, and that gap keeps them apart in a single colour.
  return bin - F::Line({{41, 49}, {42, 77}}, 6) - F::Line({{59, 49}, {58, 77}}, 6) +
         F::Line({{18, 23}, {82, 23}}, 11) + F::Box({50, 15}, {26, 14}, 5);
}

F Pencil() {
  // Drawn upright, point down, and turned as a whole at the end. Gaps of 5 and 4 units part the
  // eraser, shaft and point, which have no colour of their own to tell them apart.
  return (F::Box({50, 46}, {24, 50}, 2) + F::Box({50, 9}, {24, 14}, 5) +
          F::Polygon({{40, 77}, {60, 77}, {50, 96}}).Grown(2))
      .Turned(45);
}

// White, fading from the middle to the rim.
SpritePainter Radiant(int rays) {
  return [rays](int pixels) {
    Bitmap bitmap = Bitmap::Sized(pixels, pixels);
    // Colour and alpha all start at 255 and the loop rewrites alpha alone, so even a fully
    // transparent pixel stays white.
    std::ranges::fill(bitmap.rgba, 255);
    for (int y = 0; y < pixels; ++y) {
      for (int x = 0; x < pixels; ++x) {
        // Maps pixel centres to -1 to 1: of 100 pixels, the first lands on -0.99 and the last on
        // 0.99.
        const Vec2 p = (Vec2(x, y) + 0.5f) * (2.f / pixels) - 1.f;
        // The cosine peaks `rays` times in a turn, and the factor 4 with the clamp makes flat rays
        // with narrow soft edges. With 0 rays the cosine is 1 everywhere, which leaves a plain
        // glow.
        const float ray = Clamp01(0.5f + 4 * std::cos(rays * std::atan2(p.y, p.x)));
        // Full within 0.2 of the middle and 0 from the rim outward, corners included. At a
        // distance of 0.6, smoothstep gives 0.5 and a ray has an alpha of 127.
        bitmap.Pixel(x, y)[3] = 255 * ray * glm::smoothstep(0.f, 0.8f, 1 - glm::length(p));
      }
    }
    return bitmap;
  };
}

SpritePainter White(const F& figure) {
  return Drawn([figure](Drawing& d) { d.Fill(figure, kWhite); });
}

// In the order of Icon.
constexpr std::array<std::string_view, 41> kNames{
    "Cash",     "Mcoin", "Ticket", "Xp",    "Star",     "StarEmpty", "Ad",   "NoAds",  "Lock",
    "Hand",     "Heart", "Clock",  "Gift",  "Crown",    "Close",     "Tick", "Plus",   "Minus",
    "Left",     "Right", "Up",     "Down",  "Back",     "Play",      "Menu", "Gear",   "Info",
    "Question", "Alert", "Cart",   "Trash", "TurnLeft", "TurnRight", "Move", "Pencil", "Pointer",
    "Sparkle",  "Rays",  "Glow",   "Ring",  "Tail"};
// Checks the number of names, not their order, and relies on Tail being the last enumerator. A new
// icon goes at the same place in the enum and in this table.
static_assert(kNames.size() == static_cast<std::size_t>(Icon::Tail) + 1);

SpritePainter PainterOf(Icon icon) {
  const F bar = F::Line({{16, 50}, {84, 50}}, kStroke);
  switch (icon) {
    case Icon::Cash:
      return Drawn(Cash);
    case Icon::Mcoin:
      return Drawn(Mcoin);
    case Icon::Ticket:
      return Drawn(Ticket);
    case Icon::Xp:
      return Drawn(Xp);
    case Icon::Star:
      return Drawn(Star);
    case Icon::StarEmpty:
      return Drawn(StarEmpty);
    case Icon::Ad:
      return Drawn(Ad);
    case Icon::NoAds:
      return Drawn(NoAds);
    case Icon::Lock:
      return Drawn(Lock);
    case Icon::Hand:
      return Drawn(Hand);
    case Icon::Heart:
      return Drawn(Heart);
    case Icon::Clock:
      return Drawn(Clock);
    case Icon::Gift:
      return Drawn(Gift);
    case Icon::Crown:
      return Drawn(Crown);
    case Icon::Close:
      return White((bar.Turned(45) + bar.Turned(-45)).Grown(2));
    case Icon::Tick:
      return White(F::Line({{16, 53}, {39, 75}, {84, 26}}, kStroke + 2));
    case Icon::Plus:
      return White((bar + bar.Turned(90)).Grown(1));
    case Icon::Minus:
      return White(bar.Grown(1));
    case Icon::Left:
      return White(Chevron());
    case Icon::Right:
      return White(Chevron().Turned(180));
    case Icon::Up:
      return White(Chevron().Turned(90));
    case Icon::Down:
      return White(Chevron().Turned(270));
    case Icon::Back:
      return White(F::Line({{44, 21}, {15, 50}, {44, 79}}, kStroke) + bar);
    case Icon::Play:
      return White(F::Polygon({{29, 19}, {82, 50}, {29, 81}}).Grown(8));
    case Icon::Menu:
      // The bars lie at y 22, 50 and 78; growing by -1 thins them from 17 to 15.
      return White((bar + bar.Moved({0, -28}) + bar.Moved({0, 28})).Grown(-1));
    case Icon::Gear:
      return White(Gear());
    case Icon::Info:
      return White(F::Circle({50, 18}, 11) + F::Line({{50, 47}, {50, 84}}, 19));
    case Icon::Question:
      // The arc ends at 520, which is 160, near (56.5, 49.9), so the stem that starts at (56, 50)
      // continues it.
      return White(F::Arc({50, 32}, 19, 280, 520, 15) + F::Line({{56, 50}, {49, 60}}, 15) +
                   F::Circle({49, 85}, 9.5f));
    case Icon::Alert:
      return White(F::Circle({50, 82}, 12) + F::Line({{50, 17}, {50, 52}}, 22));
    case Icon::Cart:
      return White(Cart());
    case Icon::Trash:
      return White(Trash());
    case Icon::TurnLeft:
      return White(Turn(-1));
    case Icon::TurnRight:
      return White(Turn(1));
    case Icon::Move:
      return White(Move());
    case Icon::Pencil:
      return White(Pencil());
    case Icon::Pointer:
      return White(
          F::Polygon({{38, 12}, {62, 12}, {62, 48}, {83, 48}, {50, 88}, {17, 48}, {38, 48}})
              .Grown(6));
    case Icon::Sparkle:
      return White(F::Star(kMiddle, 45, 13, 4).Grown(2));
    case Icon::Rays:
      return Radiant(12);
    case Icon::Glow:
      return Radiant(0);
    case Icon::Ring:
      return White(F::Arc(kMiddle, 39, 0, 280, 15));
    case Icon::Tail:
      return White(F::Polygon({{0, 0}, {100, 0}, {50, 92}}).Grown(4));
  }
  // Reached by a value that is no enumerator. The switch has no default, so a compiler can warn
  // when a new icon lacks a case.
  return {};
}

constexpr std::string_view kFolder = "Icons/";

// The place in kNames is the enum's value: "Close" is at 14, which is Icon::Close. The match is
// exact, and an unknown name gives an empty result.
std::optional<Icon> IconNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return {};
  return static_cast<Icon>(found - kNames.begin());
}

// kNames and kFolder are constexpr, so they are ready when this global is built at start-up. An
// unknown name gets an empty painter.
const SpriteFolder kIcons(std::string(kFolder), [](std::string_view name) {
  const std::optional<Icon> icon = IconNamed(name);
  return icon ? PainterOf(*icon) : SpritePainter();
});

}  // namespace

// Builds just the path, such as "Icons/Gear"; the drawing is found by that name. The index is not
// checked, so `icon` has to be a real enumerator.
Art::Art(Icon icon) : sprite(std::string(kFolder).append(kNames[static_cast<int>(icon)])) {}

// The list follows the order of Currency, so a new currency needs its icon at the same place here;
// without it the index runs past the end.
Art::Art(Currency currency)
    : Art(std::array{Icon::Cash, Icon::Mcoin, Icon::Ticket}[static_cast<int>(currency)]) {}

Color InkFor(const Art& art) {
  const std::string_view path = art.sprite.Path();
  // Turns the path back into an icon. The prefix is tested first, so a picture from elsewhere
  // gives an empty result.
  const auto icon =
      path.starts_with(kFolder) ? IconNamed(path.substr(kFolder.size())) : std::nullopt;
  // Relies on the white icons standing from Close onward in the enum. "Icons/Gear" is 25, past
  // Close at 14, and gets ink; "Icons/Star" is 4 and stays white. An empty optional compares as
  // less than any icon, so other pictures get white too.
  return icon >= Icon::Close ? theme::kInk : kWhite;
}

}  // namespace dunholt::kit
