// The flags of a placeable item, which its displays follow.
#include "stock/placement/game_item_status.h"

#include <string>

#include "engine/world_test.h"

namespace dunholt {
namespace {

using ItemStatusTest = WorldTest;

// Drives one GameItemStatus through its setters and gathers what two subscriptions deliver in one
// string, so values and order are checked together.
TEST_F(ItemStatusTest, ASubscriberHearsThePresentValueAtOnceThenEverySetFlagAndEveryRealChange) {
  GameItemStatus& status = Scenes::Root().AddChild("shelf").Add<GameItemStatus>();
  status.PositionValid(true);
  std::string heard;
  status.SubscribeToPositionValidStatusUpdate(*this,
                                              [&](bool valid) { heard += valid ? "T" : "F"; });
  status.SubscribeToStatusChange(
      *this, [&](GameItemState state) { heard += std::to_string(static_cast<int>(state)); });
  status.PositionValid(true);
  status.PositionValid(false);
  status.CurrentState(GameItemState::None);
  status.CurrentState(GameItemState::Moving);
  status.CurrentState(GameItemState::Moving);
  // T and 0 are the present values, handed over on subscribing. Setting true again still brings a
  // T, then F, while None again brings nothing and Moving twice brings one 3.
  EXPECT_EQ(heard, "T0TF3");

  status.UnsubscribeToPositionValidStatusUpdate(*this);
  status.PositionValid(true);
  status.CurrentState(GameItemState::None);
  EXPECT_EQ(heard, "T0TF30");
}

}  // namespace
}  // namespace dunholt
