/*
 * Tests the script language that the other tests play the game with, mostly in the Sandbox scene.
 * Scripts go in through Play, which returns the values they print, or through ExpectErrors, which
 * wants them to fail for a given reason. The game lives on between calls within a test, so each
 * script starts from where the last one left the scene. Results are read from the printed values,
 * from the visitor's position and from its list of used objects.
 */
#include <fstream>

#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/png.h"
#include "engine/scene/scenes.h"
#include "sandbox/sandbox.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using Names = std::vector<std::string>;

class PlaytestTest : public GameTest {
 protected:
  // Runs each script in turn and looks for the reason anywhere in its error. A script that
  // succeeds fails the check too, as its error lacks the reason. The cases share one game, so
  // their order matters.
  void ExpectErrors(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [lines, reason] : cases) {
      const std::string error = PlayError(lines);
      EXPECT_NE(error.find(reason), std::string::npos) << lines << "\ngave: " << error;
    }
  }

  // Looked up afresh on each call and dereferenced at once, so the Sandbox must have been launched
  // before.
  SandboxVisitor& Visitor() { return *Scenes::FindFirst<SandboxVisitor>(); }
  Vec3 Where() { return Visitor().Object().Position(); }
};

TEST_F(PlaytestTest, AWrongLineIsNamedWithItsReason) {
  ExpectErrors({
      {"# note\n\n  lunch", "script:3: lunch: unknown command \"lunch\"; nearest: \"launch\""},
      {"tap", "expected: tap WIDGET"},
      {"wait 1", "not running"},
      {"clock soon", "\"soon\" is not a number"},
      {"pref a \"b", "quote is not closed"},
      {"set /a word", "not JSON"},
      {"load nowhere.json", "cannot open nowhere.json"},
      {"service pigeon fail", "pigeon"},
      {"launch Nowhere", "Nowhere"},
      {"launch Sandbox\nset /a 1", "before launch"},
  });
}

TEST_F(PlaytestTest, StagesAndComparesTheSave) {
  std::ofstream(Profile() / "save.json") << R"({"user": {"money": 12.5, "level": 3}})";
  // Quotes keep the # in "Ann #1" as text, while the bare one after it starts a comment. Lengths
  // count members for an object and characters for a text: /user has gained a name and holds 3,
  // and "Ann #1" has 6.
  Play("load " + (Profile() / "save.json").string() + R"(
      set /user/name "Ann #1"  # a comment
      set /user/level 4
      expect /user/name == "Ann #1"
      expect /user/money > 12
      expect /user/money <= 12.5
      expect /user/level != 3
      length /user == 3
      length /user/name >= 6)");
  // The value comes back as the number 4 and not as text, so set has read its argument as JSON.
  EXPECT_EQ(Play("get /user/level"), std::vector{Json(4)});
  ExpectErrors({
      {"expect /user/money < 12.5", "it is 12.5"},
      {"expect /user/money = 1", "unknown comparison"},
      {"expect /user/name > 1", "no order"},
      {"expect /user/cash != 1", "/user has money, level, name"},
      {"length /user < 3", "it has 3"},
      {"length /user/money == 1", "12.5 has no length"},
  });
}

TEST_F(PlaytestTest, ALoggedErrorFailsItsLineUnlessAllowed) {
  auto& timer = LaunchEmpty().AddChild("Timer").Add<Component>();
  timer.After(1, [] { Log::Error("first fault"); });
  timer.After(2, [] { Fail("second fault"); });
  ExpectErrors({{"allow first fault\nwait 1.5\nwait 1",
                 "script:3: wait 1: the game logged an error: second"}});
}

TEST_F(PlaytestTest, WorksEveryWidget) {
  // The raw string hands \b and \n to the script unread. There the backspace removes the last x,
  // so "Zoë Xx" becomes "Zoë X", and the new line enters it. Row?@2 takes the second match of the
  // pattern, which is Row1 because the rows count from 0.
  Play(R"(launch Sandbox
      press Hand
      see Hand held
      release
      see Hand released
      tap Widgets
      until Dialog/Switch
      tap Switch
      see Switch on
      slide Slider 0.75
      see Slider at 0.75
      tap Name
      type "Zoë Xx\b\n"
      see "Hello, Zoë X"
      tap Row?@2
      see Row1 tapped
      scroll Row11
      tap "Row 11"
      see Row11 tapped
      see Cell 1
      unseen Cell 20
      tap Close
      unseen Every widget)");
}

TEST_F(PlaytestTest, SaysWhyAFingerCannotReach) {
  LaunchScene("Sandbox");
  // The order carries state: the Dialog is still off for the first case, and what the tap on Open
  // brings up stays there to cover Hand, the stick and the world in later cases. The pause comes
  // last since it puts the game in the background.
  ExpectErrors({
      {"tap Switch", "because Dialog is switched off"},
      {"tap Widgest", "nearest: \"Widgets\""},
      {"tap Till", "is an object"},
      {"walk Til", "nearest: \"Till\""},
      {"touch Till", "is behind"},
      {"type hello", "no text field"},
      {"tap Open\ntap Hand", "Hand is covered by"},
      {"stick 0 1 1", "Stick is covered by"},
      {"aim Corner", "the world is covered by"},
      {"tap Row11", "scrolled out of view"},
      {"until Locked 1", "not interactable"},
      {"pause\ntap Close", "in the background"},
  });
}

