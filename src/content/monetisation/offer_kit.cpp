/*
 * Builds the shared pieces of offer and reward dialogs: currency pile sprites, glowing grounds,
 * reward tiles, buttons and info cards. A pile is asked for by a name that holds its currency and
 * size, and the painter reads both back out of that name to pick a layout from a table. The other
 * functions return Elements that callers can go on changing, and some write references to built
 * objects into fields that the caller passes in. Those fields must still exist when the element is
 * built.
 */
#include "content/monetisation/offer_kit.h"

#include <fmt/core.h>

#include "content/kit/parts.h"
#include "engine/core/strings.h"
#include "engine/motion/tween_clip.h"
#include "engine/ui/drawing.h"
#include "engine/ui/ui_particles.h"

namespace dunholt::kit {
namespace {

constexpr Color kInfoGround = Color::Hex(0x3A2E26);
constexpr float kThickestOutline = 5;

// The centres and sizes in the table below keep each piece within a square of 0 to 100. The five
// piles have 1, 2, 3, 6 and 10 pieces, which get smaller as their number grows.
struct PilePiece {
  Vec2 center;
  float size;
};

// From the back to the front.
const std::vector<PilePiece> kPiles[] = {
    {{{50, 50}, 78}},
    {{{62, 40}, 64}, {{39, 60}, 68}},
    {{{50, 33}, 56}, {{29, 63}, 56}, {{71, 65}, 56}},
    {{{50, 25}, 44},
     {{34, 48}, 44},
     {{66, 48}, 44},
     {{22, 73}, 44},
     {{78, 73}, 44},
     {{50, 76}, 46}},
    {{{50, 18}, 36},
     {{37, 37}, 36},
     {{63, 37}, 36},
     {{26, 57}, 36},
     {{74, 57}, 36},
     {{50, 57}, 36},
     {{18, 78}, 36},
     {{82, 78}, 36},
     {{39, 81}, 36},
     {{61, 81}, 36}},
};

// Named by the currency's number and the pile's size.
SpritePainter PaintPile(std::string_view name) {
  // For "1_3" this gives currency 1 and the third pile, at index 2. Only the first and last
  // characters are read, so a currency's number must have one digit and a size must be from 1 to
  // 5.
  const auto currency = static_cast<Currency>(name.front() - '0');
  const std::vector<PilePiece>& pieces = kPiles[name.back() - '1'];
  // The painter may keep a reference to the pieces because the table lasts as long as the program.
  return Drawn([currency, &pieces](Drawing& d) {
    for (const PilePiece& piece : pieces) d.Place(Art(currency).sprite, piece.center, piece.size);
  });
}

const SpriteFolder kPileSprites("Currency Piles/", PaintPile);

const SpriteDefinition kMysteryBox("Rewards/Mystery box", Drawn([](Drawing& d) {
                                     d.Place(Emoji("📦"), {47, 54}, 88);
                                     d.Solid(Figure::Circle({76, 25}, 22), theme::kPurple);
                                     d.Place(Art(Icon::Question).sprite, {76, 25}, 30);
                                   }));

void Twinkle(SceneObject& object) {
  auto& stars = object.Add<UiParticles>();
  stars.sprite = Art(Icon::Sparkle).sprite;
  stars.colors = {kWhite, theme::kGold};
  stars.burst = 8;
  stars.rate = 6;
  stars.size = {12, 26};
  stars.speed = {4, 16};
  // Without gravity the stars drift instead of falling.
  stars.gravity = 0;
}

}  // namespace

Sprite Pile(Currency currency, int size) {
  return Sprite(fmt::format("Currency Piles/{}_{}", static_cast<int>(currency), size));
}

Sprite MysteryBox() { return Sprite("Rewards/Mystery box"); }
Sprite Stocker() { return Sprite("Portraits/Stocker"); }

// The second step looks through the texts below the container, so it reaches only those that exist
// by then.
Element Festive(Element container, Color color) {
  return container.With(Shaped(color.Lighter(0.12f), {.radius = 20, .bottom = color.Darker(0.16f)}))
      .With([color](SceneObject& object) {
        for (const Ref<Text>& text : object.GetAllInChildren<Text>(Inactive::Include)) {
          if (text->Style().outline == 0) continue;
          TextStyle& style = text->EditStyle();
          // Thick outlines are cut to 5 and thinner ones stay: 8 becomes 5, while 3 remains 3.
          style.outline = std::min(style.outline, kThickestOutline);
          style.outlineColor = color.Darker(0.55f);
        }
        // As the first child, the stars are drawn behind the content.
        Element("Stars", Twinkle).Stretch(20).AddTo(object).MoveToFirst();
      });
}

Element CountdownPill() { return HudPill(Icon::Clock, {}, 168).Name("Countdown"); }

Element RewardTile(Art art, Words words, Ref<SceneObject>* origin) {
  const Element picture = Picture(art, 92);
  return Card(origin ? picture.Bind(*origin) : picture, Label(std::move(words)).FontSize(26).Grow())
      .Name("Tile")
      .Padding(10, 12)
      .Gap(4)
      .Size(168, 180);
}

// The result has three entries in a fixed order. A currency with an amount of zero gives an empty
// Element, and its origin is left as it was.
Elements BundleTiles(const Bundle& bundle, BundleOrigins& origins) {
  const auto tile = [](Currency currency, int amount, Ref<SceneObject>& origin) {
    return amount > 0 ? RewardTile(Pile(currency, 3), std::to_string(amount), &origin) : Element();
  };
  return {tile(Currency::Cash, bundle.cash, origins.cash),
          tile(Currency::Mcoin, bundle.mcoin, origins.mcoin),
          tile(Currency::Ticket, bundle.ticket, origins.ticket)};
}

// A corner radius of half the size turns the square into a disc.
Element ClaimedMark(float size) {
  return Swatch(theme::kGreen, size, size, size / 2)
      .Name("Claimed")
      .Border(3, kWhite)
      .Shadow(3)
      .Add(Picture(Icon::Tick, size * 0.6f));
}

Element Sticker(Words words, Color color) {
  return Badge(std::move(words), color).Name("Sticker").Turned(-8).At(anchor::kTopRight, 6, 8);
}

Element BuyButton() { return MainButton("Buy", Term("Offer/Buy")); }

Element ClaimButton() {
  // The pulse is on the Stack around the button, so the button's own scale is left alone.
  return Stack(MainButton("Claim", Term("Offer/Claim")).MinSize(240, 72))
      .FillWidth(false)
      .Pulsing(1.05f);
}

Element Hopping(Element element) {
  return element.With([](SceneObject& object) {
    // One hop takes 0.45 seconds up and the same back, without end. Unscaled time keeps it moving
    // when the game's clock is slowed or stopped.
    object.Add<TweenClip>([&object] {
      return tween::Scale(object, Vec3(1.14f), 0.45f)
          .Eased(Ease::InOutQuad)
          .Loops(kForever, LoopType::Yoyo)
          .Unscaled();
    });
  });
}

Element InfoCard(Element content, ArrowDirection arrow, std::vector<Ref<SceneObject>>* arrows) {
  constexpr std::array kSides{anchor::kTop, anchor::kBottom, anchor::kLeft, anchor::kRight};
  Element card = Column(content.Ink(kWhite)).Name("Info").Padding(14, 6).Ground(kInfoGround, 14);
  // All four tips are built and, if asked for, listed in the order of kSides, with only the
  // arrow's own side visible. ArrowDirection's numbers must follow that same order.
  for (int side = 0; side < std::ssize(kSides); ++side) {
    // A square turned by 45 degrees and centred on the edge leaves half of itself outside the
    // card, which makes the arrow's point.
    Element tip = Swatch(kInfoGround, 14, 14, 2).Turned(45).Pivot(anchor::kCenter).At(kSides[side]);
    if (side != static_cast<int>(arrow)) tip = tip.Hidden();
    card = card.Add(arrows ? tip.Bind(*arrows) : tip);
  }
  return card;
}

Element CurrencyInfoCard(CurrencyViewType type, ArrowDirection arrow, float width) {
  const auto layOut = [=](CurrencyInforView& view) {
    view.type = type;
    view.arrowDirection = arrow;
    return InfoCard(Column(Label().FontSize(20).Bind(view.currencyName),
                           Label().FontSize(theme::kSmallestText).Bind(view.textInfor))
                        .Gap(0),
                    arrow, &view.arrowsTut);
  };
  return Driven<CurrencyInforView>("Info", layOut).Width(width).Hidden();
}

}  // namespace dunholt::kit
