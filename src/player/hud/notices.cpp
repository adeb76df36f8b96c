/*
 * Brings notices onto the screen and takes them off again, and fits one label's background to its
 * text. The toast and the hint fill in their fields before Popup::Show and share the fade-in of
 * NoticePopup::Init; the toast then starts a routine that waits, rises, fades and dismisses
 * itself. Fast notices come from a pool and go back to it when their fade ends.
 */
#include "player/hud/notices.h"

#include "engine/scene/pool.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/waiting.h"
#include "player/hud/floating_room.h"

namespace dunholt {
namespace {

constexpr std::string_view kPool = "Items UI";
constexpr float kTextMargins = 30;
constexpr int kAxisY = 1;

}  // namespace

CanvasGroup& NoticePopup::Group() const { return *bgNoti->Get<CanvasGroup>(); }

void NoticePopup::Init() {
  BasePopup::Init();
  txtContent->SetTerm(NotiScript::Term(content));
  // A fade-out that is still running would pull against the new fade-in.
  tween::Kill(Group());
  tween::Fade(Group(), 1, kFadeSeconds).Eased(Ease::OutQuad).Unscaled();
}

void PopupNotification::Show(std::string key, float seconds) {
  PopupNotification& toast = Prepare();
  toast.content = std::move(key);
  toast.timeDelay = seconds;
  Popup::Show();
}

void PopupNotification::Init() {
  // A toast shown again still has its old AutoHide waiting, which would dismiss the new notice too
  // early.
  StopRoutines();
  ReturnToOrigin();
  NoticePopup::Init();
  if (!Object().IsActive()) return Dismiss();
  StartRoutine(AutoHide());
}

Routine PopupNotification::AutoHide() {
  co_await RealSeconds(timeDelay);
  originPos = bgNoti->AnchoredPosition();
  isRaised = true;
  tween::MoveAnchoredAxis(*bgNoti, kAxisY, originPos.y + yMovePos, kFadeSeconds)
      .Eased(Ease::Linear)
      .Unscaled()
      .OnComplete(*this, [this] {
        isRaised = false;
        bgNoti->SetAnchoredPosition(originPos);
      });
  tween::Kill(Group());
  co_await tween::Fade(Group(), 0, kFadeSeconds).Eased(Ease::InQuad).Unscaled();
  Dismiss();
}

void PopupNotification::ReturnToOrigin() {
  tween::Kill(bgNoti->Object());
  // Set only while a rise was cut short; a finished one has already put the position back.
  if (std::exchange(isRaised, false)) bgNoti->SetAnchoredPosition(originPos);
}

void PopupForceNotification::Show(std::string key) {
  PopupForceNotification& hint = Prepare();
  hint.content = hint.currentContent = std::move(key);
  hint.StopRoutines();
  Popup::Show();
}

void FastNoti::Spawn(SceneObject& parent, std::string_view key) {
  Pool::Named(kPool).Spawn("FastNoti", parent).Get<FastNoti>()->ShowNoti(key);
}

void FastNoti::ShowNoti(std::string_view noti) {
  // A pooled notice comes back as its last run left it, transparent and raised.
  canvasGroup->SetAlpha(1);
  bgNoti->SetAnchoredPosition({0, 0});
  Get<Widget>()->SetAnchoredPosition({0, 0});
  notiText->SetTerm(NotiScript::Term(noti));
  // Placed where its whole rise is clear.
  const Ref<FloatingRoom> room = FloatingRoom::Instance();
  if (const Ref<Floating> floating = Get<Floating>(); room && floating) {
    floating->rise = yMovePos;
    room->Arrange();
  }
  tween::MoveAnchoredAxis(*bgNoti, kAxisY, yMovePos, timeMove).Eased(Ease::InOutSine).Unscaled();
  // By default the fade ends at 1.2 + 0.5 = 1.7 s, after the rise at 1.6 s, so the notice is not
  // despawned in mid-rise.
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
  // The wait lets a text that the same event changed be laid out first. A text 200 wide then gets
  // a background of 230.
  StartRoutine(
      WaitForTwoFrame([this] { bgNoti->SetSize(textNoti->Size() + Vec2(kTextMargins, 0)); }));
}

}  // namespace dunholt
