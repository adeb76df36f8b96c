// Containers, texts, pictures, amounts and marks.
#include "content/kit/kit.h"
#include "content/kit/parts.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_particles.h"

namespace dunholt::kit {
namespace {

constexpr float kRound = ShapeStyle::kRound;
// Room inside a scroll list for the shadows of its rows and for its bar.
constexpr float kScrollMargin = 12;

// Add returns the extended element, so the result has to be assigned back or the child would be
// lost. Children keep the order of the list.
Element Holding(Element element, const Elements& children) {
  for (const Element& child : children) element = element.Add(child);
  return element;
}

// The rules are copied into the build step, so the element can be built after this call has
// returned, and more than once. Containers fill the width unless a later FillWidth(false) undoes
// it.
Element Container(const char* name, LayoutRules rules, const Elements& children) {
  const Element container =
      Blank(name).FillWidth().With([rules](SceneObject& object) { object.Add<Layout>(rules); });
  return Holding(container, children);
}

Element Raised(const Element& container) {
  return container.With(Shaped(theme::kPaper, {.radius = 18,
                                               .border = 2,
                                               .borderColor = theme::kRule,
                                               .shadow = 5,
                                               .shadowOffset = {0, -3},
                                               .shadowColor = theme::kInk.WithAlpha(0.18f)}));
}

// Builds the content under the object at once and gives the view its Widget, so the content's root
// must have one. A view scrolls along one axis: `horizontal` is the opposite of `vertical`.
template <class View>
View& AddView(SceneObject& object, bool vertical, const Element& content) {
  auto& view = object.Add<View>();
  view.vertical = vertical;
  view.horizontal = !vertical;
  view.barColor = theme::kSoftInk.WithAlpha(0.45f);
  view.content = content.Name("Content").At(anchor::kTopLeft).AddTo(object).Get<Widget>();
  return view;
}

Element Scrolling(const char* name) { return Blank(name).Grow().FillWidth().FillHeight(); }

Element Scroll(bool vertical, const Element& content) {
  return Scrolling("Scroll").With([=](SceneObject& object) {
    Widget& inside = *AddView<ScrollView>(object, vertical, content).content;
    // Setting the anchors and the size may touch the sizing, so it is copied first and written
    // back afterwards. The content thus keeps its own rules for fitting along the scrolling axis.
    const Sizing sizing = inside.GetSizing();
    // The content is tied to both edges across the scrolling direction, so a column follows the
    // width of its view and a row follows the height. The size of 0 below adds nothing to that
    // span.
    inside.SetAnchors(vertical ? anchor::kTopLeft : anchor::kBottomLeft,
                      vertical ? anchor::kTopRight : anchor::kTopLeft);
    vertical ? inside.SetWidth(0) : inside.SetHeight(0);
    inside.EditSizing() = sizing;
    const Ref<Layout> layout = inside.Get<Layout>();
    // Content that has no Layout, or that brings a padding of its own, is left as it is. The
    // default applies just where the padding is zero.
    if (!layout || layout->Rules().padding.Size() != Vec2(0)) return;
    layout->EditRules().padding =
        vertical ? Insets{4, 4, kScrollMargin, kScrollMargin} : Insets{4, 4, 4, kScrollMargin + 2};
  });
}

Element Recycling(bool vertical, Vec2 cellSize, SceneObject::Builder buildCell, int lanes) {
  return Scrolling("List").With([=](SceneObject& object) {
    // The content starts blank because the cells come from buildCell and not from child elements.
    auto& list = AddView<RecyclingList>(object, vertical, Blank("Content"));
    list.cellSize = cellSize;
    list.buildCell = buildCell;
    list.lanes = lanes;
    list.gap = theme::kGap;
    // A column gets 12 at its sides and 6 at its ends; a row gets 4 at its ends and 12 above and
    // below.
    list.paddingX = vertical ? kScrollMargin : 4;
    list.paddingY = vertical ? 6 : kScrollMargin;
  });
}

}  // namespace

// A second Shaped on the same object reuses its image but replaces the colour and the whole style.
// Fields that the later style leaves out fall back to their defaults and are not merged with the
// earlier ones.
Element::Step Shaped(Color color, const ShapeStyle& style) {
  return [=](SceneObject& object) {
    auto& image = object.GetOrAdd<Image>();
    image.SetColor(color);
    image.EditStyle() = style;
  };
}

// The common start of containers and texts: it fits its content both ways until a later step sizes
// it otherwise.
Element Blank(const char* name) {
  return Element(name, [](SceneObject& object) {
    Sizing& sizing = SizingOf(object);
    sizing.fitWidth = sizing.fitHeight = true;
  });
}

Element Lettering(Words words, float size, Color color) {
  return Blank("Label").With([=](SceneObject& object) {
    auto& text = object.Add<Text>();
    text.SetColor(color);
    // This replaces the whole style, so changes to single fields, such as an outline, must come in
    // later steps.
    text.EditStyle() = {.size = size, .minSize = theme::kSmallestText};
    words.isTerm ? text.SetTerm(words.text) : text.SetText(words.text);
  });
}

// Fits the texts of a finished element to a coloured ground. It searches the built object, so the
// texts must be there when the step runs; hidden ones are included, since they may be shown later.
Element OnColor(const Element& element, Color ground) {
  return element.With([ground](SceneObject& object) {
    for (const Ref<Text>& text : object.GetAllInChildren<Text>(Inactive::Include)) {
      // Just the two standard inks turn white. Text in another colour keeps it, but still gets the
      // outline below.
      if (text->GetColor() == theme::kInk || text->GetColor() == theme::kSoftInk) {
        text->SetColor(kWhite);
      }
      TextStyle& style = text->EditStyle();
      // The outline grows with the letters: size 26 gets 1.56.
      style.outline = style.size * 0.06f;
      // Green and blue are lowered a little before the darkening, so the edge is a warmer shade of
      // the ground.
      style.outlineColor = style.shadowColor = (ground * Color{1, 0.94f, 0.9f, 1}).Darker(0.36f);
    }
  });
}

Element Row(Elements children) {
  return Container("Row", {.flow = Flow::Row, .gap = theme::kGap}, children);
}

Element Column(Elements children) {
  return Container("Column", {.flow = Flow::Column, .gap = theme::kGap}, children);
}

// Its Layout puts the children in one shared place, where Row and Column set them side by side or
// one below another.
Element Stack(Elements children) { return Container("Stack", {.flow = Flow::Stack}, children); }

Element Grid(int columns, Elements children) {
  return Container(
      "Grid", {.flow = Flow::Grid, .gap = theme::kGap, .align = anchor::kTop, .columns = columns},
      children);
}

// It has no Layout, so children must place themselves with At or Stretch.
Element Layer(Elements children) { return Holding(Blank("Layer").Stretch(), children); }

Element Card(Elements children) {
  return Raised(Column(std::move(children)).Name("Card").Padding(14).Gap(8));
}

Element Well(Elements children) {
  return Column(std::move(children))
      .Name("Well")
      .Padding(16, 14)
      .Gap(8)
      .With(Shaped(theme::kWell, {.radius = 18}));
}

// The minimum height keeps rows with little content from becoming thinner than 76.
Element ListRow(Elements children) {
  return Raised(Row(std::move(children)).Padding(16, 10).Align(anchor::kLeft).MinSize(0, 76));
}

// It takes up the free length in a row or column and so pushes its neighbours apart.
Element Spacer() { return Blank("Spacer").Grow(); }

Element Space(float length) { return Blank("Space").Size(length); }

Element Divider() {
  return Blank("Divider").Height(3).FillWidth().With(Shaped(theme::kRule, {.radius = kRound}));
}

Element Title(Words words) { return Lettering(std::move(words), 34, theme::kInk).Name("Title"); }
Element Heading(Words words) { return Lettering(std::move(words), 28, theme::kInk); }
Element Label(Words words) { return Lettering(std::move(words), 24, theme::kInk); }
Element Caption(Words words) { return Lettering(std::move(words), 20, theme::kSoftInk); }

Element Picture(Art art, float size) {
  return Element("Picture",
                 [art](SceneObject& object) { object.Add<Image>().SetSprite(art.sprite); })
      .Size(size);
}

// The inset is 13% on each side, so a portrait of 100 holds art 74 across. The mark goes to the
// art, since the plate has an image too.
Element Portrait(Art art, float size, Color plate) {
  return Blank("Portrait")
      .Size(size)
      .With(Shaped(plate, {.radius = kRound, .sheen = 0.35f}))
      .Add(Picture(art).Stretch(size * 0.13f).With(MarkMain));
}

// For a size of 100 the room and the rays measure 130 and the glow 140, so the clip also takes the
// glow's outermost edge.
Element Prize(Art art, float size) {
  // The turning rays stay within the prize's own room, where they reached over a dialog's title;
  // the clip only trims the corners of their turning square, which are clear.
  return Blank("Prize")
      .Size(size * 1.3f)
      .Clipped()
      .Add(Picture(Icon::Rays, size * 1.3f).Tint(theme::kGold).Spinning(14))
      .Add(Picture(Icon::Glow, size * 1.4f))
      .Add(Picture(art, size).With(MarkMain));
}

Element Swatch(Color color, float width, float height, float radius) {
  return Element("Swatch", Shaped(color, {.radius = radius})).Size(width, height);
}

Element Confetti() {
  return Element("Confetti",
                 [](SceneObject& object) {
                   auto& confetti = object.Add<UiParticles>();
                   confetti.colors = {theme::kGold, theme::kRed,    theme::kGreen,
                                      theme::kBlue, theme::kPurple, theme::kAmber};
                   // The pieces come in one burst. The pairs below are ranges from which they
                   // vary.
                   confetti.burst = 110;
                   confetti.size = {14, 24};
                   confetti.speed = {300, 1300};
                   confetti.direction = {-75, 75};
                   confetti.lifetime = {1.8f, 3};
                   confetti.drag = 1.8f;
                   confetti.gravity = 520;
                 })
      .Size(300, 40)
      .At(anchor::kCenter);
}

void AddConfettiBehindCard(SceneObject& root) {
  // AddTo puts the confetti last, in front of the card. Moving it to the place after "Backdrop"
  // leaves it over the backdrop and under what follows: with the backdrop at 0 it takes 1. The
  // root must have a child "Backdrop", because the result of Find is used unchecked.
  Confetti().AddTo(root).SetSiblingIndex(root.Find("Backdrop")->SiblingIndex() + 1);
}

// It touches what it points at, caption and all.
Element TutorialHand() {
  constexpr float kSize = 92;
  // A share of the picture, measured from its corner. As the pivot it makes the tip, 18.4 from the
  // left edge, land on the target's centre, where otherwise the middle of the hand would.
  constexpr Vec2 kFingertip{0.2f, 0.9f};
  return Blank("Hand")
      .LiesOver()
      .Size(kSize)
      .Pivot(kFingertip)
      .Add(Picture(Icon::Hand, kSize).Bobbing(10, -14))
      .At(anchor::kCenter);
}

// The picture is scaled from the letters: a font size of 24 gives 34.8. FillWidth(false) undoes
// the container's default, so the pair stays as wide as its content.
Element Amount(Art art, Words amount, float fontSize) {
  return Row(Picture(art, fontSize * 1.45f).Tint(InkFor(art)),
             Lettering(std::move(amount), fontSize, theme::kInk).OneLine())
      .Name("Amount")
      .Gap(6)
      .FillWidth(false);
}

Element Price(Currency currency, Words amount, float fontSize) {
  return Amount(currency, std::move(amount), fontSize).Name("Price");
}

// The growing caption pushes the value to the far end. The mark goes to the value, as that is the
// part that changes.
Element Fact(Words name, Element value) {
  const Element caption = Lettering(std::move(name), 22, theme::kSoftInk).Align(anchor::kLeft);
  return Row(caption.Grow(), value.With(MarkMain)).Name("Fact");
}

Element Bar(Color color, float height) {
  // Thin bars get a narrower rim, so that enough of the fill is left: a height of 20 keeps 14, one
  // of 16 keeps 12.
  const float inset = height >= 20 ? 3 : 2;
  const Element fill = Element("Fill", Shaped(color, {.radius = kRound, .sheen = 0.35f}));
  // The caption is 62% of the height but never below the smallest text: a height of 40 gives 24.8.
  const Element caption = Lettering({}, std::max(theme::kSmallestText, height * 0.62f), kWhite);
  return Blank("Bar")
      .Height(height)
      .MinSize(120, 0)
      .FillWidth()
      .With(Shaped(Color::Hex(0xC9B088), {.radius = kRound, .bottom = Color::Hex(0xDCC69E)}))
      .With([fill, inset](SceneObject& object) {
        // A slider without a handle that no finger reaches.
        auto& slider = object.Add<Slider>();
        // The fill is built inside this step, not with Add, because the slider needs the reference
        // to its image at once.
        slider.fill = fill.Stretch(inset).With(MarkMain).AddTo(object).Get<Image>();
        slider.SetEnabled(false);
        // Values are fractions, so callers divide by their own maximum first.
        slider.SetRange(0, 1);
      })
      .Add(caption.OneLine().Outlined(color.Darker(0.55f)).At(anchor::kCenter));
}

// Two hollow shapes of the same thickness lie over each other: a faint full ring, and a coloured
// one whose visible arc shows the progress.
Element ProgressRing(Color color, float size, float thickness) {
  const auto ring = [thickness](Color tone) {
    return Shaped(tone, {.radius = kRound, .border = thickness, .hollow = true});
  };
  // The shape's step adds the Image, so this step has to come after it.
  const Element fill = Element("Fill", ring(color)).With([](SceneObject& object) {
    object.Get<Image>()->fillFrom = FillFrom::Clockwise;
  });
  return Element("Ring", ring(kBlack.WithAlpha(0.22f)))
      .Size(size)
      .Add(fill.Stretch().With(MarkMain));
}

Element Spinner(float size) {
  return Picture(Icon::Ring, size).Name("Spinner").Tint(theme::kTeal).Spinning(0.9f);
}

// The minimum of 32 each way, with fully round corners, makes a short text such as one digit sit
// in a circle; longer ones widen it to a pill.
Element Badge(Words words, Color color) {
  return Row(OnColor(Lettering(std::move(words), 19, kWhite).OneLine(), color))
      .Name("Badge")
      .Padding(11, 2, 11, 3)
      .MinSize(32, 32)
      .FillWidth(false)
      .With(Shaped(
          color,
          {.radius = kRound, .sheen = 0.18f, .border = 2, .shadow = 3, .shadowOffset = {0, -2}}));
}

// The dot's centre lies 6 inside the parent's top right corner, so with a size of 28 it reaches 8
// beyond both edges.
Element NoticeDot() {
  return Element("Notice", Shaped(theme::kRed, {.radius = kRound, .sheen = 0.2f, .border = 2.5f}))
      .Size(28)
      .Add(Picture(Icon::Alert, 18))
      .Pivot(anchor::kCenter)
      .At(anchor::kTopRight, -6, -6);
}

// It stretches over its parent and takes the touches meant for what is beneath, so add it after
// the parent's other content.
Element LockedVeil(Words reason) {
  return Column(Picture(Icon::Lock, 40), Lettering(std::move(reason), 22, kWhite).Outlined())
      .Name("Locked")
      .Gap(0)
      .Padding(10, 2)
      .Ground(Color::Hex(0x3A2E26, 0.66f), 18)
      .Stretch()
      .BlocksTouches();
}

Element ScrollColumn(Element content) { return Scroll(true, content); }
Element ScrollRow(Element content) { return Scroll(false, content); }

Element RecyclingColumn(Vec2 cellSize, SceneObject::Builder buildCell, int lanes) {
  return Recycling(true, cellSize, std::move(buildCell), lanes);
}

Element RecyclingRow(Vec2 cellSize, SceneObject::Builder buildCell, int lanes) {
  return Recycling(false, cellSize, std::move(buildCell), lanes);
}

}  // namespace dunholt::kit
