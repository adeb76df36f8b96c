/*
 * Builds the touch controls over the 3D view: stick, crosshair, hand button, small action buttons,
 * placement panels and the control states that use them. AddHandControls sets up one stretched
 * root, invisible at first, and hangs the buttons and then the states on it. The helpers describe
 * elements, and Bind hands each finished part to a field of the component that drives it, so that
 * component has to exist first. Panels are siblings of the object that carries the states, and
 * they reuse the slots of the hand's buttons, so moving a slot moves both.
 */
#include "content/player/hand_controls.h"

#include "content/kit/kit.h"
#include "content/minigames/fishing.h"
#include "content/player/hud.h"
#include "customers/checkout/btn_leave_checkout.h"
#include "engine/input/key_finger.h"
#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "framework/events/game_event.h"
#include "player/hands/carry_states.h"
#include "player/hands/free_hand.h"
#include "player/hands/hand_buttons.h"
#include "player/hands/screen_states.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/placement/put_down_carried.h"
#include "player/placement/put_down_decor.h"
#include "player/placement/put_down_fixtures.h"
#include "player/placement/ui_rotate_obj.h"
#include "staff/fire/fire_exiting_controls.h"
#include "staff/litter/ui_control_littering.h"

namespace dunholt {
namespace {

using namespace kit;

// Everything is under the right thumb: one large button, and small ones in an arc around it. These
// are their middles, from the bottom right corner.
constexpr float kLargeSize = 148;
constexpr float kSmallSize = 78;
// The large button is 148 across, so it spans -200 to -52 sideways. A small one at kLeft spans
// -307 to -229, which leaves 29 between them. Work these gaps out again when a size or a middle
// changes.
constexpr Vec2 kLarge{-126, 118};
constexpr Vec2 kFarLeft{-364, 76};
constexpr Vec2 kLeft{-268, 76};
constexpr Vec2 kUpperLeft{-258, 188};
constexpr Vec2 kAbove{-164, 262};
constexpr Vec2 kUpperRight{-62, 262};

constexpr char kHandAtRest[] = "Controls/Hand";
constexpr char kHandReady[] = "Controls/HandReady";

// y grows downwards here, so the shadow, 2 lower and 1 wider in radius than the disc, shows
// beneath it. It has to be drawn first, or it would darken the disc.
void DrawHandDisc(Drawing& d, Color top, Color bottom, Color rim) {
  d.Fill(Figure::Circle({50, 52}, 47), kBlack.WithAlpha(0.16f));
  d.Fill(Figure::Circle({50, 50}, 46), top, bottom);
  d.Fill(Figure::Circle({50, 50}, 46).Outline(2.6f), rim);
  d.Write("🖐️", {50, 50}, {56, 56});
}

// A carton with an arrow that says what happens to it.
SpritePainter BoxWithArrow(Vec2 box, std::vector<Vec2> path, Color color) {
  // The painter outlives this call, so it captures box, path and color by value; references to the
  // parameters would dangle.
  return Drawn([=](Drawing& d) {
    d.Write("📦", box, {66, 66});
    const Vec2 tip = path.back();
    // The head follows the last stretch of the path, which therefore needs two points that differ.
    // For Drop, (80,22) to (80,62) gives along (0,1) and across (-1,0), so the head's corners are
    // (80,79), (66,62) and (94,62).
    const Vec2 along = Normalized(tip - path[path.size() - 2]);
    const Vec2 across(-along.y, along.x);
    const Figure head =
        Figure::Polygon({tip + along * 17.f, tip + across * 14.f, tip - across * 14.f});
    d.Solid(Figure::Line(path, 13) + head.Grown(2), color);
  });
}

// The buttons below ask for these pictures by name, so a name changed here has to change there
// too. PutIn serves both TakeBack and Pack.
const SpriteDefinition kSprites[] = {
    {kHandAtRest, Drawn([](Drawing& d) {
       DrawHandDisc(d, theme::kSmoke.WithAlpha(0.35f), theme::kSmoke.WithAlpha(0.5f),
                    kWhite.WithAlpha(0.8f));
     })},
    {kHandReady, Drawn([](Drawing& d) {
       DrawHandDisc(d, theme::kGreen.Lighter(0.3f), theme::kGreen, kWhite);
     })},
    {"Controls/Drop", BoxWithArrow({38, 52}, {{80, 22}, {80, 62}}, theme::kGreen)},
    {"Controls/Throw", BoxWithArrow({62, 40}, {{10, 84}, {16, 68}, {28, 56}}, theme::kAmber)},
    {"Controls/PutIn", BoxWithArrow({50, 64}, {{50, 8}, {50, 28}}, theme::kBlue)},
};

// With the pivot in the centre, a slot is the middle of whatever stands in it, so elements of
// different sizes can share one.
Element InSlot(const Element& element, Vec2 slot) {
  return element.Pivot(anchor::kCenter).At(anchor::kBottomRight, slot.x, slot.y);
}

Element SmallButton(std::string name, Art art, Vec2 slot) {
  // The caption has to be made before the name is moved into the button; afterwards the string's
  // content is unspecified.
  const Words caption = Term("Controls/" + name);
  return InSlot(HudButton(std::move(name), art, caption, kSmallSize), slot);
}

Element LargeButton(std::string name, Art art) {
  // At 188 wide the caption may reach past the button, which is 132 across, by 28 on either side.
  // It also reads the name before the move below.
  const Element caption =
      Label(Term("Controls/" + name)).Outlined().OneLine().Width(kLargeSize + 40);
  return InSlot(IconButton(std::move(name), art, theme::kGreen, kLargeSize - 16)
                    .Radius(ShapeStyle::kRound)
                    .Add(caption.Pivot(anchor::kTop).At(anchor::kBottom, 0, 14)),
                kLarge);
}

// The mark of where one aims lies over what is aimed at, a price tag too.
Element Crosshair() {
  return Swatch(kWhite, 13, 13, ShapeStyle::kRound)
      .Border(2.5f, theme::kSmoke)
      .Name("Crosshair")
      .LiesOver()
      .At(anchor::kCenter);
}

Element Stick() {
  return ThumbStick("Joystick", kStickSize)
      .At(anchor::kBottomLeft, 26, kStickBottom)
      .With([](SceneObject& object) {
        // Both changes are raised, true when the stick is taken and false when it is let go, so
        // listeners need not know the stick.
        object.Get<Joystick>()->held.Subscribe(
            object, [](bool held) { GameEvent::ControlPlayer.Raise(held); });
      });
}

void BuildHandButton(SceneObject& object) {
  // BtnHand comes first because the picture and the tutorial hand are bound into its fields.
  auto& hand = object.Add<BtnHand>();
  hand.btnHandNormal = Sprite(kHandAtRest);
  hand.btnHandTut = Sprite(kHandReady);
  Picture(hand.btnHandNormal).Stretch().Bind(hand.btnHandImg).AddTo(object);
  TutorialHand().Name("TutorialHand").Hidden().Bind(hand.handTutAnim).AddTo(object);

  // It answers a press and a release, never a click.
  object.Add<Button>();
  auto& finger = object.Add<PointerEvents>();
  finger.pressed.Subscribe(hand, &BtnHand::OnDownBtnHand);
  finger.released.Subscribe(hand, &BtnHand::OnUpBtnHand);
  object.Add<KeyFinger>(KeyFinger::Role::Button);
  // This puts a CanvasGroup on the hand button itself. It is separate from the one on the
  // controls' root, so stepping aside for a card and the first showing do not overwrite each
  // other's alpha.
  hud::StepAsideForSideCards(object);
}

Element HoldRing() {
  // The ring is 170 across and shares the hand button's centre, so it reaches 11 beyond the button
  // all round.
  return InSlot(ProgressRing(theme::kGold, kLargeSize + 22, 14), kLarge)
      .Name("HoldRing")
      .With([](SceneObject& object) {
        // The lookup relies on ProgressRing having a child named "Fill".
        object.Add<CircleHoldUI>().image = object.Find("Fill")->Get<Image>();
      })
      .Hidden();
}

template <class Panel>
Panel& AddPanel(SceneObject& controls, std::string name) {
  auto& panel = controls.AddChild(std::move(name)).Add<Panel>();
  LayOutPlacementPanel(panel);
  return panel;
}

// The state's group, switched off, with the button that leaves it.
void AddGroup(SceneObject& controls, UIControlStanding& state, std::string name, std::string back) {
  const Face face = Row(Picture(Icon::Back, 34), Label(Term("Controls/" + back)));
  // Once built, state.backButton and state.group are set. Callers that go on to use either must do
  // so after this.
  Layer(
      ColorButton(back, face, theme::kTeal).At(anchor::kBottomLeft, 30, 30).Bind(state.backButton))
      .Name(std::move(name))
      .Hidden()
      .Bind(state.group)
      .AddTo(controls);
}

// Its button slides in from the right.
void AddPaymentGroup(SceneObject& controls, UIControlPayment& state) {
  AddGroup(controls, state, "GroupPayment", "Leave");
  SceneObject& button = state.backButton->Object();
  Widget& widget = state.backButton->GetWidget();
  // AddGroup placed the button at the bottom left. With anchor and pivot both moved to the bottom
  // right, x is the distance of its right edge from that side, so xEnd = -30 leaves a margin of
  // 30.
  widget.SetAnchor(anchor::kBottomRight);
  widget.SetPivot(anchor::kBottomRight);
  widget.SetAnchoredPosition({BtnLeaveCheckout::kAwayX, 30});
  auto& leave = button.Add<BtnLeaveCheckout>();
  leave.xEnd = -30;
  leave.hand = TutorialHand().At(anchor::kLeft, 40, 16).AddTo(button);
}

void AddCarryStates(SceneObject& controls, SceneObject& states) {
  states.Add<UIControlSelectBoxState>().putDownPanel = AddPanel<UIPutdownBox>(controls, "PlaceBox");
  states.Add<UIControlSelectBoxDecorState>().putDownPanel =
      AddPanel<UIPutDownBoxDecor>(controls, "PlaceDecorBox");
  states.Add<UIControlSelectBoxHouseFurnitureState>().putDownPanel =
      AddPanel<UIPutDownBoxHouseFurniture>(controls, "PlaceFurnitureBox");
  states.Add<UIControlSelectBroomState>().putDownPanel =
      AddPanel<UIPutDownBroom>(controls, "PlaceBroom");
  states.Add<UIControlSelectGarbageState>();
  states.Add<UiControlLittering>();
  auto& extinguisherPanel = AddPanel<UiPutDownFireExiting>(controls, "PlaceExtinguisher");
  states.Add<UIControlFireExiting>().putDownPanel = extinguisherPanel;
  // The manager must already be on this object, which is why AddStates adds it before the carry
  // states. It gets the same panel as the state, not a second one.
  states.Get<UIControlStateManager>()->uiPutDownFireExiting = extinguisherPanel;
}

void AddPutDownStates(SceneObject& controls, UIControlStateManager& manager) {
  using enum UIControlState;
  SceneObject& states = manager.Object();
  // The manager's fields are filled before the states below take their panels from them; the other
  // way round, those would be empty.
  manager.uiPutDownShelf = AddPanel<UIPutdownShelf>(controls, "PlaceShelf");
  manager.uIPutDownStorage = AddPanel<UIPutDownStorage>(controls, "PlaceRack");
  manager.uIPutDownCashier = AddPanel<UIPutDownCashier>(controls, "PlaceRegister");
  // Two components of this one class stand on the object, told apart by the state value they are
  // given, so a lookup by type alone cannot choose between them.
  states.Add<UIControlPutDownShelf>(put_down_shelf).panel = manager.uiPutDownShelf;
  states.Add<UIControlPutDownShelf>(put_down_storage).panel = manager.uIPutDownStorage;
  states.Add<UIControlPutDown>(put_down_cashcouter).panel = manager.uIPutDownCashier;
  states.Add<UIControlPutDown>(put_down_computer).panel =
      AddPanel<UIPutDownComputer>(controls, "PlaceComputer");
  // AddPanel is not used here, since the layout needs the address of the panel's own putInBoxBtn
  // to add the Pack button.
  auto& decorPanel = controls.AddChild("PlaceDecor").Add<UIPutDownDecorObject>();
  LayOutPlacementPanel(decorPanel, &decorPanel.putInBoxBtn);
  manager.uIPutDownDecorObject = decorPanel;
  states.Add<UIControlPutDownDecorObject>().panel = decorPanel;
  auto& furniturePanel = controls.AddChild("PlaceFurniture").Add<UIPutDownHouseFurnitureObject>();
  LayOutPlacementPanel(furniturePanel, &furniturePanel.putInBoxBtn);
  manager.uIPutDownHouseFurnitureObj = furniturePanel;
  states.Add<UIControlPutDownHouseFurnitureObject>().panel = furniturePanel;
}

// States hear the hand button in this order. The free hand is first, so that the release that ends
// another state is not also its tap.
void AddStates(SceneObject& controls) {
  SceneObject& states = controls.AddChild("States");
  auto& manager = states.Add<UIControlStateManager>();
  states.Add<UIControlFreeHand>();
  AddCarryStates(controls, states);
  AddPutDownStates(controls, manager);
  states.Add<UIControlSetPrice>();
  states.Add<UIControlViewShelfState>();

  AddPaymentGroup(controls, states.Add<UIControlPayment>());
  auto& fishing = states.Add<UIControlFishing>();
  AddGroup(controls, fishing, "GroupFishing", "StopFishing");
  AddFishingSteps(*fishing.group, *fishing.backButton);
  AddGroup(controls, states.Add<UIControlViewHouse>(), "GroupViewHouse", "Back");
}

void ShowOnceLookingIsAllowed(SceneObject& controls) {
  // Alpha 0 alone would leave unseen buttons catching touches, so blocksTouches is switched off
  // with it.
  auto& group = controls.Add<CanvasGroup>();
  group.SetAlpha(0);
  group.blocksTouches = false;
  GameEvent::SetLook.Subscribe(group, [&group](bool allowed) {
    // A later false is ignored: once shown, the controls are not hidden again from here.
    if (!allowed) return;
    group.SetAlpha(1);
    group.blocksTouches = true;
  });
}

}  // namespace

Element HandButtons(ButtonsControl& buttons) {
  const Element hand = Element("Hand", BuildHandButton).Size(kLargeSize);
  // Open shares its slot with the hand, and UpgradeShelf shares kUpperLeft with Drop, so two shown
  // at once in one slot would overlap. These action buttons start hidden.
  return Layer(
             Crosshair().Bind(buttons.cursor), Stick().Bind(buttons.joystick),
             HoldRing().Bind(buttons.circleHoldUI), InSlot(hand, kLarge).Bind(buttons.btnHand),
             LargeButton("Open", Emoji("📦")).Hidden().Bind(buttons.btnOpenBox),
             SmallButton("Throw", Sprite("Controls/Throw"), kLeft).Hidden().Bind(buttons.btnThrow),
             SmallButton("Drop", Sprite("Controls/Drop"), kUpperLeft)
                 .Hidden()
                 .Bind(buttons.btnDropBox),
             SmallButton("TakeBack", Sprite("Controls/PutIn"), kAbove)
                 .Hidden()
                 .Bind(buttons.btnPutInBox),
             SmallButton("UpgradeShelf", Emoji("🌟"), kUpperLeft).Hidden().Bind(buttons.btnUpgShelf))
      .Name("Buttons");
}

void LayOutPlacementPanel(UIRotateObj& panel, Ref<Button>* putInBoxBtn) {
  // The turn buttons skip SmallButton because they carry no caption.
  const auto turn = [](const char* name, Icon icon, Vec2 slot) {
    return InSlot(IconButton(name, icon, theme::kBlue, kSmallSize), slot);
  };
  Element layout = Layer(turn("TurnLeft", Icon::TurnLeft, kFarLeft).Bind(panel.rotateLeftBtn),
                         turn("TurnRight", Icon::TurnRight, kLeft).Bind(panel.rotateRightBtn),
                         LargeButton("PutDown", Icon::Tick).Bind(panel.putDownBtn),
                         SmallButton("Cancel", Emoji("❌"), kUpperLeft).Bind(panel.cancelBtn),
                         SmallButton("Sell", Currency::Cash, kUpperRight).Bind(panel.sellBtn));
  // Without a pointer the kAbove slot stays empty.
  if (putInBoxBtn) {
    layout = layout.Add(SmallButton("Pack", Sprite("Controls/PutIn"), kAbove).Bind(*putInBoxBtn));
  }
  // The layout is built on the object that already holds the panel, so hiding it switches the
  // panel off as well.
  layout.Hidden().BuildOn(panel.Object());
}

void AddHandControls(SceneObject& canvas) {
  SceneObject& controls = canvas.AddChild("Controls");
  controls.MoveToFirst();
  // Stretched over the canvas, the root lets children anchored to its corners sit in the corners
  // of the canvas.
  controls.Add<Widget>().Stretch();
  ShowOnceLookingIsAllowed(controls);
  HandButtons(controls.Add<ButtonsControl>()).AddTo(controls);
  AddStates(controls);
}

}  // namespace dunholt
