// Room to spare, on a taller screen or beside a shorter page, goes around what a card or a dialog
// says and not between its parts: no empty band between a picture and its words.
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/platform/screen.h"
#include "engine/ui/inspect.h"
#include "monetisation/offers/popup_surprise_offer.h"
#include "monetisation/startup/popup_startup.h"
#include "player/hud/popup_game_play.h"
#include "shell/feedback/popup_survey.h"
#include "stock/shop/popup_shop.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

// 16:9 first: the shape that the cards are laid out for.
constexpr Vec2 kShapes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
// How much more a band may grow on another shape, in units.
constexpr float kSlack = 8;
// Between the words of two parts of a dialog, such as an answer and a button's caption, in units.
constexpr float kWidestGap = 60;

// The widest empty band, in units, from top to bottom between the parts of `holder` that are in
// sight, and also at its top and bottom edges if `edges`. Parts are what holds no other widget, and
// not what lies over most of it.
float WidestBand(SceneObject& holder, bool edges) {
  Widget& whole = *holder.Get<Widget>();
  const Rect outline = whole.WorldRect();
  const float unit = outline.Size().y / whole.LocalRect().Size().y;
  std::vector<Rect> parts;
  for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
    if (&each.widget->Object() == &holder || !each.widget->Object().IsUnder(holder)) continue;
    if (each.rect.Size().y > outline.Size().y * 0.6f || each.rect.Size().y < 1) continue;
    // Of what holds parts, only the parts count.
    if (std::ranges::any_of(each.widget->ChildWidgets(), &Widget::IsSwitchedOn)) continue;
    parts.push_back(each.rect);
  }
  std::ranges::sort(parts, std::greater{}, [](const Rect& part) { return part.max.y; });
  if (parts.empty()) return outline.Size().y / unit;
  float widest = edges ? outline.max.y - parts.front().max.y : 0;
  float reached = parts.front().min.y;
  for (const Rect& part : parts) {
    widest = std::max(widest, reached - part.max.y);
    reached = std::min(reached, part.min.y);
  }
  if (edges) widest = std::max(widest, reached - outline.min.y);
  return widest / unit;
}

class SpareRoomTest : public GameTest {
 protected:
  // Compares the bands with those on the first shape.
  void ExpectTogether(SceneObject& popup, const std::vector<std::string>& names,
                      bool edges = false) {
    for (const std::string& name : names) {
      const auto found = popup.Find(name);
      ASSERT_TRUE(found) << name;
      const float band = WidestBand(*found, edges);
      const auto [first, isFirst] = firstBands_.emplace(name, band);
      EXPECT_LE(band, first->second + kSlack) << name << " has an empty band";
    }
  }

  std::map<std::string, float> firstBands_;
};

TEST_F(SpareRoomTest, PacksPlansAndTheStartUpRoadKeepTheirPartsTogetherOnEveryShape) {
  for (const Vec2 shape : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
    Play("load tests/saves/ready_to_shop.json\nlaunch\nuntil Menu\nwait 1\ntap Shop\nwait 0.6");
    ExpectTogether(PopupShop::Instance()->Object(), {"VIP", "StarterPack", "NoAds3", "NoAds2"});
    // Scrolled to from the end of its section, a card has that section's name over it.
    Play("scroll PremiumPreview/Get\nwait 0.4\nsee Packs\ntap PremiumPreview/Get\nwait 0.6");
    ExpectTogether(PopupShop::Instance()->Object(), {"Weekly", "Monthly"});
    PopupShop::Dismiss();
    Play("wait 0.6\ntap StartUp\nwait 0.6");
    // The road's panel holds it with no more than a margin to spare.
    ExpectTogether(PopupStartup::Instance()->Object(), {"Road"}, true);
    Kill();
  }
}

TEST_F(SpareRoomTest, TheSurveyIsAsTallAsItsLongestPageOnEveryPage) {
  Play(R"(load tests/saves/ready_to_shop.json
          set /userPrefs/level 12
          remote show_force_update false
          remote show_survey true
          launch
          tap Menu
          tap PopupFunctionExtend/Support
          tap PopupSupport/Survey
          wait 0.6)");
  SceneObject& survey = PopupSurvey::Instance()->Object();
  const float height = survey.Find("Card")->Get<Widget>()->Size().y;
  float tightest = 1e6f;
  for (const char* answer : {"Serving customers", "Just right", ""}) {
    tightest = std::min(tightest, WidestBand(*survey.Find("Body"), false));
    EXPECT_NEAR(survey.Find("Card")->Get<Widget>()->Size().y, height, 1) << "the buttons moved";
    if (*answer) Play(fmt::format("tap \"{}\"\ntap Next\nwait 0.6", answer));
  }
  // Under the longest page, no empty band above the buttons.
  EXPECT_LE(tightest, kWidestGap);
  Kill();
}

TEST_F(SpareRoomTest, ASurpriseOfferOfThreeRewardsIsAsWideAsThem) {
  for (const Vec2 shape : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
    Play(R"(load tests/saves/ready_to_shop.json
            remote surprise_offer {"current": {"key": "harbour", "start_time": "3/1/2026", "end_time": "3/6/2026 18:00:00", "localizations": ["Harbour festival"], "items": {"cash": 300, "box": 2, "bait": 4}}}
            launch
            until PopupSurpriseOffer/Buy 10
            wait 1)");
    const auto& slots =
        PopupGamePlay::Instance()->Object().GetInChildren<PopupSurpriseOffer>()->mainRewards;
    Widget& panel = *slots.front()->Get<Widget>()->ParentWidget()->ParentWidget();
    float left = 1e6f, right = -1e6f;
    for (const Ref<SurpriseOfferRewardDisplay>& slot : slots) {
      if (!slot->Object().IsActive()) continue;
      left = std::min(left, slot->Get<Widget>()->WorldRect().min.x);
      right = std::max(right, slot->Get<Widget>()->WorldRect().max.x);
    }
    const Rect whole = panel.WorldRect();
    const float unit = whole.Size().x / panel.LocalRect().Size().x;
    EXPECT_LE((whole.Size().x - (right - left)) / unit, kWidestGap) << "the panel is wider";
    Kill();
  }
}

}  // namespace
}  // namespace dunholt
