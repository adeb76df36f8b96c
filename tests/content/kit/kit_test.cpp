/*
 * Builds real popups from the kit's widgets and checks that they fit the screen, answer to input
 * and are drawn in few calls. The fixture starts an empty game and keeps the node that popups hang
 * from; Open builds one there through a callback, initialises it and lets its opening play out.
 * The tests then act through scripts or key events and look widgets up by the names given while
 * building. Draw calls are read from the statistics of the last picture, so a new one has to be
 * rendered before each reading.
 */
#include "content/kit/kit.h"

#include <cstdlib>

#include "content/framework/screen.h"
#include "engine/input/input.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "framework/popups/popup.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using namespace kit;

// The value is set as it is, on the slider's own scale: 4 for the volume, which runs from 0 to 10,
// but 0.6 for a bar. It is captured by value, since the step runs after this function has
// returned.
Element::Step Filled(float share) {
  return [share](SceneObject& object) { object.Get<Slider>()->SetValue(share); };
}

void SwitchOn(SceneObject& object) { object.Get<Toggle>()->SetIsOn(true); }

Element AllIcons() {
  Elements icons;
  // Counts from 0 to Tail inclusive, so it relies on Tail being the last icon and on numbers
  // without gaps. An icon added after Tail would be missed.
  for (int i = 0; i <= static_cast<int>(Icon::Tail); ++i) {
    const auto icon = static_cast<Icon>(i);
    // Depends on the order of the enum: icons from Close onwards are tinted with ink, those before
    // it with white, which leaves a picture's own colours alone.
    icons.push_back(Picture(icon, 48).Tint(icon >= Icon::Close ? theme::kInk : kWhite));
  }
  return Grid(0, icons).Gap(7);
}

Element Goods(std::string name, std::string_view emoji) {
  // The row's name goes into the button's, as in "BuyApples", so that each button in the list can
  // be found by a name of its own.
  return ListRow(Portrait(Emoji(emoji), 64),
                 Column(Label(name), Caption("12 in a box")).Gap(0).Align(anchor::kLeft).Grow(),
                 MainButton("Buy" + name, Price(Currency::Cash, "12.50")));
}

void BuildSheet(BasePopup& popup) {
  const Element buttons =
      Row(MainButton("Main", "Confirm"), QuietButton("Quiet", "Not now"), AdButton("Ad", "Free"),
          TicketButton("Ticket", "1"), DangerButton("Danger", "Discard"),
          MainButton("Dead", Price(Currency::Mcoin, "250")).With([](SceneObject& object) {
            // The step runs on the built object, which puts the disabled look of a button on the
            // sheet as well.
            object.Get<Button>()->SetInteractable(false);
          }),
          IconButton("More", Icon::Plus).Add(NoticeDot()),
          IconButton("Less", Icon::Minus, theme::kSand));
  // Low starts switched on so that ControlsAnswerToFingers can see the group switch it off when
  // High is tapped.
  const Element choices =
      Column(ChoiceGroup(Row(Choice("Low", "Low").With(SwitchOn), Choice("High", "High"),
                             Tab("Cart", "Cart", Icon::Cart))),
             Row(Switch("Music").With(SwitchOn), Switch("Sound"),
                 CheckBox("Agree", "Yes").With(SwitchOn).FillWidth(false),
                 OptionBox("Option").FillWidth(false)),
             SliderBar("Volume", 0, 10).With(Filled(4)), InputField("Name", "Your shop's name", 24),
             Row(Bar().With(Filled(0.6f)).Grow(), Badge("-20%"), Spinner(40)));
  // One label mixes tags, an emoji and several scripts, Arabic from right to left among them. They
  // count towards the single draw call that the sheet is allowed, whichever fonts the glyphs come
  // from.
  const Element facts =
      Column(Well(Fact("Income", Price(Currency::Cash, "1,204.50").Ink(theme::kGoodInk)), Divider(),
                  Fact("Experience", Amount(Icon::Xp, "+35"))),
             Card(Label("<s>$4.00</s> <color=#FFA500>$3.20</color> 🍞 Tiếng Việt Привет 你好 สวัสดี "
                        "한국어 مرحبا بكم")
                      .FontSize(20)),
             Card(Space(44)).Add(LockedVeil("Level 12")));
  const Element list =
      ScrollColumn(Column(Goods("Apples", "🍎"), Goods("Cheese", "🧀"), Goods("Milk", "🥛"),
                          Goods("Bread", "🍞"), Goods("Eggs", "🥚")));
  // onClose is an empty function, not a null one: in the Escape test, a Dialog given null has no
  // close button.
  Page(popup, "Every widget",
       Column(buttons, Row(choices.Width(380), facts.Width(340), list).Gap(20).Grow(), AllIcons()),
       {.onClose = [] {}, .icon = Icon::Cart, .extra = HudPill(Currency::Cash, "1,250.00")});
}

