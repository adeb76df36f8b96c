/*
 * Slides the button between xEnd and kAwayX and lets it pulse while it rests. SlideTo first ends
 * the slide and pulse under way, so a new call takes over from wherever the button is, and
 * EnterState starts the pulse once its slide is done. Whether the hand shows follows mostly from
 * saved tutorial and day progress.
 */
#include "customers/checkout/btn_leave_checkout.h"

#include "engine/ui/widget.h"
#include "framework/events/game_event.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

void BtnLeaveCheckout::Shown() {
  Listen(GameEvent::TutWithEndDay, &BtnLeaveCheckout::TutWithEndDay);
}

Tween BtnLeaveCheckout::SlideTo(float x) {
  slide.Kill();
  StopScaleAnim();
  slide = tween::MoveAnchoredAxis(*Get<Widget>(), 0, x, kSlideSeconds).Eased(Ease::InOutSine);
  return slide;
}

void BtnLeaveCheckout::EnterState() {
  SlideTo(xEnd).OnComplete(*this, [this] { PlayScaleAnim(); });
}

void BtnLeaveCheckout::ExitState() { SlideTo(kAwayX); }

void BtnLeaveCheckout::PlayScaleAnim() {
  // A step stopped mid-pulse would leave its endlessly looping tween running beside the new one.
  StopScaleAnim();
  pulsing = StartRoutine(Pulse());
}

void BtnLeaveCheckout::StopScaleAnim() {
  pulsing.Stop();
  EndPulse();
}

void BtnLeaveCheckout::EndPulse() {
  pulse.Kill();
  // A pulse killed halfway would leave the button at some scale between 1 and 1.1.
  Object().SetLocalScale(1);
}

Routine BtnLeaveCheckout::Pulse() {
  while (true) {
    co_await Seconds(timeDelayShowHand);
    pulse = tween::Scale(Object(), Vec3(kPulseScale), kPulseSeconds)
                .Eased(Ease::InOutSine)
                .Loops(kForever, LoopType::Yoyo);
    // With the default 2.4 seconds and 0.6 a swing, four swings fit, so the pulse ends near scale
    // 1 without a visible jump.
    co_await Seconds(timeShowHand);
    EndPulse();
  }
}

void BtnLeaveCheckout::SetActiveHandButton(bool state) {
  hand->SetActive(state);
  StopScaleAnim();
}

void BtnLeaveCheckout::TutWithEndDay(bool flag) {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  hand->SetActive(!flag && !tutorial.firstCheckoutPayment && !tutorial.order);
}

void BtnLeaveCheckout::CheckButton() {
  DataManager& data = *DataManager::Instance();
  hand->SetActive(!data.TutorialPrefs().firstCheckoutPayment &&
                  GameManager::Instance()->CheckPayment1Complete() &&
                  !data.DayGameplayPrefs().isEndDay);
}

}  // namespace dunholt
