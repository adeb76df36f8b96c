/*
 * Checks a launched game from outside: which lifecycle calls components hear, what time does in
 * the background, what outlasts a kill, whether a seeded run repeats, and how wrong options are
 * reported. The launch tests drive the game with short scripts through Play, while the replay test
 * runs a whole script of its own.
 */
#include <sstream>

#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using GameLaunchTest = GameTest;

// Appends a word for each call, so one string comparison checks both which calls came and their
// order.
class Witness : public Component {
 public:
  explicit Witness(std::string& heard) : heard_(heard) {}

 private:
  void ApplicationFocused(bool focused) override { heard_ += focused ? "focus " : "blur "; }
  void ApplicationPaused(bool paused) override { heard_ += paused ? "pause " : "resume "; }
  void ApplicationQuit() override { heard_ += "quit "; }

  std::string& heard_;
};

TEST_F(GameLaunchTest, TellsOfPauseAndQuitButNotOfAKill) {
  std::string heard;
  LaunchEmpty().AddChild("Witness").Add<Witness>(heard);
  Play("pause\n pause\n resume\n quit");
  // The second pause adds nothing, focus is lost before the pause and regained after the resume,
  // and quitting blurs first.
  EXPECT_EQ(heard, "blur pause resume focus blur quit ");

  heard.clear();
  LaunchEmpty().AddChild("Witness").Add<Witness>(heard);
  Kill();
  EXPECT_EQ(heard, "");
}

TEST_F(GameLaunchTest, InTheBackgroundOnlyTheClockRuns) {
  LaunchEmpty();
  const DateTime start = Clock::UtcNow();
  Play("wait 2\n pause\n wait 60\n clock +3600\n resume\n wait 1");
  // Game time counts only the waits in the foreground: 2 + 1 = 3.
  EXPECT_NEAR(Time::Now(), 3, 0.01);
  // The clock counts everything: 2 + 60 + 3600 + 1 = 3663.
  EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 3663, 0.01);
}

TEST_F(GameLaunchTest, ASecondLaunchKeepsOnlyWhatWasCommitted) {
  LaunchEmpty();
  const float firstDraw = Random::Value();
  Preferences().SetInt("kept", 1);
  Preferences().Commit();
  // Set after the commit, so it exists only in memory when the game is killed.
  Preferences().SetInt("lost", 1);
  Screen::SetFrameCap(30);
  Kill();

  LaunchEmpty();
  EXPECT_TRUE(Preferences().Has("kept"));
  EXPECT_FALSE(Preferences().Has("lost"));
  // The cap of 30 set before the kill must not leak into the new launch, and the random sequence
  // must start over.
  EXPECT_EQ(Screen::FrameCap(), 60);
  EXPECT_EQ(Random::Value(), firstDraw);
}

// The stored save after a first launch, the tutorial and some random play.
std::string SaveAfterPlay(std::uint64_t seed) {
  playtest::Script script({.seed = seed}, [](const Json&) {});
  std::istringstream lines("launch\n bot tutorial\n monkey 10\n quit");
  script.Run(lines, "play");
  return PreferenceStore(script.run.Options().profile).GetString("dataKey");
}

TEST(GameReplayTest, TheSameSeedClockAndTouchesGiveTheSameSaveByteForByte) {
  const std::string first = SaveAfterPlay(9);
  // Keeps the comparison below from passing on two empty or trivial saves.
  EXPECT_GT(first.size(), 1000u);
  EXPECT_EQ(SaveAfterPlay(9), first);
  // Shows that the seed really reaches the play; otherwise the equality above would prove little.
  EXPECT_NE(SaveAfterPlay(10), first);
}

std::string OptionError(std::vector<const char*> arguments) {
  // Takes the place of the program's name, which comes first in argv.
  arguments.insert(arguments.begin(), "dunholt");
  try {
    ParseGameOptions(static_cast<int>(arguments.size()), arguments.data());
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(GameOptionsTest, AWrongOptionIsNamedInOneLine) {
  EXPECT_EQ(OptionError({"--size", "800x600", "--fullscreen", "--scene", "Gameplay"}), "");
  const std::vector<const char*> cases[] = {
      {"--fulscreen"},      {"--profile"},          {"--size", "800"}, {"--size", "0x600"},
      {"--size", "80x60x"}, {"--scene", "Nowhere"}, {"--profile", ""}};
  for (const auto& arguments : cases) {
    const std::string error = OptionError(arguments);
    EXPECT_NE(error, "") << arguments.front();
    // The last argument of each case is the one at fault, either a bad value or a lone flag, and
    // the message has to quote it.
    EXPECT_NE(error.find(arguments.back()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace dunholt
