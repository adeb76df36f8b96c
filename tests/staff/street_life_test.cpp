// The life of the street in the real scene: walkers and planes, and the dances that are bought.
#include <map>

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

// Watches the street over long stretches of game time, counting walkers and planes and measuring
// how straight the walkers go, and then buys dances at the speaker. Walkers and planes are read
// again from under the SplineController after each step, because they come and go. First uses
// at(), so a scene without the wanted component throws instead of giving a bad reference.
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
    // Bots in other states are not out walking and would spoil the count.
    std::erase_if(walkers, [](const auto& bot) { return bot->CurrentState() != BotState::Move; });
    if (first.empty()) first = walkers;
    mostWalkers = std::max(mostWalkers, walkers.size());
    mostPlanes = std::max(mostPlanes, street.GetAllInChildren<Plane>().size());
  }
  // Equality also shows that the limit is reached, which a mere upper bound would not.
  EXPECT_EQ(mostWalkers, 8u);
  EXPECT_EQ(mostPlanes, 1u);
  // The reference turns empty once its bot is destroyed, so the first walker seen has left for
  // good.
  EXPECT_FALSE(first.at(0));
}

// The cosine of the angle between a step and the line to the node that it heads for most nearly.
float StraightestAtANode(Vec3 from, Vec3 to, const PathController& path) {
  // -1 is the lowest cosine. With one node dead ahead and another square to the step, the values
  // are 1 and 0, and 1 is returned.
  float best = -1;
  for (const Ref<SceneObject>& node : path.nodes) {
    best = std::max(best, glm::dot(Normalized(to - from), Normalized(node->Position() - from)));
  }
  return best;
}

// Each step heads straight for a node, also where the player stands on the way.
TEST_F(StreetLifeTest, WalkersGoStraightFromNodeToNode) {
  Start();
  SceneObject& player = *PlayerValueManager::Instance()->playerTransform;
  const SceneObject& street = First<SplineController>().Object();
  // The second number is the world's z, not its height.
  const Vec2 onTheWay{4, 2.35f};
  std::map<const Bot*, Vec3> last;
  float worstStep = 1, closestToPlayer = 100;
  for (int frame = 0; frame < 120 * 60; ++frame) {
    // Put back before each frame, so that he stays in the way whatever moves him.
    player.SetPosition({onTheWay.x, 0.9f, onTheWay.y});
    StepFrames();
    for (const Ref<Bot>& bot : street.GetAllInChildren<Bot>()) {
      if (bot->CurrentState() != BotState::Move || !bot->path) continue;
      const Vec3 at = bot->GetInParents<ObjectDisplayLoader>()->Object().Position();
      const auto seen = last.find(&*bot);
      // A bot's first sighting has no step to judge, and a move under 0.0001 is too short to give
      // a dependable direction.
      if (seen != last.end() && SquaredDistance(seen->second, at) > 1e-8f) {
        worstStep = std::min(worstStep, StraightestAtANode(seen->second, at, *bot->path));
      }
      last[&*bot] = at;
      closestToPlayer = std::min(closestToPlayer, glm::distance(Vec2(at.x, at.z), onTheWay));
    }
  }
  // This allows a turn of about 0.8 degrees off the line.
  EXPECT_GT(worstStep, 0.9999f);
  // Unless someone passes this close, the straight steps say nothing about walking past the
  // player.
  EXPECT_LT(closestToPlayer, 0.3f) << "nobody came his way";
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

  // The ticket is spent and the ads are empty, so no third dance starts. The 12 seconds let the
  // second one run out, after which the store's music must be back.
  Play("touch Speaker\ntap PopupSpeaker/Free\nwait 12");
  EXPECT_TRUE(PopupHireSpeaker::Instance()) << "there was no ad";
  EXPECT_EQ(dancer.Current(), "Idle_1");
  EXPECT_TRUE(music.audioSource->IsPlaying());
  EXPECT_EQ(music.audioSource_Dance->volume, 0);
}

}  // namespace
}  // namespace dunholt
