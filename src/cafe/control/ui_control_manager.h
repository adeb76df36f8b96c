// The cafe's on-screen controls. Buttons only announce their clicks and holds together with the
// state that they were pressed in; trays and shelves listen and decide for themselves.
#pragma once

#include "engine/ui/pointer.h"
#include "framework/singleton.h"

namespace dunholt {

class CircleHoldUI;
class UIPutDownObjectFloor2;

enum class UIState { None, Free_hand, Selected_tray, Put_down_tray, Put_down_shelf };
enum class UIButtonType { None, Btn_Hand, Btn_Throw, Btn_DropBox, Btn_PutInBox };

class UIControlManager : public SceneSingleton<UIControlManager> {
 public:
  // Which controls are on the screen.
  struct Layout {
    bool joystick = false;
    bool hand = false;
    bool putToBox = false;
    bool thrown = false;
    bool putDownBox = false;
    bool openBox = false;
    bool putDownShelf = false;
  };

  Event<UIState> OnChangeUIState;
  Event<UIState, UIButtonType> BtnClicked;
  // True when a hold starts; false at every release of a holdable button, also a short one.
  Event<UIState, UIButtonType, bool> BtnHolding;

  Ref<CircleHoldUI> circleHoldUI;
  Ref<UIPutDownObjectFloor2> putdownShelf;
  Ref<SceneObject> joystick, btnHand, btnPutToBox, btnPutDownBox, btnThrow, btnOpenBox;
  UIState currentState = UIState::None;

  void ChangeUIState(UIState state) { OnChangeUIState.Raise(state); }
  void CheckStateUI(const Layout& layout);

 private:
  void Started() override;

  void HandleState(UIState state);
  void HandleHolding(UIState state, UIButtonType type, bool holding);
  void StartMovingAimedObject();
};

class UIButtonBase : public Component, public PointerHandler {
 public:
  explicit UIButtonBase(UIButtonType type = UIButtonType::Btn_Hand) : buttonType(type) {}

  UIButtonType buttonType;
  // A press of a holdable button that lasts longer than this is a hold, and no click.
  float interval = 0.2f;
  bool holdable = false;

 private:
  void Frame() override;
  void Hidden() override;
  void PointerPressed(const Pointer&) override { pressed = true; }
  // Lifting the finger leaves the button too.
  void PointerExited(const Pointer&) override { EndPress(); }

  void EndPress();

  // Its presses carry the controller's state, not a copy of its own: a button that a state shows
  // was built hidden and had heard no state yet, so the put-in button would never put.
  bool pressed = false;
  bool isHolding = false;
  float timePress = 0;
};

}  // namespace dunholt
