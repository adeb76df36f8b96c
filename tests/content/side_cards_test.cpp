#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "framework/popups/popup.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using SideCardsTest = GameTest;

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

}  // namespace
}  // namespace dunholt
