/*
 * Drives the hold ring, the hand button and an image that fills after its start. The button
 * reports presses through HoldPlayHandBtn, and the ring locks the player while it fills and calls
 * back when full.
 */
#include "player/hands/hand_buttons.h"

#include "engine/ui/image.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// The second floor has no such manager, and locks its player itself.
void AllowPlayer(bool allowed) {
  const Ref<PlayerValueManager> player = PlayerValueManager::Instance();
  if (!player) return;
  player->SetCanLook(allowed);
  player->SetCanMove(allowed);
}

}  // namespace

// The player stays locked until OffTween runs or the callback lifts the lock; a full ring does not
// lift it.
void CircleHoldUI::OnTween(float currentAmount, float duration, std::function<void()> callback) {
  AllowPlayer(false);
  StartRoutine(Fill(currentAmount, duration, std::move(callback)));
}

Routine CircleHoldUI::Fill(float currentAmount, float duration, std::function<void()> callback) {
  image->SetFill(currentAmount);
  co_await EndOfFrame();
  filling_ = tween::Fill(*image, 1, duration).OnComplete(*this, [this, callback] {
    // Must precede the callback: a state change there runs the free hand's OnExit, which would
    // treat a ring still shown as unfinished.
    Off();
    GamePlayEvent::HandSelectButton.Raise(1);
    if (callback) callback();
  });
}

void CircleHoldUI::OffTween() {
  filling_.Kill();
  AllowPlayer(true);
  Off();
}

void BtnHand::Shown() { Listen(GamePlayEvent::ShowHandTutBtn, &BtnHand::ShowHandTut); }

void BtnHand::Hidden() {
  // Hidden, it hears neither the aim leave nor the finger lift: the tutorial hand would stay up and
  // a hold would never end.
  ShowHandTut(false, false);
  // If only a parent was hidden, the button's own flag is still on and the press is kept.
  if (isDown_ && !Object().IsActiveSelf()) OnUpBtnHand();
}

void BtnHand::OnDownBtnHand() {
  isDown_ = true;
  GamePlayEvent::HoldPlayHandBtn.Raise(true);
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  // From the first carried box to the first stored item, the tutorial hand stays up during a
  // press.
  const bool inStockingLesson = tutorial.boxCarrier1 && !tutorial.putItem;
  if (!inStockingLesson) ShowHandTut(false, false);
}

void BtnHand::OnUpBtnHand() {
  // Both the lifted finger and Hidden come here, so the second call raises nothing.
  if (std::exchange(isDown_, false)) GamePlayEvent::HoldPlayHandBtn.Raise(false);
}

void BtnHand::ShowHandTut(bool state, bool tutorial) {
  handTutAnim->SetActive(tutorial);
  btnHandImg->SetSprite(state ? btnHandTut : btnHandNormal);
}

void FillImage::Started() {
  constexpr float kDelay = 0.75f;
  constexpr float kDuration = 1;
  StartRoutine(WaitForSeconds(kDelay, [this] { tween::Fill(*maskImage, 1, kDuration); }));
}

}  // namespace dunholt
