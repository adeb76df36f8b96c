/*
 * Counts a notice down in whole seconds, asks MaxAdsManager for an interstitial at zero, then
 * fades and lifts the notice away. Init clears what an earlier showing left running and fades the
 * notice in. SetTimeDelay has to come after it, because StopRoutines would end a countdown already
 * begun.
 */
#include "monetisation/ads/popup_ads_break.h"

#include "engine/ui/text.h"
#include "framework/utils/waiting.h"
#include "monetisation/ads/max_ads_manager.h"

namespace dunholt {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSideMargins = 50;

}  // namespace

void PopupAdsBreak::Show(float timeDelay) {
  Popup::Show();
  Instance()->SetTimeDelay(timeDelay);
}

void PopupAdsBreak::Init() {
  BasePopup::Init();
  _canvasGroup = Get<CanvasGroup>();
  StopRoutines();
  // The fade-out of an earlier countdown would dismiss this one.
  tween::Kill(*_canvasGroup);
  tween::Fade(*_canvasGroup, 1, kFadeSeconds).Eased(Ease::OutQuad).Unscaled();
  StartRoutine(WaitForEndOfFrame(
      [this] { bgNoti->SetWidth(txtContent->GetWidget().Width() + kSideMargins); }));
}

void PopupAdsBreak::SetTimeDelay(float seconds) {
  timeDelay = seconds;
  StartRoutine(CountDown());
}

Routine PopupAdsBreak::CountDown() {
  // The cast drops the fraction: 2.5 shows "2" and "1" and makes the request after two seconds. A
  // delay below 1 makes it at once.
  for (int left = static_cast<int>(timeDelay); left > 0; --left) {
    txtTimeCountDown->SetText(std::to_string(left));
    co_await Seconds(1);
  }
  txtTimeCountDown->SetText("0");
  MaxAdsManager::Instance()->RequestInter();

  tween::Fade(*_canvasGroup, 0, kFadeSeconds)
      .Eased(Ease::InQuad)
      .Unscaled()
      .OnComplete(*this, &PopupAdsBreak::Dismiss);
  Widget& group = _canvasGroup->GetWidget();
  tween::MoveAnchored(group, group.AnchoredPosition() + Vec2(0, yMovePos), kFadeSeconds)
      .Eased(Ease::Linear)
      .Unscaled()
      .OnComplete(*this, [this] { _canvasGroup->GetWidget().SetAnchoredPosition(originPos); });
}

}  // namespace dunholt
