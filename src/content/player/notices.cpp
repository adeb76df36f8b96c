// The toast, the hint and the fast notice. Each has a lane of its own down the middle of the
// screen.
#include "player/hud/notices.h"

#include "content/kit/kit.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr float kToastAboveCentre = 96;
constexpr float kHintOverBottom = 64;
constexpr float kHintBelowDialog = -310;
constexpr float kWidestText = 560;

void BuildNotice(NoticePopup& popup, const Element& look) {
  popup.ignoreMaskClose = true;
  Overlay(popup, Layer(look.Fading(0).Bind(popup.bgNoti).Bind(popup.txtContent)));
}

void BuildToast(SceneObject& root) {
  BuildNotice(root.Add<PopupNotification>(), Toast().At(anchor::kCenter, 0, kToastAboveCentre));
}

void BuildHint(SceneObject& root) {
  const Element inforIcon = Stack(Swatch(theme::kTeal, 34, 34, 17), Picture(Icon::Info, 24));
  auto& hint = root.Add<PopupForceNotification>();
  hint.usualHeight = kHintOverBottom;
  hint.dialogPlace = {0, kHintBelowDialog};
  BuildNotice(hint, Row(inforIcon, Label().FontSize(22).MaxWidth(kWidestText))
                        .Name("Hint")
                        .Gap(10)
                        .Padding(7, 6, 20, 6)
                        .Ground(theme::kCream.WithAlpha(0.95f), 23)
                        .Shadow(6)
                        .At(anchor::kCenter));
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
}

const Template kToast("Popups/PopupNotification", BuildToast);
const Template kHint("Popups/PopupForceNotification", BuildHint);
const Template kFastNoti("Items UI/FastNoti", BuildFastNoti);

}  // namespace
}  // namespace dunholt