class KitTest : public GameTest {
 protected:
  void SetUp() override { popups = AddScreen(LaunchEmpty()).Find("Popups"); }

  BasePopup& Open(const std::function<void(BasePopup&)>& build) {
    // The popup component is added first and handed to build, so the callback can attach its parts
    // and capture the popup in click handlers.
    auto& popup =
        *popups->BuildChild("Popup", [&](SceneObject& root) { build(root.Add<BasePopup>()); })
             .Get<BasePopup>();
    // Init follows the build, when the popup has its parts. The 0.3 seconds after it cover the
    // opening; the dialog test expects full scale by then.
    popup.Init();
    StepSeconds(0.3);
    return popup;
  }

  // Set DUNHOLT_PICTURES to a folder to look at the result.
  Bitmap Photograph(const std::string& name) {
    // The picture is rendered on each call, whether or not a folder is set, because callers check
    // its pixels and read the draw calls it caused. Only the writing of the file is optional.
    UseOffscreenContext();
    const Bitmap picture = Renderer::Screenshot();
    if (const char* folder = std::getenv("DUNHOLT_PICTURES")) {
      WritePng(picture, std::filesystem::path(folder) / (name + ".png"));
    }
    return picture;
  }

  Ref<SceneObject> popups;
};

const std::vector<std::string> kNoFaults;

TEST_F(KitTest, EveryWidgetFitsEveryScreenAndIsOneDrawCall) {
  BasePopup& popup = Open(BuildSheet);
  // 1280x720 comes last, as the pixel examined below is chosen for that size.
  for (const auto& [width, height] : {std::pair(1024, 768), {2520, 1080}, {1280, 720}}) {
    Screen::Resize(width, height);
    StepFrames();
    EXPECT_EQ(Ui::FindFaults(popup.Object()), kNoFaults) << width;
    // The same scale as in the dialogs test: 2520x1080 gives min(1.97, 1.5) = 1.5 pixels to a
    // layout unit.
    const float unit = std::min(width / 1280.f, height / 720.f);
    for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
      const Vec2 size = each.widget->WorldRect().Size() / unit;
      EXPECT_TRUE(!each.tappable || std::min(size.x, size.y) > theme::kSmallestTarget - 0.1f)
          << each.path;
    }
  }
  const Bitmap picture = Photograph("kit_sheet");
  EXPECT_GT(picture.At(640, 112).r, 0.9f) << "the cream of the page";
  // Belongs to the picture just taken. It is kept before the next one replaces the statistics.
  const int withSheet = Renderer::LastStats().drawCalls;
  popup.Off();
  // Drawn for its statistics alone. With the popup off, the difference between the two counts is
  // what the whole sheet costs.
  Renderer::Screenshot();
  EXPECT_EQ(withSheet - Renderer::LastStats().drawCalls, 1);
}

TEST_F(KitTest, ControlsAnswerToFingers) {
  SceneObject& sheet = Open(BuildSheet).Object();
  // The slide goes to three quarters of a scale from 0 to 10, hence the 7.5 below.
  Play("tap High\ntap Sound\nslide Volume 0.75\ntap Name\ntype \"Corner <s>shop and much more\"");
  EXPECT_TRUE(sheet.Find("High")->Get<Toggle>()->IsOn());
  EXPECT_FALSE(sheet.Find("Low")->Get<Toggle>()->IsOn());
  EXPECT_TRUE(sheet.Find("Sound")->Get<Toggle>()->IsOn());
  EXPECT_NEAR(sheet.Find("Volume")->Get<Slider>()->Value(), 7.5f, 0.05f);
  // The field takes 24 characters, counting the tag as typed: "Corner " is 7, "<s>" makes 10,
  // "shop " 15, "and " 19 and "much " 24. The rest is cut off, and the space at the end stays.
  EXPECT_EQ(sheet.Find("Name")->Get<TextInput>()->GetText(), "Corner <s>shop and much ");
  Play("press Main\nwait 0.2");
  Photograph("kit_worked");
}

