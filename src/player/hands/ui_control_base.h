// The base of every hand-control state.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "player/hands/ui_control_state.h"

namespace dunholt {

class Button;
class ButtonsControl;

// Overriders call the base's first.
class UIControlBase : public Component {
 public:
  explicit UIControlBase(std::optional<UIControlState> state = {}) : serves(state) {}

  // The value that selects it.
  const std::optional<UIControlState> serves;

  virtual void OnEnter() { enterState = true; }
  virtual void OnExit();
  // The hand button; a tap on the aimed object is a release. Every state hears it, current or not.
  virtual void HoldHand(bool pressed) { isEnterBtn = pressed; }
  virtual void OnUpdate() {}
  virtual void CustomAction(bool /*value*/) {}

 protected:
  void Created() override;
  void Shown() override;

  static void Show(std::initializer_list<Ref<Button>> list, bool shown = true);
  static void Hide(std::initializer_list<Ref<Button>> list) { Show(list, false); }
  // Answers the button until this state is left.
  void OnClickUntilExit(Button& button, std::function<void()> call);

  // Shared by every state.
  Ref<ButtonsControl> buttons;
  Ref<Button> BtnHand, BtnDropBox, BtnPutInBox, BtnThrow, BtnOpen;

  bool enterState = false;  // it is the current state
  bool isEnterBtn = false;  // the hand button is down

 private:
  std::vector<Subscription> clicks_;
};

}  // namespace dunholt
