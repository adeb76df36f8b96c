/*
 * Checks how presses, drags, keys and the wheel reach controls and scrolling views. Input is fed
 * through the fixture's helpers or InputFeed and taken in by a step of the world, after which the
 * test reads a control's state. Listeners write events into the shared journal, so one string
 * shows both which events came and in what order. Taking the journal empties it, which separates
 * the phases of a test.
 */
#include "engine/ui/controls.h"
#include "engine/ui/inspect.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_test.h"

namespace dunholt {
namespace {

class TouchTest : public UiTest {
 protected:
  // The journal keeps the order of events, so a missing click or a doubled release shows up as a
  // different string.
  PointerEvents& AddWatched(Component& parent, Vec2 size) {
    auto& events = Add<PointerEvents>(parent, size);
    events.pressed.Subscribe(*this, [this] { journal += "press "; });
    events.released.Subscribe(*this, [this] { journal += "release "; });
    events.clicked.Subscribe(*this, [this] { journal += "click "; });
    events.exited.Subscribe(*this, [this] { journal += "exit "; });
    return events;
  }

  // Anchor and pivot at the top left make the content start at the view's top edge, so a change of
  // its height moves the lower edge.
  template <class View>
  View& AddView(Vec2 contentSize) {
    auto& view = Add<View>(canvas, {200, 200});
    view.content = AddWidget(view, contentSize);
    view.content->SetAnchor(anchor::kTopLeft);
    view.content->SetPivot(anchor::kTopLeft);
    return view;
  }
};

TEST_F(TouchTest, AReleaseGoesWhereThePressWentAndIsNoTapOnTheWorld) {
  Widget& target = AddWatched(canvas, {100, 100}).GetWidget();
  Tap(kMiddle);
  EXPECT_EQ(TakeJournal(), "press release click exit ");
  // The widget took this tap, so the world must not see it. The next one lands on empty canvas and
  // does count for the world.
  EXPECT_FALSE(Input::WorldPointerUp());
  Tap({10, 10});
  EXPECT_TRUE(Input::WorldPointerUp());

  Press(kMiddle);
  // The cover comes between press and release. The target still gets its release, since it had the
  // press, but no click.
  AddWidget(canvas, {2000, 2000}).blocksTouches = true;
  Release();
  EXPECT_EQ(TakeJournal(), "press release exit ");
  EXPECT_FALSE(Ui::TapPoint(target));
}

TEST_F(TouchTest, ButtonsMindTheirGroupAndMayDestroyThemselves) {
  auto& group = Add<CanvasGroup>(canvas, {300, 300});
  // The Ref turns false once the button is destroyed, which the checks below rely on.
  const Ref<Button> button = Add<Button>(group, {100, 100});
  button->onClick.Subscribe(*this, [button] { button->Object().Destroy(); });
  group.interactable = false;
  Tap(kMiddle);
  ASSERT_TRUE(button);
  group.interactable = true;
  group.blocksTouches = false;
  EXPECT_FALSE(Ui::HitAt(kMiddle));
  group.blocksTouches = true;
  // A second finger is still down on the button when the first one's tap destroys it, so its later
  // release finds its target gone.
  Press(kMiddle, 1);
  Tap(kMiddle);
  EXPECT_FALSE(button);
  Release(1);
}

TEST_F(TouchTest, TogglesAndSlidersAlsoFireForCode) {
  auto& group = Add<ToggleGroup>(canvas, {400, 100});
  auto& left = Add<Toggle>(group, {100, 100}, {-100, 0});
  auto& right = Add<Toggle>(group, {100, 100}, {100, 0});
  left.onValueChanged.Subscribe(*this, [this](bool on) { journal += on ? "on " : "off "; });
  left.SetIsOn(true);
  Tap(kMiddle - Vec2(100, 0));
  Tap(kMiddle + Vec2(100, 0));
  // Tapping the toggle that is already on changes nothing and fires nothing. Tapping the right one
  // turns the left one off.
  EXPECT_EQ(TakeJournal(), "on off ");
  EXPECT_EQ(group.ActiveToggle(), Ref(right));

  auto& slider = Add<Slider>(canvas, {200, 50}, {0, 200});
  slider.wholeNumbers = true;
  slider.onValueChanged.Subscribe(*this,
                                  [this](float value) { journal += fmt::format("{:g} ", value); });
  slider.SetRange(6, 16);
  slider.SetValue(99);
  Press(slider.ScreenPointAt(0.32f));
  Move({0, 0});
  // The range lifts the value to 6 and 99 is held to 16. The press gives 6 + 0.32 * 10 = 9.2,
  // rounded to 9, and the far corner gives 6.
  EXPECT_EQ(TakeJournal(), "6 16 9 6 ");
}

TEST_F(TouchTest, TheJoystickKeepsItsFingerAndLetsGoWhenHidden) {
  auto& stick = Add<Joystick>(canvas, {200, 200});
  stick.background = stick.GetWidget();
  stick.held.Subscribe(*this, [this](bool held) { journal += held ? "held " : "free "; });
  Press(kMiddle + Vec2(50, 0));
  // The stick reaches 100 pixels from its middle, so 50 is half.
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  Press(kMiddle, 1);
  Release(1);
  Move(kMiddle + Vec2(0, 300));
  // The second finger changed nothing, and the first still steers from outside the stick, with its
  // length held to 1.
  EXPECT_EQ(stick.Direction(), Vec2(0, 1));
  stick.Off();
  Release();
  EXPECT_EQ(stick.Direction(), Vec2(0));
  // Hiding lets go once, and the release after it adds no second "free".
  EXPECT_EQ(journal, "held free ");
}

TEST_F(TouchTest, AFieldTakesKeysUntilAPressElsewhere) {
  auto& field = Add<TextInput>(canvas, {200, 60});
  field.characterLimit = 3;
  field.onEndEdit.Subscribe(*this, [this](const std::string& text) { journal += text; });
  Tap(kMiddle);
  // The limit counts characters, not bytes: the first three stay, and Backspace then removes the
  // third whole.
  InputFeed::Type("né你好");
  Step();
  InputFeed::PressKey(Key::Backspace);
  Step();
  InputFeed::ReleaseKey(Key::Backspace);
  Tap({5, 5});
  InputFeed::Type("x");
  Step();
  // The press elsewhere ended the edit before the x was typed, so it reaches neither the listener
  // nor the field.
  EXPECT_EQ(journal, "né");
  EXPECT_EQ(field.GetText(), "né");

  field.SetText("");
  field.accepts = TextInput::Accepts::Integer;
  Tap(kMiddle);
  InputFeed::Type("1a.-2");
  Step();
  // The letter, the point and a minus after the first digit are dropped one by one while the
  // digits stay.
  EXPECT_EQ(field.GetText(), "12");
  field.Off();
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(TouchTest, ADragTakesThePressFromAButtonAndTheListCoastsAndSpringsBack) {
  auto& view = AddView<ScrollView>({200, 2000});
  Widget& rows = AddWatched(*view.content, {200, 2000}).GetWidget();
  // The view covers y from 260 to 460. The rows reach down past 210, but may not be touched there.
  EXPECT_FALSE(Ui::HitAt(kMiddle - Vec2(0, 150))) << "clipped";
  Press(kMiddle);
  for (int i = 1; i <= 5; ++i) Move(kMiddle + Vec2(0, 15 * i));
  Release();
  EXPECT_EQ(TakeJournal(), "press release exit ");
  const float released = rows.WorldRect().max.y;
  Run(3);
  // The drag moved 15 pixels a frame, and the list keeps going by itself after the release.
  EXPECT_GT(rows.WorldRect().max.y, released + 200);
  EXPECT_FALSE(view.IsMoving());

  view.SetVerticalNormalizedPosition(1);
  Press(kMiddle);
  Move(kMiddle - Vec2(0, 90));
  // Position 1 is the top, with the edge at 460. The list may be pulled past its end and returns
  // once let go.
  EXPECT_LT(rows.WorldRect().max.y, 450);
  Release();
  Run(2);
  EXPECT_FLOAT_EQ(rows.WorldRect().max.y, 460);

  view.SetVerticalNormalizedPosition(0);
  view.content->SetHeight(300);
  Step();
  // At the end of 2000 units the top edge is at 2260, so a height of 300 would leave the lower
  // edge at 1960. The step brings it back to the view's.
  EXPECT_FLOAT_EQ(view.content->WorldRect().min.y, 260);
}

struct Numbers : Component, ListSource {
  int GetItemCount() override { return count; }
  // The name tells which item a cell shows, even after the cell is used again.
  void SetCell(SceneObject& cell, int index) override { cell.name = std::to_string(index); }

  int count = 1000;
};

TEST_F(TouchTest, ALongListBuildsOnlyWhatIsInView) {
  auto& list = AddView<RecyclingList>({0, 0});
  auto& numbers = list.Object().Add<Numbers>();
  list.SetDataSource(numbers);
  list.buildCell = [](SceneObject&) {};
  list.lanes = 2;
  const auto shown = [&] {
    std::string names;
    for (const auto& cell : list.content->Object().Children()) {
      if (cell->IsActive()) names += cell->name + " ";
    }
    return names;
  };
  Step();
  EXPECT_EQ(shown(), "0 1 2 3 ");
  list.ScrollToItem(999);
  EXPECT_EQ(shown(), "996 997 998 999 ");
  InputFeed::Move(InputFeed::kMouse, kMiddle);
  InputFeed::TurnWheel(1);
  Step();
  // The wheel moved the rows by 90 pixels, so the top and bottom rows are partly in view and three
  // rows of two are needed.
  EXPECT_EQ(shown(), "994 995 996 997 998 999 ");
  EXPECT_TRUE(Covers(*list.CellOf(997)->Get<Widget>(), {640, 270}, {740, 370}));
  // After the jump from 0 to 999 there are still just six cells, because those out of view are
  // used again.
  EXPECT_EQ(list.content->Object().ChildCount(), 6);

  numbers.count = 3;
  list.Refresh();
  Step();
  EXPECT_EQ(shown(), "0 1 2 ");
  list.Off();
  numbers.count = 0;
  list.On();
  // The count changed while the list was off and without a Refresh, so showing it must read the
  // count again.
  Step();
  EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace dunholt
