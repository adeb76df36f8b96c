// What stands in for advertisements, and the notice that announces one.
#include "content/kit/kit.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "monetisation/ads/popup_ads_break.h"
#include "services/ad_card.h"

namespace dunholt {
namespace {

using namespace kit;

// A view lies over the game's screens and under the loading overlay; a card lies over everything.
constexpr int kViewOrder = 50;
constexpr int kCardOrder = 200;

// Builds the card and hands its moving parts to AdCard: bar, status line and both buttons. The
// status has no text yet. Touches are blocked, so the screens that still show faintly through the
// backdrop cannot be pressed.
void BuildAdCard(SceneObject& root) {
  root.Add<ScreenCanvas>().order = kCardOrder;
  auto& card = root.Add<AdCard>();
  const Element body =
      Column(Prize(Emoji("📺")), Label(Term("Ads/Explanation")),
             Bar(theme::kAmber).Bind(card.progress), Heading().Bind(card.status),
             Row(QuietButton("Skip", Term("Ads/Skip")).Bind(card.skipButton),
                 MainButton("Finish", Term("Ads/Finish")).Bind(card.finishButton)));
  Layer(Backdrop().Tint(theme::kBackdrop.WithAlpha(0.94f)),
        DialogCard(Term("Ads/Title"), body, {.color = theme::kAmber}).At(anchor::kCenter))
      .BlocksTouches()
      .AddTo(root);
}

// One builder for both shapes of view, which differ just in size and in the corner they keep to.
// The swatch is clear, so what shows at first is the badge inside it.
void BuildAdView(SceneObject& root, Vec2 size, Vec2 corner) {
  root.Add<ScreenCanvas>().order = kViewOrder;
  auto& view = root.Add<AdView>();
  Swatch(kClear, size.x, size.y, 0)
      .Bind(view.backdrop)
      .Add(Row(Picture(Icon::Ad, 34), Label(Term("Ads/Title")).OneLine())
               .Align(anchor::kCenter)
               .Ground(theme::kCream, 10)
               .Border(2, theme::kAmber)
               .Stretch(2))
      .At(corner)
      .AddTo(root);
}

void BuildAdsBreak(SceneObject& root) {
  auto& popup = root.Add<PopupAdsBreak>();
  Overlay(
      popup,
      Layer(
          Swatch(theme::kSmoke, 360, 124, 24)
              .Bind(popup.bgNoti)
              .Add(Heading(Term("Ads/Break"))
                       .OneLine()
                       .Bind(popup.txtContent)
                       .At(anchor::kTop, 0, -12))
              .Add(Amount(Icon::Ad, "3", 44).Bind(popup.txtTimeCountDown).At(anchor::kBottom, 0, 8))
              .Ink(kWhite)
              // Below the middle: the lesson line and the notices are above it.
              .At(anchor::kCenter, 0, -150)));
  // Starts invisible, though it is fully built. GetOrAdd takes the group that the root may already
  // have instead of adding a second.
  root.GetOrAdd<CanvasGroup>().SetAlpha(0);
}

// The names of the card and of both views come from constants of the classes themselves, so a
// renamed template stays in step with them.
const Template kCard(std::string(AdCard::kTemplate), BuildAdCard);
// A template's builder takes just the root, so the lambda supplies the size and the corner.
const Template kBanner(std::string(AdView::kBannerTemplate), [](SceneObject& root) {
  BuildAdView(root, {320, 50}, anchor::kBottom);
});
const Template kRectangle(std::string(AdView::kRectangleTemplate), [](SceneObject& root) {
  BuildAdView(root, {300, 250}, anchor::kTopLeft);
});
const Template kAdsBreak("Popups/PopupAdsBreak", BuildAdsBreak);

}  // namespace
}  // namespace dunholt
