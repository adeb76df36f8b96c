#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/building/site_models.h"
#include "content/people/person.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "framework/popups/popup.h"
#include "player/aim/identify_objects.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using SideCardsTest = GameTest;

// In pixels: how far right the camera shows a point this far right of the object's middle.
float RightEdgeOnScreen(const SceneObject& object, float halfWidth) {
  const Camera& camera = *Camera::Main();
  const Vec3 side = camera.Object().Rotation() * kRight * halfWidth;
  return camera.WorldToScreen(object.Position() + kUp + side).x;
}

// The guard's card is the tallest beside a close-up: it ran down to the screen's bottom edge.
TEST_F(SideCardsTest, TheTallestStandsUnderTheTopBarAndOffTheBottomEdge) {
  Play(
      "load tests/saves/ready_to_shop.json\nset /userPrefs/money 2000\nset /userPrefs/mcoin 90\n"
      "launch Gameplay\nwait 2\nwalk Computer\ntouch Computer\ntap ServicesGroup\n"
      "scroll Service_Guard/Buy\ntap Service_Guard/Buy\nwait 3\nwalk Guard\ntouch Guard\n"
      "wait 0.6\nsee \"Security guard\"");
  const Ref<SceneObject> popup = Scenes::Root().Find("PopupHireSecurity");
  ASSERT_TRUE(popup);
  const Rect card = popup->Get<BasePopup>()->bgScale->Get<Widget>()->WorldRect();
  const float unit = Screen::Size().y / 720;
  EXPECT_GE(card.min.y, 12 * unit);
  // Below the foot of the mcoin timer, which hangs under the balances.
  EXPECT_LE(card.max.y, Screen::Size().y - 92 * unit);
}

// Beside its dialog, a close-up keeps whom it shows in the middle of the picture, where the aim is:
// he stays outlined, not whoever stands beside him, and the card leaves him whole.
TEST_F(SideCardsTest, EachCloseUpKeepsWhomItShowsUnderTheAim) {
  struct Shown {
    std::string name, dialog, answer;
    float halfWidth = people::kRadius;
  };
  struct Case {
    std::string save, edits;
    std::vector<Shown> shown;
  };
  const std::string staff =
      "set /userPrefs/level 11\nset /tutorialPrefs/isTrailCashier true\n"
      "set /servicePrefs/isBuyServiceSecurityStaff true";
  const Case cases[] = {
      {"stocked_two_counters.json",
       staff,
       {{"Cleaner", "PopupHireCleaner", "Close"},
        {"Stocker", "PopupHireWarehouseStat", "Close"},
        {"Guard", "PopupHireSecurity", "Close"},
        {"Char_Cashier_0", "PopupHireCashier", "Close"},
        {"Char_Cashier_1", "PopupHireCashier", "Close"},
        {"Char_Cashier_2", "PopupHireCashier", "Close"}}},
      {"plot_for_sale.json",
       "",
       {{"HouseBoard", "PopupUnlockGround", "Buy", house_art::kSaleBoardSize.x / 2},
        {"Worker", "PopupHireWorkerClearGround", "Close"}}},
  };
  for (const Case& test : cases) {
    // The candidates for the registers take a while to walk to their places.
    Play(fmt::format("load tests/saves/{}\n{}\nlaunch Gameplay\nwait 12", test.save, test.edits));
    for (const Shown& shown : test.shown) {
      Play(fmt::format("walk {0}\ntouch {0}\nuntil {1}\nwait 1", shown.name, shown.dialog));
      const IdentifyObjects& aim = *IdentifyObjects::Instance();
      ASSERT_TRUE(VirtualCamera::Live()) << shown.name;
      Widget& card = *Scenes::Root().Find(shown.dialog)->Get<BasePopup>()->bgScale->Get<Widget>();
      for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        Screen::Resize(width, height);
        StepSeconds(0.3);
        EXPECT_TRUE(aim.IsDetect() && aim.targetTransform->name == shown.name)
            << shown.name << ", not " << (aim.IsDetect() ? aim.targetTransform->name : "nothing");
        EXPECT_LT(RightEdgeOnScreen(*aim.targetTransform, shown.halfWidth), card.WorldRect().min.x)
            << shown.name << " at " << width;
      }
      Play(fmt::format("tap {}/{}\nwait 1", shown.dialog, shown.answer));
    }
    Kill();
  }
}

}  // namespace
}  // namespace dunholt
