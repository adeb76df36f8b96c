#include "player/hud/notices.h"

#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/waiting.h"
#include "player/player_value_manager.h"

namespace dunholt {
namespace {

constexpr std::string_view kPool = "Items UI";
constexpr float kTextMargins = 30;
constexpr int kAxisY = 1;
constexpr float kAboveCounterScreen = 104;

// There the middle of the view is what the player reads and taps, so notices keep out of it.
bool IsAtCounter() {
  const Ref<PlayerValueManager> player = PlayerValueManager::Instance();
  return player && player->isPayment;
}

}  // namespace

CanvasGroup& NoticePopup::Group() const { return *bgNoti->Get<CanvasGroup>(); }

void NoticePopup::Init() {
  BasePopup::Init();
  txtContent->SetTerm(NotiScript::Term(content));
  tween::Kill(Group());
  tween::Fade(Group(), 1, kFadeSeconds).Unscaled();
}

void NoticePopup::Hidden() {
  BasePopup::Hidden();
  tween::Kill(Group());
  Group().SetAlpha(0);
}

void PopupNotification::Show(std::string key, float seconds) {
  PopupNotification& toast = Prepare();
  toast.content = std::move(key);
  toast.timeDelay = seconds;
  Popup::Show();
}

void PopupNotification::Init() {
  StopRoutines();
  ReturnToOrigin();
  Get<Widget>()->SetAnchoredPosition({0, IsAtCounter() ? kAboveCounterScreen : 0});
  NoticePopup::Init();
  if (!Object().IsActive()) return Dismiss();
  // A dialog may have opened over the toast that this one replaces.
  Object().MoveToLast();
  StartRoutine(AutoHide());
}

Routine PopupNotification::AutoHide() {
  co_await RealSeconds(timeDelay);
  originPos = bgNoti->AnchoredPosition();
  isRaised = true;
  tween::MoveAnchoredAxis(*bgNoti, kAxisY, originPos.y + yMovePos, kFadeSeconds)
      .Eased(Ease::Linear)
      .Unscaled();
  tween::Kill(Group());
  co_await tween::Fade(Group(), 0, kFadeSeconds).Eased(Ease::InQuad).Unscaled();
  Dismiss();
}

void PopupNotification::ReturnToOrigin() {
  tween::Kill(bgNoti->Object());
  if (std::exchange(isRaised, false)) bgNoti->SetAnchoredPosition(originPos);
}

void PopupForceNotification::Show(std::string key) {
  PopupForceNotification& hint = Prepare();
  hint.content = hint.currentContent = std::move(key);
  hint.bgNoti->SetAnchoredPosition(IsAtCounter() ? hint.dialogPlace : hint.usualPlace);
  Popup::Show();
}

void PopupForceNotification::ShowUnderDialog(std::string key) {
  // Only a popup that is shown afresh comes to the top.
  Dismiss();
  Show(std::move(key));
  Instance()->bgNoti->SetAnchoredPosition(Instance()->dialogPlace);
}

void FastNoti::Spawn(SceneObject& parent, std::string_view key) {
  Pool::Named(kPool).Spawn("FastNoti", parent).Get<FastNoti>()->ShowNoti(key);
}

void FastNoti::ShowNoti(std::string_view noti) {
  canvasGroup->SetAlpha(1);
  bgNoti->SetAnchoredPosition({0, 0});
  notiText->SetTerm(NotiScript::Term(noti));
  tween::MoveAnchoredAxis(*bgNoti, kAxisY, yMovePos, timeMove).Eased(Ease::InOutSine).Unscaled();
  tween::Fade(*canvasGroup, 0, timeToHide)
      .Delay(timeDelayToHide)
      .Eased(Ease::InOutSine)
      .Unscaled()
      .OnComplete(*this, [this] { Pool::Named(kPool).Despawn(Object()); });
}

void ProductEmptyNoti::Shown() {
  Listen(GameEvent::SelectLanguage, &ProductEmptyNoti::FitSoon);
  FitSoon();
}

void ProductEmptyNoti::FitSoon() {
  StartRoutine(
      WaitForTwoFrame([this] { bgNoti->SetSize(textNoti->Size() + Vec2(kTextMargins, 0)); }));
}

}  // namespace dunholt
