#include "player/hud/notices.h"

#include <algorithm>

#include "engine/scene/pool.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/popups/popup_manager.h"
#include "framework/utils/waiting.h"
#include "player/hud/popup_game_play.h"
#include "player/player_value_manager.h"
#include "player/tutorial/tutorial_ui.h"
#include "stock/boxes/box_popups.h"

namespace dunholt {
namespace {

constexpr std::string_view kPool = "Items UI";
constexpr float kTextMargins = 30;
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr float kAboveCounterScreen = 104;

constexpr float kLaneMargin = 8;
constexpr float kBandGap = 14;
constexpr float kAsideSeconds = 0.15f;
constexpr float kSettled = 0.5f;

// There the middle of the view is what the player reads and taps, so notices keep out of it.
bool IsAtCounter() {
  const Ref<PlayerValueManager> player = PlayerValueManager::Instance();
  return player && player->isPayment;
}

// The room under the card of the open dialog, in screen pixels, if a notice of that height fits in
// it. A notice in the middle of the screen lay over the very lines that a dialog gives to read.
std::optional<float> RoomUnderDialog(float height) {
  const Ref<PopupManager> manager = PopupManager::Instance();
  const std::optional<Rect> card = manager ? manager->OpenDialogCard() : std::nullopt;
  if (!card || card->min.y < height + 2 * kLaneMargin) return std::nullopt;
  return card->min.y;
}

float PixelsPerUnit(const Widget& widget) {
  const Ref<ScreenCanvas> canvas = widget.Object().GetInParents<ScreenCanvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

// Moves `moved` so that the centre of `measured`, which it holds, stands that many pixels from the
// bottom edge of the screen, or along x from its left edge.
void PutCentreAt(Widget& moved, Widget& measured, float pixels, int axis = kAxisY) {
  Vec2 shift{0, 0};
  shift[axis] = (pixels - measured.WorldRect().Center()[axis]) / PixelsPerUnit(moved);
  moved.SetAnchoredPosition(moved.AnchoredPosition() + shift);
}

// Puts the notice in the middle of the room under the open dialog. False when there is none.
bool PlaceUnderDialog(Widget& moved, Widget& notice) {
  const std::optional<float> room = RoomUnderDialog(notice.WorldRect().Size().y);
  if (!room) return false;
  PutCentreAt(moved, notice, *room / 2);
  return true;
}

// The free part of the title band of a page that fills the screen: from the end of its title to
// what stands beside it (balances, the close button). None for a dialog that leaves room under its
// card.
std::optional<Rect> FreeTitleBand(float height) {
  const Ref<PopupManager> manager = PopupManager::Instance();
  const Ref<BasePopup> dialog = manager ? manager->OpenDialog() : nullptr;
  if (!dialog || RoomUnderDialog(height)) return std::nullopt;
  const Ref<SceneObject> band = dialog->bgScale->Find("Band");
  if (!band) return std::nullopt;
  // The title and its icon stand in the part of the band that grows.
  int middle = -1;
  for (int i = 0; i < band->ChildCount(); ++i) {
    const Ref<Widget> part = band->Child(i).Get<Widget>();
    if (!part || !band->Child(i).IsActive()) continue;
    if (middle < 0 ||
        part->WorldRect().Size().x > band->Child(middle).Get<Widget>()->WorldRect().Size().x)
      middle = i;
  }
  if (middle < 0) return std::nullopt;
  const SceneObject& titled = band->Child(middle);
  const Rect bandRect = band->Get<Widget>()->WorldRect();
  float left = titled.Get<Widget>()->WorldRect().min.x;
  for (const Ref<Text>& text : titled.GetAllInChildren<Text>()) {
    const Rect rect = text->Get<Widget>()->WorldRect();
    left = std::max(left, rect.min.x + text->DrawnSize().x * PixelsPerUnit(*text->Get<Widget>()));
  }
  // An icon may stand out of the side of its pill.
  float right = bandRect.max.x;
  for (int i = middle + 1; i < band->ChildCount(); ++i)
    for (const Ref<Widget>& part : band->Child(i).GetAllInChildren<Widget>())
      right = std::min(right, part->WorldRect().min.x);
  const float gap = kBandGap * PixelsPerUnit(*band->Get<Widget>());
  if (right - left < 4 * gap) return std::nullopt;
  return Rect{{left + gap, bandRect.min.y}, {right - gap, bandRect.max.y}};
}

// Puts the notice in the free part of the title band of a page that fills the screen, smaller where
// that is narrower than it. False when no such page is open.
bool PlaceInTitleBand(Widget& moved, Widget& notice) {
  notice.Object().SetLocalScale(1);
  const Rect now = notice.WorldRect();
  const std::optional<Rect> band = FreeTitleBand(now.Size().y);
  if (!band) return false;
  notice.Object().SetLocalScale(
      std::min({1.f, band->Size().x / now.Size().x, band->Size().y / now.Size().y}));
  moved.SetAnchoredPosition(moved.AnchoredPosition() +
                            (band->Center() - now.Center()) / PixelsPerUnit(moved));
  return true;
}

float LaidOutWidth(Widget& widget) {
  widget.LayoutNow();
  return widget.WorldRect().Size().x;
}

// The toast and the fast notices in the room under the open dialog stand side by side under the
// middle of its card, the toast on the left: in one place the newer would hide the older.
void ShareRoomUnderDialog() {
  const Ref<PopupNotification> toast = PopupNotification::Instance();
  const Ref<PopupGamePlay> hud = PopupGamePlay::Instance();
  if (!toast || !toast->inDialogLane || !toast->Object().IsActive() || !hud) return;
  std::vector<Ref<FastNoti>> fast = hud->spawnFastNotiTrans->GetAllInChildren<FastNoti>();
  std::erase_if(fast, [](const Ref<FastNoti>& notice) { return !notice->inDialogLane; });
  const std::optional<Rect> card = PopupManager::Instance()->OpenDialogCard();
  if (fast.empty() || !card) return;
  float fastWidth = 0;
  for (const Ref<FastNoti>& notice : fast) {
    fastWidth = std::max(fastWidth, LaidOutWidth(*notice->bgNoti));
  }
  const float toastWidth = LaidOutWidth(*toast->bgNoti);
  const float gap = kBandGap * PixelsPerUnit(*toast->bgNoti);
  const float middle = card->Center().x;
  PutCentreAt(*toast->Get<Widget>(), *toast->bgNoti, middle - (fastWidth + gap) / 2, kAxisX);
  for (const Ref<FastNoti>& notice : fast) {
    PutCentreAt(*notice->Get<Widget>(), *notice->bgNoti, middle + (toastWidth + gap) / 2, kAxisX);
  }
}

// The button of the panel that shows the first box, while it is up.
Ref<Widget> FocusButton() {
  const Ref<PopupGamePlay> hud = PopupGamePlay::Instance();
  if (!hud || !hud->tutorialUI || !hud->tutorialUI->panelTutorial->IsActive()) return nullptr;
  return hud->tutorialUI->btnFocusTutorial->Get<Widget>();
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
  NoticePopup::Init();
  if (!Object().IsActive()) return Dismiss();
  dialogSeen.reset();
  KeepClearOfDialog();
  // A dialog may have opened over the toast that this one replaces.
  Object().MoveToLast();
  StartRoutine(AutoHide());
}

void PopupNotification::LateFrame() {
  const Ref<PopupManager> manager = PopupManager::Instance();
  if (!manager || manager->OpenDialogCard() == dialogSeen) return;
  KeepClearOfDialog();
  Object().MoveToLast();
}

void PopupNotification::KeepClearOfDialog() {
  Get<Widget>()->SetAnchoredPosition({0, IsAtCounter() ? kAboveCounterScreen : 0});
  dialogSeen = PopupManager::Instance()->OpenDialogCard();
  inDialogLane = PlaceUnderDialog(*Get<Widget>(), *bgNoti);
  if (inDialogLane) {
    ShareRoomUnderDialog();
    return PopupForceNotification::MakeWayUnderDialog(timeDelay + kFadeSeconds);
  }
  // Over a page that fills the screen it lay over what the page gives to read.
  PlaceInTitleBand(*Get<Widget>(), *bgNoti);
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
  hint.bgNoti->SetAnchoredPosition(IsAtCounter() ? hint.dialogPlace : Vec2(0, 0));
  hint.underDialog = hint.inDialogLane = hint.hiddenByDialog = false;
  hint.StopRoutines();
  Popup::Show();
  if (!IsAtCounter()) hint.PlaceLow();
}

// Between the stick and the hand button, where under the crosshair it lay over the price tags
// and labels of the very thing that it is about; over the card of a box there, and over the button
// of the first box's panel.
void PopupForceNotification::PlaceLow() {
  Widget& notice = *bgNoti;
  const Rect now = notice.WorldRect();
  const float half = now.Size().y / 2;
  float centre = usualHeight * PixelsPerUnit(notice);
  const Rect lane{{now.min.x, centre - half}, {now.max.x, centre + half}};
  const auto standOver = [&](Widget& below) {
    const Rect rect = below.WorldRect();
    if (rect.Overlaps(lane)) centre = std::max(centre, rect.max.y + kLaneMargin + half);
  };
  const SceneObject& popups = PopupManager::Instance()->Object();
  for (int i = 0; i < popups.ChildCount(); ++i) {
    const Ref<BoxPanel> panel = popups.Child(i).Get<BoxPanel>();
    if (!panel || !panel->Object().IsActive() || !panel->bgNoti->IsActive()) continue;
    standOver(*panel->bgNoti->Get<Widget>());
  }
  if (const Ref<Widget> button = FocusButton()) standOver(*button);
  if (std::abs(now.Center().y - centre) > kSettled) PutCentreAt(notice, notice, centre);
}

void PopupForceNotification::LateFrame() {
  if (underDialog) return;
  if (!IsAtCounter()) PlaceLow();
  const bool covered = PopupManager::Instance()->OpenDialogCard().has_value();
  if (covered == hiddenByDialog) return;
  hiddenByDialog = covered;
  tween::Kill(Group());
  tween::Fade(Group(), covered ? 0 : 1, covered ? kAsideSeconds : kFadeSeconds).Unscaled();
}

void PopupForceNotification::ShowUnderDialog(std::string key) {
  // Only a popup that is shown afresh comes to the top.
  Dismiss();
  Show(std::move(key));
  PopupForceNotification& hint = *Instance();
  hint.bgNoti->SetAnchoredPosition(hint.dialogPlace);
  hint.underDialog = true;
  hint.inDialogLane = PlaceUnderDialog(*hint.bgNoti, *hint.bgNoti);
}

void PopupForceNotification::MakeWayUnderDialog(float seconds) {
  const Ref<PopupForceNotification> hint = Instance();
  if (!hint || !hint->inDialogLane) return;
  hint->StopRoutines();
  hint->StartRoutine(hint->StandAside(seconds));
}

// Two notices in one place could be read as neither.
Routine PopupForceNotification::StandAside(float seconds) {
  tween::Kill(Group());
  co_await tween::Fade(Group(), 0, kAsideSeconds).Unscaled();
  co_await RealSeconds(seconds);
  tween::Fade(Group(), 1, kFadeSeconds).Unscaled();
}

void FastNoti::Spawn(SceneObject& parent, std::string_view key) {
  Pool::Named(kPool).Spawn("FastNoti", parent).Get<FastNoti>()->ShowNoti(key);
}

void FastNoti::ShowNoti(std::string_view noti) {
  canvasGroup->SetAlpha(1);
  bgNoti->SetAnchoredPosition({0, 0});
  Get<Widget>()->SetAnchoredPosition({0, 0});
  notiText->SetTerm(NotiScript::Term(noti));
  float rise = yMovePos;
  const float height = bgNoti->WorldRect().Size().y;
  const std::optional<float> room = RoomUnderDialog(height);
  inDialogLane = room.has_value();
  if (inDialogLane) {
    // It rises no higher than the room under the dialog.
    const float risePixels =
        std::min(rise * PixelsPerUnit(*bgNoti), *room - height - 2 * kLaneMargin);
    rise = risePixels / PixelsPerUnit(*bgNoti);
    PutCentreAt(*Get<Widget>(), *bgNoti, kLaneMargin + height / 2);
    PopupForceNotification::MakeWayUnderDialog(timeDelayToHide + timeToHide);
    ShareRoomUnderDialog();
  }
  // Over a page that fills the screen it lay over the prices of the page's buttons.
  if (PlaceInTitleBand(*Get<Widget>(), *bgNoti)) rise = 0;
  tween::MoveAnchoredAxis(*bgNoti, kAxisY, rise, timeMove).Eased(Ease::InOutSine).Unscaled();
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
