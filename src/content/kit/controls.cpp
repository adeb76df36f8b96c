// Buttons, tabs, toggles, sliders and input fields.
#include "content/kit/kit.h"
#include "content/kit/parts.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_input.h"
#include "framework/audio/button_sounds.h"
#include "framework/widgets/ui_button.h"

namespace dunholt::kit {
namespace {

constexpr float kRound = ShapeStyle::kRound;
constexpr float kButtonHeight = 64;
constexpr float kButtonWidth = 150;
constexpr float kLip = 6;
// It is less than kLip, so a press does not use up the whole lip.
constexpr float kPressDepth = 4;

// A weighted brightness: the weights add up to 1, so white gives 1. Full yellow gives 0.85 and
// counts as pale, while full green gives 0.55 and does not. The answer decides on the border here
// and on ink or white for letters and icons elsewhere.
bool IsPale(Color color) { return 0.3f * color.r + 0.55f * color.g + 0.15f * color.b > 0.84f; }

Element::Step Chunky(Color color, float radius) {
  return Shaped(color, {.radius = radius,
                        .sheen = 0.24f,
                        // A pale face needs an edge to stand out from a cream card.
                        .border = IsPale(color) ? 2.f : 0,
                        .borderColor = (color * color).Darker(0.06f),
                        .lip = kLip,
                        .shadow = 5,
                        .shadowOffset = {0, -3},
                        .shadowColor = Color::Hex(0x2A180A, 0.25f)});
}

// Makes the element a button, or changes the press depth of the one it already has.
Element Pressable(const Element& element) {
  return element.With([](SceneObject& object) { ButtonOf(object).pressDepth = kPressDepth; });
}

// Icons that took the ink of a pale ground turn white like the letters beside them.
void WhitenIcons(SceneObject& object) {
  for (const Ref<Image>& image : object.GetAllInChildren<Image>(Inactive::Include)) {
    // The test is for the exact ink, so pictures with colours of their own are left alone.
    if (image->GetColor() == theme::kInk) image->SetColor(kWhite);
  }
}

Element Marked(Icon icon, const Face& face) { return Row(Picture(icon, 40), face.element).Gap(8); }

// The two looks of a tab or a choice.
Element TwoLooks(std::string name, const Words& caption, const Art& art) {
  const auto face = [&](Color iconInk) {
    // With a picture and an empty caption, the picture stands alone. Without a picture the caption
    // is built even when it is empty.
    const bool hasCaption = !caption.text.empty() || !art.sprite;
    return Row(art.sprite ? Picture(art, 34).Tint(iconInk) : Element(),
               hasCaption ? Lettering(caption, 22, theme::kInk).OneLine() : Element())
        .Gap(8)
        .Padding(16, 0, 16, 4);
  };
  const ShapeStyle shape{.radius = 16, .sheen = 0.22f, .lip = 4};
  // The unseen copy keeps the size while either look is switched off. The chosen look lies over
  // the other.
  return Stack(face(InkFor(art)).Name("Measure").Fading(0),
               face(InkFor(art)).Name("Off").With(Shaped(theme::kSand, shape)).Stretch(),
               OnColor(face(kWhite), theme::kTeal)
                   .Name("On")
                   .With(Shaped(theme::kTeal, shape))
                   .Stretch()
                   .LiesOver()
                   .Hidden())
      .Name(std::move(name))
      .FillWidth(false)
      .MinSize(72, theme::kSmallestTarget);
}

// `look` has a descendant "On", and may have one named "Off".
Element AsToggle(const Element& look) {
  // The looks are searched for in the built object, so they must be added before this step.
  // Renaming "On" or "Off" in a look breaks the link.
  return look.With([](SceneObject& object) {
    auto& toggle = object.Add<Toggle>();
    toggle.onLook = object.Find("On");
    toggle.offLook = object.Find("Off");
    object.Add<ButtonSound>();
  });
}

// The radius alone makes the box round or square-cornered. The mark is a child of "On", so one
// switch shows both the green ground and the mark.
Element TickRow(std::string name, Words caption, float radius, const Element& mark) {
  const Element box =
      Element("Box",
              Shaped(theme::kPaper,
                     {.radius = radius, .border = 3, .borderColor = theme::kRule.Darker(0.12f)}))
          .Size(40)
          .Add(Element("On", Shaped(theme::kGreen, {.radius = radius, .sheen = 0.25f}))
                   .Stretch()
                   .Add(mark)
                   .Hidden());
  // The whole row is the toggle, so a touch on the caption counts as well as one on the box.
  return AsToggle(Row(box, Label(std::move(caption)).Align(anchor::kLeft))
                      .Name(std::move(name))
                      .Align(anchor::kLeft)
                      .MinSize(theme::kSmallestTarget, theme::kSmallestTarget));
}

Element Knob(float size) {
  return Element("Knob", Shaped(Color::Hex(0xFFF4DE), {.radius = kRound,
                                                       .sheen = 1,
                                                       .shadow = 4,
                                                       .shadowOffset = {0, -2},
                                                       .shadowColor = Color::Hex(0x2A180A, 0.45f)}))
      .Size(size);
}

// Builds a frame with a clipped window inside, which keeps long input from running over the
// border. The placeholder and the typed text share that window and start at the same place, and
// the caret is a child of the typed text and so moves with it.
Element Field(std::string name, Words placeholder, int characterLimit, bool multiline) {
  const Vec2 start = multiline ? anchor::kTopLeft : anchor::kLeft;
  const Element caret = Swatch(theme::kTeal, 3, 28, 1.5f).Name("Caret").Hidden();
  const Element window =
      Layer(Lettering(std::move(placeholder), 24, theme::kSoftInk.WithAlpha(0.7f))
                .Name("Placeholder")
                .Align(start)
                .Stretch(),
            Label().Name("Typed").Align(start).At(start).Add(caret).With(MarkMain))
          .Name("Window")
          .Stretch(18, 10, 18, 10)
          .Clipped()
          .With(MarkMain);
  return Blank("Input")
      .Name(std::move(name))
      .FillWidth()
      .MinSize(200, multiline ? 150 : 60)
      .With(Shaped(kWhite, {.radius = 16, .border = 3, .borderColor = theme::kRule}))
      .Add(window)
      .With([=](SceneObject& object) {
        // The parts are found by name, so this step must follow the Add of the window. The results
        // of Find are used directly, so the caret and the typed text have to be there.
        auto& input = object.Add<TextInput>();
        input.characterLimit = characterLimit;
        input.multiline = multiline;
        input.pressedColor = kWhite;
        input.placeholder = object.Find("Placeholder");
        input.caret = object.Find("Caret")->Get<Widget>();
        input.label = object.Find("Typed")->Get<Text>();
        TextStyle& style = input.label->EditStyle();
        style.minSize = 0;
        // What the player types is shown letter for letter, even if it looks like a tag.
        style.readTags = false;
        style.wrap = multiline;
        // A single line keeps the width of its text and may grow past the window. Several lines
        // are tied to both sides of the window instead, so that they wrap at its width.
        if (!multiline) return;
        input.label->GetWidget().SetAnchors(anchor::kTopLeft, anchor::kTopRight);
        input.label->GetWidget().SetWidth(0);
      });
}

}  // namespace

// Calling it again returns the same button, so steps can each ask for it without adding a second
// one. The sound comes only with a new button; one that was added elsewhere is returned unchanged.
Button& ButtonOf(SceneObject& object) {
  if (const Ref<Button> button = object.Get<Button>()) return *button;
  auto& button = object.Add<UIButton>();
  object.Add<ButtonSound>();
  return button;
}

// Lets callers pass plain words where a button takes a face.
Face::Face(Words caption) : element(Lettering(std::move(caption), 26, theme::kInk)) {}

Element ColorButton(std::string name, Face face, Color color) {
  Element content = face.element.OneLine();
  // Ink letters would be hard to read on a strong colour, so there the letters and the
  // ink-coloured icons turn white. On a pale colour the face stays as it came.
  if (!IsPale(color)) content = OnColor(content, color).With(WhitenIcons);
  // The bottom padding is larger by the lip, 10 against 4, so the content is centred on the
  // visible face and not on the whole shape.
  return Pressable(Row(content)
                       .Name(std::move(name))
                       .FillWidth(false)
                       .MinSize(kButtonWidth, kButtonHeight)
                       .Padding(18, 4, 18, 4 + kLip)
                       .With(Chunky(color, 18)));
}

Element MainButton(std::string name, Face face) {
  return ColorButton(std::move(name), std::move(face), theme::kGreen);
}

Element QuietButton(std::string name, Face face) {
  return ColorButton(std::move(name), std::move(face), theme::kSand);
}

Element AdButton(std::string name, Face face) {
  return ColorButton(std::move(name), Marked(Icon::Ad, face), theme::kAmber);
}

Element TicketButton(std::string name, Face face) {
  return ColorButton(std::move(name), Marked(Icon::Ticket, face), theme::kAmber);
}

Element DangerButton(std::string name, Face face) {
  return ColorButton(std::move(name), std::move(face), theme::kRed);
}

// The margins and the corners scale with the size: at 100 the icon is inset by 17, and by 23 at
// the bottom, where the lip takes 6 more.
Element IconButton(std::string name, Art art, Color color, float size) {
  const float margin = size * 0.17f;
  // The tint replaces the icon's own ink, so on a strong colour the icon is plain white.
  const Element icon = Picture(art).Tint(IsPale(color) ? InkFor(art) : kWhite);
  return Pressable(Element("Button", Chunky(color, size * 0.3f))
                       .Name(std::move(name))
                       .Size(size)
                       .Add(icon.Stretch(margin, margin, margin, margin + kLip).With(MarkMain)));
}

// Escape put no dialog away on a desktop: now it presses this, as a finger would, while nothing
// lies over it.
Element CloseButton(std::string name) {
  return IconButton(std::move(name), Icon::Close, theme::kRed, theme::kSmallestTarget)
      .With([](SceneObject& button) { button.Add<KeyShortcut>("", Key::Escape); });
}

// The caption hangs from the button's lower edge, raised by 15 so that it overlaps the face. It
// may be 1.6 times as wide as the button, so neighbours need room between them.
Element HudButton(std::string name, Art art, Words caption, float size) {
  const float margin = size * 0.12f;
  const Element label = Lettering(std::move(caption), theme::kSmallestText, kWhite).Outlined();
  return Pressable(
      Element("Button", Chunky(theme::kCream, size * 0.28f))
          .Name(std::move(name))
          .Size(size)
          .Add(Picture(art)
                   .Tint(InkFor(art))
                   .Stretch(margin, margin, margin, margin + kLip)
                   .With(MarkMain))
          .Add(label.MaxWidth(size * 1.6f).Pivot(anchor::kTop).At(anchor::kBottom, 0, 15)));
}

// Unlike Choice, it adds no Toggle: the caller switches the two looks itself. Either pointer may
// be null; one that is given is written when the tab is built, so its target must still exist
// then.
Element Tab(std::string name, Words caption, Art art, Ref<SceneObject>* onLook,
            Ref<SceneObject>* offLook) {
  return TwoLooks(std::move(name), caption, art).Tappable().With([=](SceneObject& object) {
    if (onLook) *onLook = object.Find("On");
    if (offLook) *offLook = object.Find("Off");
  });
}

// The empty art leaves the caption alone in both looks.
Element Choice(std::string name, Words caption) {
  return AsToggle(TwoLooks(std::move(name), caption, {}));
}

Element OptionBox(std::string name, Words caption) {
  return TickRow(std::move(name), std::move(caption), kRound, Swatch(kWhite, 16, 16, kRound));
}

Element CheckBox(std::string name, Words caption) {
  return TickRow(std::move(name), std::move(caption), 11, Picture(Icon::Tick, 28));
}

Element Switch(std::string name) {
  // The track is 46 high and the knob 36, which leaves 5 above and below. The same 5 is used at
  // the end, inwards from the left or the right, so the gap is even all round.
  const auto track = [](const char* look, Color color, Vec2 end) {
    return Element(look,
                   Shaped(color.Darker(0.1f), {.radius = kRound, .bottom = color.Lighter(0.12f)}))
        .Size(88, 46)
        .Add(Knob(36).At(end, end == anchor::kLeft ? 5 : -5));
  };
  // Both tracks have the same size and place, so switching the looks seems to move the knob.
  return AsToggle(Blank("Switch")
                      .Add(track("Off", theme::kRule.Darker(0.08f), anchor::kLeft))
                      .Add(track("On", theme::kGreen, anchor::kRight).Hidden())
                      .Name(std::move(name))
                      .Size(92, theme::kSmallestTarget));
}

Element ChoiceGroup(Element container) {
  return container.With([](SceneObject& object) { object.Add<ToggleGroup>(); });
}

Element SliderBar(std::string name, float min, float max) {
  constexpr float kKnob = 42;
  constexpr float kAboveTrack = 19;
  // The track stops half a knob, 21, short of both ends. The knob's centre can then reach either
  // end of the track without the knob leaving the slider.
  const Element track =
      Element("Track", Shaped(Color::Hex(0xD3BC94), {.radius = kRound, .bottom = theme::kRule}))
          .Stretch(kKnob / 2, kAboveTrack, kKnob / 2, kAboveTrack)
          .Add(Element("Fill", Shaped(theme::kTeal, {.radius = kRound, .sheen = 0.3f})).Stretch())
          .Add(Knob(kKnob).Add(Swatch(theme::kTeal, 16, 16, kRound)));
  return Blank("Slider")
      .Name(std::move(name))
      .Height(theme::kSmallestTarget)
      .MinSize(220, 0)
      .FillWidth()
      .Add(track)
      .With([=](SceneObject& object) {
        // Track, fill and knob are built first, since the slider looks them up by name here.
        auto& slider = object.Add<Slider>();
        slider.pressedColor = kWhite;
        slider.fill = object.Find("Fill")->Get<Image>();
        slider.handle = object.Find("Knob")->Get<Widget>();
        slider.SetRange(min, max);
      });
}

Element InputField(std::string name, Words placeholder, int characterLimit) {
  return Field(std::move(name), std::move(placeholder), characterLimit, false);
}

Element InputArea(std::string name, Words placeholder, int characterLimit) {
  return Field(std::move(name), std::move(placeholder), characterLimit, true);
}

}  // namespace dunholt::kit