TEST_F(PlaytestTest, WalksRoundObstaclesAndTouchesOnlyWhatItIsToldTo) {
  Play("launch Sandbox\nwalk Till\naim Till");
  // Walking to an object and aiming at it must not use it; only touch adds to the list.
  EXPECT_EQ(Visitor().used, Names{});
  Play("touch Till\nwalk Rack_6\ntouch Rack_6");
  EXPECT_EQ(Visitor().used, (Names{"Till", "Rack_6"}));
  EXPECT_LT(Where().z, Scenes::Find("Rack_6")->Position().z) << "it stands at the rack's front";
  Play("walk Corner");
  EXPECT_LT(glm::distance(Where(), Vec3(9, 0, 9)), 0.3f);
}

TEST_F(PlaytestTest, AimsWhateverTheSensitivityAndSmoothing) {
  LaunchScene("Sandbox");
  // The targets take turns: subtracting from (0, 4, -18) gives (-3, 3.8, -6), and doing it again
  // gives the first point back. Every round therefore has to turn the head anew.
  Vec3 point(3, 0.2f, -12);
  for (const auto& [sensitivity, smoothing] :
       {std::pair{12.f, 5.f}, {2.f, 5.f}, {40.f, 3.f}, {6.f, 60.f}}) {
    Visitor().sensitivity = sensitivity;
    Visitor().smoothing = smoothing;
    Fingers().AimAt(point);
    StepSeconds(1);
    const SceneObject& head = *Visitor().head;
    // A dot product of 0.9999 allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(head.Forward(), Normalized(point - head.Position())), 0.9999f)
        << sensitivity;
    point = Vec3(0, 4, -18) - point;
  }
}

TEST_F(PlaytestTest, CatchesSomeoneWhoIsWalking) {
  Play("launch Sandbox\nwait 1");
  // The others are switched off so that none of them can get in the way or take the touch.
  for (const Ref<SceneObject>& other : Scenes::Find("Sandbox")->Children()) {
    if (other->name.starts_with("Walker_") && other->name != "Walker_25") other->Off();
  }
  // The only walker left keeps to the open floor.
  SceneObject& walker = *Scenes::Find("Walker_25");
  walker.Get<NavAgent>()->Warp({-9, 0, -7.5f});
  walker.Get<NavAgent>()->speed = 0.8f;
  // The way is 18 long and takes over 22 seconds at speed 0.8, so the walker is still moving while
  // the script goes after it.
  walker.Get<NavAgent>()->SetDestination({9, 0, -7.5f});
  Play("walk Walker_25\ntouch Walker_25");
  EXPECT_EQ(Visitor().used, Names{"Walker_25"});
}

TEST_F(PlaytestTest, KeysPutFingersOnlyWhereFingersCouldGo) {
  LaunchScene("Sandbox");
  InputFeed::PressKey(Key::A);
  InputFeed::PressKey(Key::Space);
  Play("wait 0.5\nsee Hand held");
  // Both keys are let go before Open is tapped, so the visitor stands still when its place is
  // noted.
  InputFeed::ReleaseKey(Key::A);
  InputFeed::ReleaseKey(Key::Space);
  Play("wait 0.2\nsee Hand released\ntap Open");
  const Vec3 stopped = Where();
  EXPECT_NEAR(stopped.x, -2, 0.3f);

  // The controls are covered now, where a finger could not reach them, so the keys may neither
  // move the visitor nor hold the hand.
  InputFeed::PressKey(Key::W);
  InputFeed::PressKey(Key::E);
  Play("wait 0.5\nunseen Hand held");
  EXPECT_LT(glm::distance(Where(), stopped), 0.001f);
}

TEST_F(PlaytestTest, TheSandboxSettlesAndIsDrawnWithinTheBudgets) {
  const std::vector<Json> printed =
      Play("launch Sandbox\nwait 10\nobjects Prop\nstats\nshot " + (Profile() / "a.png").string());
  // Only commands that report something add to the result: launch and wait add nothing, so objects
  // is at 0 and stats at 1.
  EXPECT_EQ(printed[0].Size(), 3000u);
  EXPECT_GE(printed[1]["frames"].AsInt(), 600);
  EXPECT_LE(printed[1]["draw_calls"].AsInt(), 100);
  EXPECT_LE(printed[1]["triangles"].AsInt(), 100'000);
  // The lower bound keeps an empty picture from passing as one within the budget.
  EXPECT_GT(printed[1]["triangles"].AsInt(), 5'000);
  EXPECT_EQ(ReadPng(Profile() / "a.png").width, 1280);
  // The picture is written beside the play, and a failed write still fails the script.
  ExpectErrors({{"shot /proc/a.png", "Cannot write the picture /proc/a.png"}});
  for (const Ref<RigidBody>& box : Scenes::Root().GetAllInChildren<RigidBody>()) {
    // After ten seconds each box must have come to rest, and the height check below shows that
    // none has dropped out of the scene.
    EXPECT_TRUE(box->IsSleeping()) << box->Object().name;
    EXPECT_GT(box->Object().Position().y, 0.15f) << box->Object().name;
  }
}

}  // namespace
}  // namespace dunholt
