/*
 * Builds the sandbox's screen: a hud with a joystick and buttons, and a hidden dialog that holds
 * the widgets. BuildSandboxScreen puts a SandboxScreen on the canvas, and the element functions
 * bind their widgets to its fields. Created subscribes to those widgets, and the handlers write
 * what happened into the status toast. The long list asks the same component for its rows.
 */
#include "content/kit/kit.h"
#include "engine/input/key_finger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "sandbox/sandbox.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr int kListRows = 12;
// The 12 rows above are each built as a button, while these 1000 exist only as a count and a text
// for each index.
constexpr int kRecycledRows = 1000;

// Says in `status` what each widget reports.
class SandboxScreen : public Component, public ListSource {
 public:
  // These are filled while the elements are built. Created uses its widgets unchecked, so one that
  // is no longer bound would break it.
  Ref<Text> status;
  Ref<SceneObject> dialog;
  Ref<PointerEvents> hand;
  Ref<Toggle> toggle;
  Ref<Slider> slider;
  Ref<Image> bar;
  Ref<TextInput> field;
  Ref<RecyclingList> list;

  void Say(const std::string& text) { status->SetText(text); }

  int GetItemCount() override { return kRecycledRows; }
  // A cell may have shown another index before, so its text is set anew each time.
  void SetCell(SceneObject& cell, int index) override {
    cell.GetInChildren<Text>()->SetText(fmt::format("Cell {}", index));
  }

 private:
  void Created() override {
    list->SetDataSource(*this);
    hand->pressed.Subscribe(*this, [this] { Say("Hand held"); });
    hand->released.Subscribe(*this, [this] { Say("Hand released"); });
    toggle->onValueChanged.Subscribe(*this,
                                     [this](bool on) { Say(on ? "Switch on" : "Switch off"); });
    slider->onValueChanged.Subscribe(*this, [this](float value) {
      bar->SetFill(value);
      Say(fmt::format("Slider at {:.2f}", value));
    });
    field->onEndEdit.Subscribe(*this, [this](const std::string& text) { Say("Hello, " + text); });
  }
};

Element Controls(SandboxScreen& screen) {
  return Column(Label("Plain, <color=#2E8B3E>coloured</color>, Tiếng Việt, 日本語, ไทย 🍎"),
                Row(Switch("Switch").Bind(screen.toggle), CheckBox("Check", "Check"),
                    Price(Currency::Cash, "12.50"), Badge("New")),
                ChoiceGroup(Row(Choice("Low", "Low"), Choice("High", "High"))),
                SliderBar("Slider").Bind(screen.slider), Bar().Bind(screen.bar),
                InputField("Name", "Your name", 20).Bind(screen.field),
                Row(ProgressRing(), Spinner(), Picture(Emoji("🥕"), 64)))
      .Width(480);
}

Element Rows(SandboxScreen& screen) {
  Elements rows;
  for (int row = 0; row < kListRows; ++row) {
    const std::string name = fmt::format("Row{}", row);
    // `name` is captured by copy because it ends with this pass of the loop, and `screen` by
    // reference because it lives on the canvas.
    rows.push_back(
        MainButton(name, fmt::format("Row {}", row)).FillWidth().OnClick(screen, [&screen, name] {
          screen.Say(name + " tapped");
        }));
  }
  return ScrollColumn(Column(rows));
}

Element Cells(SandboxScreen& screen) {
  return RecyclingColumn({0, 64}, [](SceneObject& cell) { ListRow(Label()).BuildOn(cell); })
      .Bind(screen.list);
}

Element EveryWidget(SandboxScreen& screen) {
  const Element body =
      Column(Row(Controls(screen), Rows(screen).FillHeight(), Cells(screen).FillHeight()).Grow(),
             Row(QuietButton("Quiet", "Quiet"), AdButton("Ad", "Free"), TicketButton("Ticket", "1"),
                 DangerButton("Locked", "Locked").With([](SceneObject& button) {
                   button.Get<Button>()->SetInteractable(false);
                 })));
  const FrameOptions frame{
      .onClose = [&screen] { screen.dialog->Off(); }, .width = 1100, .height = 640};
  // In drawing order: the backdrop dims the hud, the card lies on it and the confetti goes over
  // both.
  return Layer(Backdrop(),
               DialogCard("Every widget", body.Grow(), frame).At(anchor::kCenter, 0, -24),
               Confetti())
      .Name("Dialog")
      .Bind(screen.dialog)
      .Hidden();
}

// Press and release are reported separately, so PointerEvents takes the place of a click handler.
Element HandButton(SandboxScreen& screen) {
  return IconButton("Hand", Icon::Hand, theme::kAmber, 120).With([&screen](SceneObject& button) {
    screen.hand = button.Add<PointerEvents>();
    button.Add<KeyFinger>(KeyFinger::Role::Button);
  });
}

}  // namespace

void BuildSandboxScreen(SceneObject& canvas, SandboxVisitor& visitor) {
  canvas.Add<ScreenCanvas>();
  auto& screen = canvas.Add<SandboxScreen>();
  // Later children lie over earlier ones: the dialog covers the controls, and the toast comes last
  // so that the status can be read above the dialog.
  Layer(ThumbStick("Stick").Bind(visitor.stick).At(anchor::kBottomLeft, 50, 50),
        HandButton(screen).At(anchor::kBottomRight, -70, 70),
        HudButton("Open", Emoji("🧰"), "Widgets")
            .OnClick(screen, [&screen] { screen.dialog->On(); })
            .At(anchor::kTopRight, -30, -30),
        EveryWidget(screen), Toast("Ready").Bind(screen.status).At(anchor::kTop, 0, -4))
      .Name("Hud")
      .AddTo(canvas);
}

}  // namespace dunholt
