/*
 * Checks how the seven-day event counts login days and how mission progress becomes claimable.
 * Time is moved with Clock, progress is raised through GamePlayEvent, and both tests read the
 * outcome from the set of unclaimed missions in the save.
 */
#include "framework/events/game_play_event.h"
#include "monetisation/seven_day/event_clock.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class MissionProgressTest : public GameTest {
 protected:
  void Boot() {
    LaunchEmpty();
    DataManager::Instance();
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->HasBooted(); }));
  }

  static std::set<int>& Claimable() {
    return DataManager::Instance()->GameplayNotiPrefs().missionNotClaim;
  }
};

TEST_F(MissionProgressTest, LoginDaysAreUtcDatesAndAreCreditedAtTheNextStart) {
  Clock::Set(*DateTime::Parse("2026-03-05T23:30:00Z"));
  Boot();
  Clock::Advance(1800);
  EXPECT_EQ(SevenDayEvent::GetLoginDay(), 2);
  EXPECT_EQ(SevenDayEvent::RemainingTime().Days(), 6);
  EXPECT_EQ(Claimable(), std::set{1});
  GameManager::Instance()->RemoveMissionClaimed(1);
  Quit();
  Clock::Advance(3 * 86400);
  Boot();
  // The clock now stands at 9 March, day 5. The login mission of day d has the key 100 * (d - 1) +
  // 1, so days 2 to 5 are credited together as 101 to 401.
  EXPECT_EQ(Claimable(), (std::set{101, 201, 301, 401}));
  Clock::Advance(99 * 86400);
  EXPECT_EQ(SevenDayEvent::GetLoginDay(), 7);
}

TEST_F(MissionProgressTest, AllDaysCountTogetherAndAClaimedMissionStaysClaimed) {
  Boot();
  auto& records = DataManager::Instance()->SevenDayPrefs().missionPrefs;
  records.At(2).claimed = true;
  records[9902] = {};  // of no day, as a damaged save may hold
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kLevel, 2);
  GamePlayEvent::UpdateMissionProcess.Raise(MissionId::kLevel, 4);
  // Each raise adds its amount, 2 + 4 = 6, even to a claimed record, which still stays out of the
  // claimable set.
  EXPECT_EQ(records.At(2).currentProcess, 6);
  EXPECT_EQ(records.At(602).currentProcess, 6);
  EXPECT_EQ(Claimable(), (std::set{1, 102}));
}

}  // namespace
}  // namespace dunholt
