// Whole popups, and what floats over or stands in the 3D view.
#include "content/kit/kit.h"
#include "content/kit/parts.h"
#include "engine/input/key_finger.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "framework/popups/popup.h"

namespace dunholt::kit {
namespace {

constexpr float kRound = ShapeStyle::kRound;
// Shared by the card and the awning on top of it, whose upper corners have to match.
constexpr float kCardRadius = 28;
// DialogPlace also counts on this height to keep dialogs clear of a page's band.
constexpr float kBandHeight = 72;
constexpr float kTallestCard = 690;
constexpr float kPageMargin = 16;
constexpr float kOpenSeconds = 0.2f;
constexpr float kOpenFromScale = 0.7f;

// The title band is a shop's awning: stripes, with scallops that hang below its rectangle.
class Awning final : public Graphic {
  static constexpr float kStripeWidth = 48;
  static constexpr float kDrop = 13;
  static constexpr float kScallopRadius = 22;

  void Paint(Brush& brush) override {
    const Rect band = GetWidget().PlacedRect();
    // An odd number, so that both ends match.
    const int stripes = RoundToInt(band.Size().x / kStripeWidth / 2) * 2 + 1;
    // The stripes share the width evenly, so 48 is only a target. A band 600 wide gives
    // RoundToInt(6.25) * 2 + 1 = 13 stripes of about 46 units. The count is at least 1, so the
    // division holds for an empty band too. The 1.f keeps it from being a whole number division.
    const auto edge = [&](int i) { return Lerp(band.min.x, band.max.x, 1.f * i / stripes); };
    // Even stripes have the plain colour and odd ones a lighter tone. As the count is odd, the
    // first and the last stripe are both plain.
    const auto tone = [&](int i) { return GetColor().Lighter(i % 2 ? 0.16f : 0); };
    for (int i = 0; i < stripes; ++i) {
      const Rect scallop{{edge(i), band.min.y - kDrop},
                         {edge(i + 1), band.min.y + 2 * kScallopRadius}};
      const Vec2 below(0, 4);
      // Reaches 8 units below the scallop, which leaves room for its shadow, drawn 4 units lower.
      // The shadow has to be drawn before the scallop that lies on it.
      brush.CutTo({scallop.min - below * 2.f, {scallop.max.x, band.Center().y}});
      brush.DrawBox(
          {{scallop.min - below, scallop.max}, 0, kScallopRadius, theme::kInk.WithAlpha(0.2f)});
      brush.DrawBox({scallop, 0, kScallopRadius, tone(i)});
      // The stripe itself is a slice of the whole band, whose top corners are round.
      brush.CutTo({{edge(i), band.min.y + kScallopRadius - kDrop}, {edge(i + 1), band.max.y + 2}});
      brush.DrawBox({{band.min - Vec2(1, 0), band.max + Vec2(1, 0)},
                     kCardRadius,
                     0,
                     tone(i).Lighter(0.14f),
                     tone(i)});
    }
  }
};

Element CloserFor(const FrameOptions& options) {
  // The empty element is left out by Row and Column, and callers test it to see whether there is a
  // button.
  if (!options.onClose && !options.closeButton) return {};
  Element button = CloseButton();
  if (options.onClose) button = button.OnClick(options.onClose);
  // With closeButton alone, the button is shown and handed out but does nothing here; the popup
  // that owns the field subscribes to it.
  return options.closeButton ? button.Bind(*options.closeButton) : button;
}

Element Band(Words title, const FrameOptions& options) {
  Element heading = OnColor(Title(std::move(title)).OneLine(), options.color);
  if (options.title) heading = heading.Bind(*options.title);
  const Element icon = options.icon.sprite ? Picture(options.icon, 50) : Element();
  const Element closer = CloserFor(options);
  // Without extras the title is centred on the card, not on what the close button leaves.
  const Element balance = closer && !options.extra ? Space(theme::kSmallestTarget) : Element();
  const Element middle =
      Row(icon, heading).Grow().Align(options.extra ? anchor::kLeft : anchor::kCenter);
  // The step takes a copy of the colour, as it may run after the options are gone. The fields
  // behind options.title and options.closeButton are bound by reference and must last until the
  // build.
  return Row(balance, middle, options.extra, closer)
      .Name("Band")
      .Height(kBandHeight)
      .Padding(options.extra ? 24 : 14, 6, 14, 0)
      .With([color = options.color](SceneObject& band) { band.Add<Awning>().SetColor(color); });
}

Element Framed(Words title, const Element& body, const FrameOptions& options, Insets padding) {
  // A field for the title is enough to get a band, so a popup can start with an empty title and
  // fill it in later.
  const bool hasBand = !title.text.empty() || options.title;
  const Element inside = Column(body)
                             .Name("Body")
                             .Padding(padding.left, padding.top, padding.right, padding.bottom)
                             .Grow();
  // The close button sits in the band if there is one. Otherwise it is placed by hand, 14 units
  // out over the card's corner, and takes no room from the body.
  return Column(hasBand ? Band(std::move(title), options) : Element(), inside,
                hasBand ? Element() : CloserFor(options).At(anchor::kTopRight, 14, 14))
      .Name("Card")
      .Gap(0)
      .With(Shaped(theme::kCream, {.radius = kCardRadius,
                                   .sheen = 0.25f,
                                   .lip = 7,
                                   .shadow = 22,
                                   .shadowOffset = {0, -10},
                                   .shadowColor = kBlack.WithAlpha(0.35f)}))
      .BlocksTouches();
}

// Stands over the whole screen and puts its one card where the placer says, scaled as it says.
// The card sits in a holder of its own size, so that the scale to fit and the card's own scale,
// with which it springs open, do not undo each other.
class CardRoom final : public WidgetPart {
 public:
  CardPlacer placer;
  Ref<Widget> holder, card;

