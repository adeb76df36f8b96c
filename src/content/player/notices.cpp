// The toast, the hint and the fast notice. Each has a place of its own down the middle of the
// screen, from which the room over the view moves it where something else stands there.
#include "player/hud/notices.h"

#include "content/kit/kit.h"
#include "engine/scene/templates.h"
#include "player/hud/floating_room.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr float kToastAboveCentre = 96;
// At a counter it keeps above the customer and the till.
constexpr float kToastAboveCounter = 104;
// Between the stick and the hand button, over the card of the box in hand.
constexpr float kHintOverBottom = 40;
constexpr float kWidestText = 560;

Floating& BuildNotice(NoticePopup& popup, const Element& look, Floater kind) {
  popup.ignoreMaskClose = true;
  Overlay(popup, Layer(look.Fading(0).Bind(popup.bgNoti).Bind(popup.txtContent)));
  auto& floating = popup.Object().Add<Floating>();
  floating.kind = kind;
  floating.body = popup.bgNoti;
  floating.wrapped = popup.txtContent;
  return floating;
}

void BuildToast(SceneObject& root) {
  auto& toast = root.Add<PopupNotification>();
  Floating& floating =
      BuildNotice(toast, Toast().At(anchor::kCenter, 0, kToastAboveCentre), Floater::Toast);
  floating.rise = toast.yMovePos;
  floating.atCounter = {0, kToastAboveCounter};
}

void BuildHint(SceneObject& root) {
  const Element inforIcon = Stack(Swatch(theme::kTeal, 34, 34, 17), Picture(Icon::Info, 24));
  BuildNotice(root.Add<PopupForceNotification>(),
              Row(inforIcon, Label().FontSize(22).MaxWidth(kWidestText))
                  .Name("Hint")
                  .Gap(10)
                  .Padding(7, 6, 20, 6)
                  .Ground(theme::kCream.WithAlpha(0.95f), 23)
                  .Shadow(6)
                  .At(anchor::kBottom, 0, kHintOverBottom),
              Floater::Hint);
}

void BuildFastNoti(SceneObject& root) {
  auto& notice = root.Add<FastNoti>();
  Row(Label().MaxWidth(kWidestText).Outlined(theme::kRed.Darker(0.5f)).Bind(notice.notiText))
      .Name("Notice")
      .Padding(24, 9)
      .Ground(theme::kRed, 24)
      .Border(2, theme::kCream)
      .Shadow(6)
      .At(anchor::kCenter)
      .Fading()
      .Bind(notice.bgNoti)
      .Bind(notice.canvasGroup)
      .AddTo(root.Add<Widget>().Object());
  auto& floating = root.Add<Floating>();
  floating.kind = Floater::FastNotice;
  floating.body = notice.bgNoti;
  floating.wrapped = notice.notiText;
  floating.rise = notice.yMovePos;
}

const Template kToast("Popups/PopupNotification", BuildToast);
const Template kHint("Popups/PopupForceNotification", BuildHint);
const Template kFastNoti("Items UI/FastNoti", BuildFastNoti);

}  // namespace
}  // namespace dunholt