TEST_F(KitTest, DialogBindsItsPartsAndSpringsOpen) {
  // Bind fills these while the popup is being built, so they are empty until Open returns. Binding
  // to the vector collects one entry for each button.
  Ref<Image> icon, fill;
  Ref<Text> price, fact;
  std::vector<Ref<Button>> buttons;
  int sold = 0;
  BasePopup& popup = Open([&](BasePopup& self) {
    Dialog(self, "Sell this shelf?",
           Column(Prize(Icon::Gift).Bind(icon),
                  Label("You get half of what it cost. Everything on it goes back into boxes."),
                  Well(Fact("Refund", Price(Currency::Cash, "75.00").Bind(price)).Bind(fact),
                       Bar().Bind(fill)),
                  Row(QuietButton("Cancel", "Keep it").Bind(buttons),
                      MainButton("Sell", "Sell")
                          .Bind(buttons)
                          .OnClick(self, [&] { ++sold; })
                          .Add(TutorialHand()))),
           {.onClose = [&self] { self.Hide(); }});
    // Added after the dialog. The tap on Sell below also shows that neither the confetti nor the
    // hand on the button keeps a finger from it.
    Confetti().AddTo(self.Object());
  });
  EXPECT_EQ(icon->GetSprite(), Art(Icon::Gift).sprite);
  EXPECT_EQ(price->GetText(), "75.00");
  // Binding a Fact gives its value, not its caption, so both references end at the same Text.
  EXPECT_EQ(fact, price);
  // Binding a Bar to an image gives the part that grows, not the frame around it.
  EXPECT_EQ(fill->Object().name, "Fill");
  EXPECT_EQ(buttons.size(), 2u);
  EXPECT_EQ(popup.bgScale->LocalScale(), kOne);
  EXPECT_EQ(Ui::FindFaults(popup.Object()), kNoFaults);
  Photograph("kit_dialog");
  // Selling does not close this dialog, so the close button is still there for the second tap. The
  // wait lets the hiding finish.
  Play("tap Sell\ntap Close\nwait 0.3");
  EXPECT_EQ(sold, 1);
  EXPECT_FALSE(popup.IsShown());
}

// Escape presses the close button of the dialog on top, as a finger would: not one that another
// dialog covers, and not while a text field has the keyboard.
TEST_F(KitTest, EscapeClosesTheTopmostDialogThatAFingerCouldClose) {
  // A log of the names closed, in order. It grows by one name for each dialog that closes, so a
  // wrong or an extra closing shows.
  std::string closed;
  const auto dialog = [&](std::string name, bool closes) -> SceneObject& {
    return Open([&, name, closes](BasePopup& self) {
             // Runs long after this helper has returned, so the name is copied into it. The log
             // and the popup are held by reference and must outlive the handler.
             const auto close = [&closed, &self, name] {
               closed += name;
               self.Hide();
             };
             Dialog(self, name, Column(Label("Nothing to see"), InputField(name + "Field")),
                    {.onClose = closes ? std::function<void()>(close) : nullptr});
           })
        .Object();
  };
  const auto escape = [&] {
    // The key stays down for a frame so that the press is noticed before the release; the 0.3
    // seconds then let a dialog finish hiding.
    InputFeed::PressKey(Key::Escape);
    StepFrames();
    InputFeed::ReleaseKey(Key::Escape);
    StepSeconds(0.3);
  };

  SceneObject& first = dialog("First", true);
  SceneObject& second = dialog("Second", true);
  escape();
  EXPECT_EQ(closed, "Second");
  EXPECT_TRUE(first.IsActive());
  EXPECT_FALSE(second.IsActive());

  // Lies over the first dialog, which can be closed. Escape must stop at the question instead of
  // falling through to it.
  SceneObject& question = dialog("Question", false);
  escape();
  EXPECT_EQ(closed, "Second") << "the question has no close button, and covers the first's";
  // Hidden by hand, as there is no button to do it, which puts the first dialog on top again.
  question.Get<BasePopup>()->Hide();
  StepSeconds(0.3);

  Play("tap FirstField");
  // The first Escape is spent on leaving the field, and the second closes the dialog.
  escape();
  EXPECT_EQ(closed, "Second") << "the field gave up the keyboard";
  EXPECT_FALSE(Input::IsTyping());
  escape();
  EXPECT_EQ(closed, "SecondFirst");
}

// A component as well as a source, so it can be added to the popup that shows the list and live as
// long as that does.
struct Catalogue : Component, ListSource {
  int GetItemCount() override { return 80; }
  // Cells are used again for other rows, so whatever differs between rows has to be set on each
  // call. The four pictures take turns: row 5 shows number 1.
  void SetCell(SceneObject& cell, int index) override {
    const Ref<SceneObject> picture = cell.Find("Picture");
    picture->Get<Image>()->SetSprite(Sprite(fmt::format("Cashier Avatar/Avata_{}", index % 4)));
    cell.GetInChildren<Text>()->SetText(fmt::format("Applicant {}", index));
  }
};