 private:
  bool HasContent() const override { return true; }

  bool Arrange() override {
    // Showcase adds this part first and fills in these two afterwards, so until then there is
    // nothing to place.
    if (!holder || !card) return false;
    // The width comes first, because the height depends on how the content wraps at that width.
    const float width = card->PreferredWidth();
    const Vec2 size(width, card->PreferredHeight(width));
    const CardPlace place = placer(GetWidget().PlacedRect(), size);
    holder->Place({place.centre - size * 0.5f, place.centre + size * 0.5f});
    // The holder keeps the card's unscaled size and takes the scale to fit. The card's own scale
    // is left alone for the popup's opening.
    holder->Object().SetLocalScale(place.scale);
    return true;
  }
};

// A dialog's card is centred on the screen. Where its top edge would cut through the title band of
// a page under it, and the balances there, it moves down below the band, or as far down as the
// screen lets it.
CardPlace DialogPlace(const Rect& screen, Vec2 size) {
  constexpr float kBelowBand = 8;
  // On a screen from 0 to 720 this is 720 - 16 - 72 - 8 = 624, and the bottom limit is 16.
  const float top = screen.max.y - kPageMargin - kBandHeight - kBelowBand;
  const float bottom = screen.min.y + kPageMargin;
  const Vec2 centre = screen.Center();
  if (centre.y + size.y / 2 <= top) return {centre};
  // With those limits, a card 500 high reaches 610 and has stayed centred above. One of 560 would
  // reach 640, so its centre drops from 360 to 344 and its top to 624. One of 640 stops at 336,
  // where it rests on the bottom margin. One of 690 is too tall to gain by moving, and the min
  // keeps it at 360.
  return {{centre.x, std::max(top - size.y / 2, std::min(centre.y, bottom + size.y / 2))}};
}

}  // namespace

Element HudPill(Art art, Words amount, float minWidth) {
  constexpr float kIcon = 52;
  // The icon is placed by hand, from -8 to 44, so the row leaves no room for it. The left padding
  // of 50 does, with 6 units to spare before the amount.
  return Row(Lettering(std::move(amount), 24, kWhite).OneLine(),
             Picture(art, kIcon).At(anchor::kLeft, -8).With(MarkMain))
      .Name("Pill")
      .FillWidth(false)
      .MinSize(minWidth, 44)
      .Padding(kIcon - 2, 0, 16, 0)
      .With(Shaped(theme::kSmoke,
                   {.radius = kRound, .border = 2, .borderColor = Color::Hex(0xDDE6EA, 0.55f)}));
}

Element Toast(Words words, float maxWidth) {
  // The limit is on the text, so the toast itself can be 52 units wider. FillWidth(false) lets it
  // shrink around short words instead of filling a column.
  return Row(Lettering(std::move(words), 24, kWhite).MaxWidth(maxWidth))
      .Name("Toast")
      .FillWidth(false)
      .Padding(26, 11)
      .With(Shaped(theme::kSmoke.WithAlpha(0.86f), {.radius = 26}));
}

Element ThumbStick(std::string name, float size) {
  const Color rim = kWhite.WithAlpha(0.7f);
  const auto arrow = [&](Icon icon, Vec2 side) {
    // Points from the rim to the centre, half the size long before scaling. On a ring of 200 the
    // top arrow thus sits 12 units below the edge.
    const Vec2 inwards = (anchor::kCenter - side) * size * 0.12f;
    return Picture(icon, size * 0.13f).Tint(rim).At(side, inwards.x, inwards.y);
  };
  const Element ring =
      Element("Ring", Shaped(theme::kSmoke.WithAlpha(0.32f),
                             {.radius = kRound, .border = 3, .borderColor = rim}))
          .Size(size)
          .Add(arrow(Icon::Up, anchor::kTop))
          .Add(arrow(Icon::Down, anchor::kBottom))
          .Add(arrow(Icon::Left, anchor::kLeft))
          .Add(arrow(Icon::Right, anchor::kRight))
          .Add(Element("Knob", Shaped(theme::kCream,
                                      {.radius = kRound, .sheen = 0.7f, .lip = 5, .shadow = 7}))
                   .Size(size * 0.44f));
  // A thumb rarely lands exactly on the ring.
  return Blank("Stick")
      .Name(std::move(name))
      .Size(size * kThumbReach)
      .Add(ring)
      .With([](SceneObject& object) {
        // Has to follow Add(ring), as Find needs the ring and the knob to be built. Their names
        // must match those given above; the caller's name goes to the outer object only.
        auto& stick = object.Add<Joystick>();
        stick.background = object.Find("Ring")->Get<Widget>();
        stick.handle = object.Find("Knob")->Get<Widget>();
        object.Add<KeyFinger>(KeyFinger::Role::Stick);
      });
}

Element Bubble(Element content) {
  constexpr float kTail = 26;
  const Element balloon =
      Column(content.With(MarkMain))
          .Name("Balloon")
          .Padding(20, 12)
          .MinSize(70, 0)
          .With(Shaped(theme::kPaper, {.radius = 24, .shadow = 6, .shadowOffset = {0, -2}}))
          .With(MarkMain);
  // The negative gap pulls the tail 6.5 units into the balloon, and the shared colour makes one
  // shape of them. The pivot at the bottom lets the tail's end mark the spot, and At respects it.
  return Column(balloon, Picture(Icon::Tail, kTail).Tint(theme::kPaper))
      .Name("Bubble")
      .Gap(-kTail * 0.25f)
      .FillWidth(false)
      .MaxWidth(420)
      .Pivot(anchor::kBottom);
}

Element SignBoard(Element content, Color color) {
  // The same colour goes to OnColor and to the board's shape; change them together, or the
  // lettering is matched to another ground.
  return Column(OnColor(content.With(MarkMain), color))
      .Name("Sign")
      .FillWidth(false)
      .Padding(26, 14)
      .With(
          Shaped(color, {.radius = 20, .sheen = 0.15f, .border = 5, .borderColor = theme::kCream}));
}

SceneObject& AddInWorld(SceneObject& parent, const Element& element,
                        const WorldPlacement& placement) {
  // The placement can be held by reference, as the longer element is built in this same expression
  // and then dropped. Being the last step, this runs after the element's own.
  return element
      .With([&placement](SceneObject& object) {
        auto& canvas = object.Add<WorldCanvas>();
        canvas.faceCamera = placement.faceCamera;
        canvas.onTop = placement.onTop;
        canvas.drawDistance = placement.drawDistance;
        canvas.leastPixelsPerUnit = placement.leastPixelsPerUnit;
        canvas.clearOfTop = placement.clearOfTop;
        canvas.overFigure = placement.overFigure;
        object.SetLocalPosition(placement.position);
        // Multiplied with the rotation that is already there, so that an element that was Turned
        // keeps its tilt.
        object.SetLocalRotation(FromYaw(placement.yaw + 180) * object.LocalRotation());
        // Sizes inside stay in interface units: at 0.01 metres per unit, a sign 200 wide is 2
        // metres wide.
        object.SetLocalScale(placement.metresPerUnit);
      })
      .AddTo(parent);
}

Element Backdrop() {
  return Element("Backdrop", Shaped(theme::kBackdrop, {})).Stretch().BlocksTouches();
}

Element DialogCard(Words title, Element body, const FrameOptions& options) {
  const Element card =
      Framed(std::move(title), body, options, {28, 28, 28, 30}).Width(options.width);
  // A height above 0 is fixed. Otherwise the card follows its content, up to kTallestCard.
  if (options.height > 0) return card.Height(options.height);
  return card.With([](SceneObject& object) { SizingOf(object).max.y = kTallestCard; });
}

SceneObject& Showcase(BasePopup& popup, Element content) {
  SceneObject& root = popup.Object();
  WidgetOf(root).Stretch();
  // Built before the content, so that the content comes later among the children and lies over it.
  Backdrop().AddTo(root);
  // The content is what springs open, not the root, so the backdrop covers the whole screen from
  // the start.
  popup.bgScale = content.AddTo(root);
  popup.isScaleBG = true;
  popup.animShow = Ease::OutBack;
  popup.animHide = Ease::InQuad;
  popup.animDuration = kOpenSeconds;
  popup.customScale = Vec3(kOpenFromScale);
  return *popup.bgScale;
}

SceneObject& Showcase(BasePopup& popup, Element card, CardPlacer placer) {
  // The steps below bind these locals by reference. That works because the room is built before
  // this function returns; the element must not be kept for later. The card must not be empty, or
  // `placed` stays null.
  Ref<Widget> holder, placed;
  const Element room =
      Element("CardRoom", [](SceneObject&) {})
          .Stretch()
          .Add(Element("CardHolder", [](SceneObject&) {}).Bind(holder).Add(card.Bind(placed)));
  SceneObject& roomObject = Showcase(popup, room);
  auto& part = roomObject.Add<CardRoom>();
  // Set before the holder and the card, since Arrange calls the placer as soon as it has both.
  part.placer = std::move(placer);
  part.holder = holder;
  part.card = placed;
  // The call above made the whole room the part that springs open. Only the card should, while the
  // room goes on covering the screen.
  popup.bgScale = placed->Object();
  return *popup.bgScale;
}

SceneObject& Dialog(BasePopup& popup, Words title, Element body, const FrameOptions& options) {
  return Showcase(popup, DialogCard(std::move(title), std::move(body), options), DialogPlace);
}

SceneObject& Page(BasePopup& popup, Words title, Element body, const FrameOptions& options) {
  // A body that grows fills the page down to its lower edge. With fitBody the page takes its
  // height from the body, so the body keeps its own.
  const Element page =
      Framed(std::move(title), options.fitBody ? body : body.Grow(), options, {18, 20, 18, 20})
          .Stretch(kPageMargin);
  if (!options.fitBody) return Showcase(popup, page);
  // Across the screen as any page, but only as tall as the body: on a taller screen the room
  // to spare lies around the page and not inside it.
  return Showcase(popup, page.With([](SceneObject& card) {
    // Must come after Stretch, which sets the anchors as well. The sides still follow the screen,
    // while both vertical anchors lie on its middle line, so that the height is free for fitHeight
    // to set.
    WidgetOf(card).SetAnchors({0, 0.5f}, {1, 0.5f});
    Sizing& sizing = SizingOf(card);
    sizing.fitHeight = true;
    // Leaves a page margin above and below: a reference height of 720 would allow 688.
    sizing.max.y = ScreenCanvas::kReferenceSize.y - 2 * kPageMargin;
  }));
}

// Adds no backdrop and leaves the popup's animation settings as they are. The layer must not be
// empty, because AddTo fails on that.
void Overlay(BasePopup& popup, Element layer) {
  WidgetOf(popup.Object()).Stretch();
  layer.AddTo(popup.Object());
}

}  // namespace dunholt::kit
