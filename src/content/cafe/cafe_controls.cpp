// The cafe's screen. There is no HUD upstairs, only what the ground floor needs meanwhile.
#include "cafe/control/ui_control_manager.h"
#include "cafe/control/ui_put_down_object_floor2.h"
#include "content/cafe/cafe.h"
#include "content/kit/kit.h"
#include "content/player/day_pictures.h"
#include "content/player/hand_controls.h"
#include "content/shell/currency_bar.h"
#include "customers/store/simulator_floor1.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "framework/audio/button_sounds.h"
#include "player/day/day_widgets.h"
#include "player/hands/hand_buttons.h"

namespace dunholt::cafe {
namespace {

using namespace kit;

constexpr float kMargin = 14;
// Shared by the clock, the store button and the way back, so that both corners line up.
constexpr float kBarHeight = 64;

SceneObject& Announcing(Button& button, UIButtonType type) {
  return button.Object().Add<UIButtonBase>(type).Object();
}

// HandButtons lays out the buttons and fills in the fields of the ButtonsControl, so it has to run
// before the manager reads them. Announcing then puts a UIButtonBase on five of them and hands the
// manager their objects.
void AddHandButtons(SceneObject& controls) {
  auto& buttons = controls.Add<ButtonsControl>();
  HandButtons(buttons).AddTo(controls);
  auto& manager = controls.Add<UIControlManager>();
  manager.joystick = buttons.joystick->Object();
  manager.circleHoldUI = buttons.circleHoldUI;
  manager.btnHand = Announcing(*buttons.btnHand, UIButtonType::Btn_Hand);
  manager.btnHand->Get<UIButtonBase>()->holdable = true;
  manager.btnPutToBox = Announcing(*buttons.btnPutInBox, UIButtonType::Btn_PutInBox);
  manager.btnPutDownBox = Announcing(*buttons.btnDropBox, UIButtonType::Btn_DropBox);
  manager.btnThrow = Announcing(*buttons.btnThrow, UIButtonType::Btn_Throw);
  manager.btnOpenBox = Announcing(*buttons.btnOpenBox, UIButtonType::None);

  auto& panel = controls.AddChild("PlaceFurniture").Add<UIPutDownObjectFloor2>();
  // Laid out first, as the sell button has to be there before it can be switched off.
  LayOutPlacementPanel(panel);
  // Nothing here is saved, so what was sold would be back at the next visit to be sold again.
  panel.SetStatusForSellButton(false);
  manager.putdownShelf = panel;
}

// The lamp and the button are bound to fields of the ground floor's simulator, which reaches them
// through these, while the text is given both terms to choose from.
Element StoreButton(SimulatorFloor1& ground) {
  const Element lamp = Swatch(kWhite, 24, 24, ShapeStyle::kRound).Border(3, theme::kInk);
  const Element state = Label().With([](SceneObject& label) {
    label.Add<StoreStateText>("Cafe/Store open", "Cafe/Store closed");
  });
  return QuietButton("Store", Row(lamp.Bind(ground.colorImage), state.MaxWidth(230)))
      .Height(kBarHeight)
      .With([](SceneObject& button) { button.Add<OpenCloseStore>(); })
      .Bind(ground.openCloseMarket);
}

void AddTopBar(SceneObject& controls) {
  auto& ground = controls.Add<SimulatorFloor1>();
  // The clock face takes timeInGame as it is laid out, so the component is added first. The
  // simulator sits on the object that the bar hangs from, so its fields are there as long as what
  // is bound to them.
  ground.timeInGame = controls.Add<TimeInGame>();
  const Element clock =
      Plaque(ClockFace(*ground.timeInGame)).Name("Clock").Padding(6, 0, 12, 4).Height(kBarHeight);
  const Element back = ColorButton(
      "Downstairs", Row(Picture(Icon::Down, 28), Label(Term("Cafe/Downstairs"))), theme::kTeal);
  Layer(Row(clock, StoreButton(ground)).At(anchor::kTopLeft, kMargin, -kMargin),
        Row(CashCounter(), back.Height(kBarHeight).Bind(ground.loadGameplayButton))
            .At(anchor::kTopRight, -kMargin, -kMargin))
      .Name("Top")
      .AddTo(controls);
}

}  // namespace

void AddControls(SceneObject& canvas) {
  SceneObject& controls = canvas.AddChild("Controls");
  controls.MoveToFirst();
  // The rows are anchored to its corners, so it has to fill the canvas.
  controls.Add<Widget>().Stretch();
  AddHandButtons(controls);
  AddTopBar(controls);
}

}  // namespace dunholt::cafe
