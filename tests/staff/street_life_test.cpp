// The life of the street in the real scene: walkers and planes, and the dances that are bought.
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/object_display_loader.h"
#include "player/player_value_manager.h"
#include "staff/ambience/bot.h"
#include "staff/ambience/speaker.h"
#include "staff/ambience/spline_controller.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

class StreetLifeTest : public GameTest {
 protected:
  void Start(const std::string& edits = "") {
    Play("load tests/saves/stocked_two_counters.json\n" + edits + "\nlaunch Gameplay\nwait 2");
  }

  template <class T>
  static T& First() {
    return *Scenes::Root().GetAllInChildren<T>().at(0);
  }
};

TEST_F(StreetLifeTest, WalkersAndPlanesComeAndGoWithinTheirLimits) {
  Start();
  std::size_t mostWalkers = 0;
  std::size_t mostPlanes = 0;
  const SceneObject& street = First<SplineController>().Object();
  std::vector<Ref<Bot>> first;
  for (int second = 0; second < 200; ++second) {
    StepSeconds(1);
    auto walkers = street.GetAllInChildren<Bot>();
    std::erase_if(walkers, [](const auto& bot) { return bot->CurrentState() != BotState::Move; });
    if (first.empty()) first = walkers;
    mostWalkers = std::max(mostWalkers, walkers.size());
    mostPlanes = std::max(mostPlanes, street.GetAllInChildren<Plane>().size());
  }
  EXPECT_EQ(mostWalkers, 8u);
  EXPECT_EQ(mostPlanes, 1u);
  EXPECT_FALSE(first.at(0));
}

// The player stands on the pavement, on its way and on one of its corners: the walkers go round him
// at arm's length, and on to the end of their way.
TEST_F(StreetLifeTest, WalkersStepRoundThePlayer) {
  Start();
  SceneObject& player = *PlayerValueManager::Instance()->playerTransform;
  const SceneObject& street = First<SplineController>().Object();
  const Vec3 places[] = {{4, 0, 2.9f}, {-14, 0, 2.9f}};
  for (const Vec3 place : places) {
    float closest = 100;
    int passed = 0;
    std::vector<Ref<Bot>> seen;
    for (int frame = 0; frame < 150 * 60; ++frame) {
      player.SetPosition(place + kUp * 0.9f);
      StepFrames();
      for (const Ref<Bot>& bot : street.GetAllInChildren<Bot>()) {
        if (bot->CurrentState() != BotState::Move) continue;
        const Vec3 gap = bot->GetInParents<ObjectDisplayLoader>()->Object().Position() - place;
        const float distance = glm::length(Vec2(gap.x, gap.z));
        closest = std::min(closest, distance);
        if (distance < 2 && std::ranges::count(seen, bot) == 0) seen.push_back(bot);
      }
    }
    for (const Ref<Bot>& bot : seen) passed += !bot || bot->CurrentState() != BotState::Move;
    EXPECT_GT(closest, 0.8f) << place.x;
    EXPECT_GE(passed, 2) << place.x;
  }
}

TEST_F(StreetLifeTest, DancesAreBoughtInTurnAndGiveTheMusicBack) {
  Start("set /userPrefs/mcoin 12\nset /userPrefs/ticket 1\nservice ads empty");
  const Animator& dancer = *First<MusicDance>().GetInChildren<Animator>();
  const MusicManager& music = *MusicManager::Instance();

  Play("walk Speaker\ntouch Speaker\ntap Pay\nwait 1");
  EXPECT_EQ(dancer.Current(), "Dance_1");
  EXPECT_FALSE(music.audioSource->IsPlaying());
  Play("touch Speaker\ntap Pay\ntap PopupSpeaker/Free\nwait 1");
  EXPECT_EQ(dancer.Current(), "Dance_2");
  EXPECT_EQ(Saved("/userPrefs/ticket"), Json(0));

  Play("touch Speaker\ntap PopupSpeaker/Free\nwait 12");
  EXPECT_TRUE(PopupHireSpeaker::Instance()) << "there was no ad";
  EXPECT_EQ(dancer.Current(), "Idle_1");
  EXPECT_TRUE(music.audioSource->IsPlaying());
  EXPECT_EQ(music.audioSource_Dance->volume, 0);
}

}  // namespace
}  // namespace dunholt
