/*
 * Gives each hand-control state its buttons, taken from the ButtonsControl above it, and clears on
 * exit what belongs to one stay: both flags and the clicks taken with OnClickUntilExit.
 */
#include "player/hands/ui_control_base.h"

#include "engine/ui/controls.h"
#include "framework/events/game_play_event.h"
#include "player/hands/hand_buttons.h"

namespace dunholt {

void UIControlBase::Created() {
  buttons = GetInParents<ButtonsControl>();
  BtnHand = buttons->btnHand;
  BtnDropBox = buttons->btnDropBox;
  BtnPutInBox = buttons->btnPutInBox;
  BtnThrow = buttons->btnThrow;
  BtnOpen = buttons->btnOpenBox;
}

void UIControlBase::Shown() { Listen(GamePlayEvent::HoldPlayHandBtn, &UIControlBase::HoldHand); }

void UIControlBase::OnExit() {
  isEnterBtn = false;
  enterState = false;
  // The list is emptied before the first Cancel, so a second exit finds nothing left to cancel.
  for (Subscription& click : std::exchange(clicks_, {})) click.Cancel();
}

void UIControlBase::Show(std::initializer_list<Ref<Button>> list, bool shown) {
  for (const Ref<Button>& button : list) button->SetActive(shown);
}

void UIControlBase::OnClickUntilExit(Button& button, std::function<void()> call) {
  clicks_.push_back(button.onClick.Subscribe(*this, std::move(call)));
}

}  // namespace dunholt
