#include "cafe/control/ui_control_manager.h"

#include "cafe/control/floor2_player.h"
#include "cafe/control/ui_put_down_object_floor2.h"
#include "engine/core/time.h"
#include "framework/utils/waiting.h"
#include "player/aim/identify_objects.h"
#include "player/hands/hand_buttons.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

constexpr float kRingStart = 0.1f;
constexpr float kRingSeconds = 1.9f;

}  // namespace

void UIControlManager::Started() {
  OnChangeUIState.Subscribe(*this, &UIControlManager::HandleState);
  BtnHolding.Subscribe(*this, &UIControlManager::HandleHolding);
  // By then everything else has started and listens.
  StartRoutine(WaitForEndOfFrame([this] { ChangeUIState(UIState::Free_hand); }));
}

void UIControlManager::HandleState(UIState state) {
  currentState = state;
  if (state == UIState::Free_hand) {
    CheckStateUI({.joystick = true, .hand = true});
  } else if (state == UIState::Selected_tray) {
    CheckStateUI(
        {.joystick = true, .hand = true, .putToBox = true, .thrown = true, .putDownBox = true});
  } else if (state == UIState::Put_down_shelf) {
    CheckStateUI({.joystick = true, .putDownShelf = true});
  }
}

void UIControlManager::CheckStateUI(const Layout& layout) {
  joystick->SetActive(layout.joystick);
  btnHand->SetActive(layout.hand);
  btnThrow->SetActive(layout.thrown);
  btnPutToBox->SetActive(layout.putToBox);
  btnPutDownBox->SetActive(layout.putDownBox);
  btnOpenBox->SetActive(layout.openBox);
  putdownShelf->SetActive(layout.putDownShelf);
}

void UIControlManager::HandleHolding(UIState state, UIButtonType type, bool holding) {
  PlayerControllerManager& player = *PlayerControllerManager::Instance();
  player.SetCanLook(!holding);
  player.SetCanMove(!holding);
  if (type != UIButtonType::Btn_Hand) return;
  // In any state: a tray that reached the hand since the ring started would otherwise leave it
  // filling, and the full ring would pick up a shelf with the tray in hand.
  if (!holding) return circleHoldUI->OffTween();
  if (state != UIState::Free_hand) return;
  circleHoldUI->On();
  circleHoldUI->OnTween(kRingStart, kRingSeconds, [this] { StartMovingAimedObject(); });
}

void UIControlManager::StartMovingAimedObject() {
  // The aim keeps its last target after leaving it, which alone would move an object no longer
  // aimed at; and a ring left filling under a tray must move nothing.
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  if (!aim.IsDetect() || currentState != UIState::Free_hand) return;
  const Ref<ShelfMovement> movable = aim.targetTransform->GetInParents<ShelfMovement>();
  if (!movable) return;
  ChangeUIState(UIState::Put_down_shelf);
  putdownShelf->SetObjTransform(movable->Object());
}

void UIButtonBase::Frame() {
  if (!pressed || !holdable) return;
  timePress += Time::Delta();
  if (timePress <= interval || std::exchange(isHolding, true)) return;
  UIControlManager& controls = *UIControlManager::Instance();
  controls.BtnHolding.Raise(controls.currentState, buttonType, true);
}

// When the whole scene goes, its listeners may be gone already, and telling them would throw.
void UIButtonBase::Hidden() {
  if (!Object().IsActiveSelf() || !IsEnabled()) EndPress();
}

void UIButtonBase::EndPress() {
  if (!std::exchange(pressed, false)) return;
  isHolding = false;
  UIControlManager& controls = *UIControlManager::Instance();
  const bool wasShort = std::exchange(timePress, 0) < interval;
  if (wasShort) controls.BtnClicked.Raise(controls.currentState, buttonType);
  if (holdable) controls.BtnHolding.Raise(controls.currentState, buttonType, false);
}

}  // namespace dunholt