TEST_F(KitTest, ListsShowModelsAndCamerasAmongWidgets) {
  SceneObject& rig = Scenes::Root().AddChild("Rig");
  // The camera draws into the texture beside it rather than onto the screen, and the View widget
  // shows the result.
  rig.Add<Camera>().offScreen = true;
  auto& texture = rig.Add<RenderTexture>(256, 256);
  BasePopup& popup = Open([&](BasePopup& self) {
    Ref<RecyclingList> list;
    Ref<RawImage> view;
    const auto cell = [](SceneObject& root) { Card(Portrait({}, 110), Label()).BuildOn(root); };
    const Element window("View", [](SceneObject& object) { object.Add<RawImage>(); });
    Page(self, "Staff",
         Row(Column(window.Size(300).Bind(view), InputArea("Notes", "Notes")).Width(300),
             RecyclingColumn({190, 180}, cell, 0).Bind(list)));
    // Has to follow Page, which fills in list and view as it builds them.
    list->SetDataSource(self.Object().Add<Catalogue>());
    view->SetTexture([&texture] { return texture.TextureName(); });
  });
  // At first row 30 is out of sight. Dragging from y 150 up to y 550 moves the list on, and row 0
  // leaves the screen.
  Play(
      "see \"Applicant 0\"\nunseen \"Applicant 30\"\ndrag 800 150 800 550 0.2\nwait 2\nunseen "
      "\"Applicant 0\"");
  Play(
      "tap Notes\ntype \"A long note that has to wrap, and wrap again, until it has more lines "
      "than the field can show\"");
  EXPECT_EQ(Ui::FindFaults(popup.Object()), kNoFaults);
  const Bitmap picture = Photograph("kit_list");
  // A point 140 units above the View's origin, where the camera's picture should show. World y
  // grows upwards while rows of the bitmap count down from the top, so y is turned round below.
  const Vec2 sky = popup.Object().Find("View")->ToWorld({0, 140, 0});
  const Color seen = picture.At(sky.x, picture.height - sky.y);
  EXPECT_GT(seen.b, seen.r);
}

TEST_F(KitTest, HundredsOfSignsInTheWorldShareADrawCall) {
  SceneObject& street = Scenes::Root().AddChild("Street");
  street.AddChild("Camera").Add<Camera>();
  Open([](BasePopup& self) {
    Overlay(
        self,
        Layer(Row(HudPill(Currency::Cash, "1,250.00"), HudPill(Currency::Mcoin, "40"),
                  HudPill(Currency::Ticket, "3"))
                  .Gap(22)
                  .At(anchor::kTopLeft, 28, -20),
              Row(HudButton("Gifts", Icon::Gift, "7 days").Add(NoticeDot()),
                  HudButton("Menu", Icon::Menu))
                  .Gap(20)
                  .At(anchor::kTopRight, -20, -20),
              ProgressRing()
                  .With([](SceneObject& ring) { ring.Find("Fill")->Get<Image>()->SetFill(0.7f); })
                  .At(anchor::kBottomRight, -40, 40),
              Toast("This shelf is full").At(anchor::kBottom, 0, 40),
              ThumbStick("Stick").At(anchor::kBottomLeft, 10, 10)));
  });
  UseOffscreenContext();
  // Rendered with the HUD in place and no signs yet, so the count taken next is the baseline for
  // the signs alone.
  Renderer::Screenshot();
  const int before = Renderer::LastStats().drawCalls;
  AddInWorld(street, Bubble(Label("Too expensive! 😠")),
             {.position = {-0.6f, 0.5f, 2}, .faceCamera = true});
  AddInWorld(street, SignBoard(Title("Open")), {.position = {0.6f, 0.6f, 2}, .yaw = 200});
  // Makes 20 columns and 15 rows, each column further away than the last. Sign 45 is in column 5,
  // row 2, at x = -1.55, y = 0.04 and z = 4.5. The differing depths and prices test whether the
  // signs still share a call.
  for (int i = 0; i < 300; ++i) {
    AddInWorld(street, SignBoard(Price(Currency::Cash, std::to_string(i))),
               {.position = {i % 20 * 0.35f - 3.3f, 0.4f - i / 20 * 0.18f, 3 + i % 20 * 0.3f},
                .yaw = 180});
  }
  StepFrames();
  Photograph("kit_hud");
  // The bubble, the board and the 300 prices together add a single call to the baseline.
  // Photograph has just rendered them, so the statistics are fresh.
  EXPECT_EQ(Renderer::LastStats().drawCalls, before + 1);
}

}  // namespace
}  // namespace dunholt
