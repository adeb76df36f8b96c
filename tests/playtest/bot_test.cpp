// The bot plays the lessons and whole days by touch, and the books balance.
#include <algorithm>

#include "engine/data/record.h"
#include "engine/platform/screen.h"
#include "framework/events/game_event.h"
#include "player/day/day_summary.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

constexpr float kCent = 0.01f;
constexpr float kTaxShare = 0.1f;

DayGameplayPrefs& Today() { return DataManager::Instance()->DayGameplayPrefs(); }

// Every movement of cash, sorted by what caused it.
struct Books {
  float sold = 0;      // the totals of the sales, as the days counted them
  float credited = 0;  // what the sales put in the till
  float bought = 0;
  float tax = 0;
  float taxDue = 0;
  float rewards = 0;
  int sales = 0;
  int movements = 0;
  float income = 0;  // the day's income when cash last moved

  // A counter counts the day's income just before it books the sale.
  bool IsSale() const { return Today().income != income; }

  void Sell(float credit) {
    ++sales;
    sold += Today().income - income;
    income = Today().income;
    credited += credit;
  }

  void Claim(float value) {
    ++movements;
    if (IsSale()) {
      Sell(value);
    } else {
      rewards += value;
    }
  }

  void Spend(float value) {
    ++movements;
    if (PopupDaySummary::Instance()) {
      // The summary has cleared the day's figures and pays the tax on them.
      tax += value;
      taxDue += income * kTaxShare;
      income = Today().income;
    } else if (IsSale()) {
      // Too much change can make a sale cost money.
      Sell(-value);
    } else {
      bought += value;
    }
  }
};

class BotTest : public GameTest {
 protected:
  static TutorialPrefs& Lessons() { return DataManager::Instance()->TutorialPrefs(); }
  static UserPrefs& User() { return DataManager::Instance()->UserPrefs(); }
  static int StepsDone() {
    const TutorialPrefs& lessons = Lessons();
    const Json flags = ToJson(lessons);
    return static_cast<int>(std::ranges::count(flags.Items(), Json(true))) +
           (lessons.payment1 >= 3) + (lessons.payment2 >= 5);
  }
};

TEST_F(BotTest, ThreeDaysOfTradeAddUpToTheCent) {
  Play("load tests/saves/tutorial-done.json\nlaunch");
  Tracked listener;
  const float start = User().money;
  Books books{.income = Today().income};
  GameEvent::ClaimCash.Subscribe(listener,
                                 [&](float value, Ref<SceneObject>) { books.Claim(value); });
  GameEvent::SpendMoney.Subscribe(listener, [&](float value) { books.Spend(value); });
  const int firstDay = Today().day;

  Play("bot days 3");

  EXPECT_EQ(Today().day, firstDay + 3);
  EXPECT_GE(books.sales, 30);
  EXPECT_GT(books.bought, 0);
  // The bot gives exact change, so each sale brings in what it cost.
  EXPECT_NEAR(books.credited, books.sold, books.sales * kCent);
  EXPECT_NEAR(books.tax, books.taxDue, 3 * kCent);
  EXPECT_NEAR(User().money - start, books.credited - books.bought - books.tax + books.rewards,
              books.movements * kCent / 10);
}

// On a 4:3 screen the end-of-day button lies where the bot looks for dialogs.
TEST_F(BotTest, EndsADayOnASquarerScreen) {
  Play("load tests/saves/tutorial-done.json");
  Play("set /dayGameplayPrefs/isEndDay true");
  Play("set /dayGameplayPrefs/timeInGameplay 780\nlaunch");
  Screen::Resize(1024, 768);
  const int firstDay = Today().day;
  Play("bot days 1");
  EXPECT_EQ(Today().day, firstDay + 1);
}

TEST_F(BotTest, TheLessonsCanBeFinishedWhateverStepTheGameWasLeftAt) {
  Play("launch");
  // A restart in the first checkout lesson begins it again, so each step is left once.
  int furthest = StepsDone();
  int relaunches = 0;
  for (int chore = 0; chore < 400 && !Lessons().buyShelfOrFreezer; ++chore) {
    Play("bot lesson");
    if (StepsDone() <= furthest) continue;
    furthest = StepsDone();
    Play("quit\nlaunch");
    ++relaunches;
  }
  EXPECT_GE(relaunches, 18);
  EXPECT_TRUE(Lessons().buyShelfOrFreezer);
  EXPECT_EQ(Lessons().payment1, 3);
  EXPECT_EQ(Lessons().payment2, 5);
}

}  // namespace
}  // namespace dunholt
