/*
 * Covers a mixed set of tools in a test world: a k-d tree, touch tracking and dragging, a physical
 * ragdoll, the debug overlays and a few helpers. Input comes from InputFeed, and a Step() after
 * each change lets the components see it as a frame of its own. The ragdoll and overlay tests
 * build a small world first, then read the components' public state after the simulation has run.
 */
#include <fstream>

#include "content/framework/debug_overlays.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/folders.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/world_test.h"
#include "framework/debug/debug_overlays.h"
#include "framework/events/game_event.h"
#include "framework/input/touch_components.h"
#include "framework/ragdoll/ragdoll_character.h"
#include "framework/ragdoll/ragdoll_creator.h"
#include "framework/utils/bot_name.h"
#include "framework/utils/helper.h"
#include "framework/utils/kd_tree.h"

namespace dunholt {
namespace {

using Toolbox = WorldTest;

TEST_F(Toolbox, TheKdTreeAgreesWithBruteForce) {
  RandomSource random;
  for (const bool just2D : {false, true}) {
    KdTree<Probe> tree(just2D);
    EXPECT_FALSE(tree.FindClosest(kZero));
    for (int i = 0; i < 300; ++i) tree.Add(AddProbe());
    // The items move after they were added, so the splits chosen at insertion no longer fit them.
    for (const Ref<Probe>& item : tree) item->Object().SetPosition(random.InsideSphere());
    tree.RemoveAt(0);
    EXPECT_EQ(tree.Count(), 299);
    for (int query = 0; query < 200; ++query) {
      const Vec3 point = random.InsideSphere();
      const auto distance = [&](const Ref<Probe>& item) {
        // In the flat case the y factor is 0, so height does not count in the scan either.
        return SquaredLength((item->Object().Position() - point) * Vec3(1, !just2D, 1));
      };
      ASSERT_EQ(tree.FindClosest(point), *std::ranges::min_element(tree, {}, distance));
    }
    // Fewer than 100 of 299 items looked at on average shows that searches really skip branches.
    EXPECT_LT(tree.AverageSearchLength, 100);
    EXPECT_THROW(tree.RemoveAt(299), std::out_of_range);
  }
}

// Points at 0, 5 and 10 on x, added in that order, make a chain to the right. A search visits a far
// side only when it could hold something nearer, and measures items where they are now, while the
// shape of the tree follows moved items only at a rebuild, at most `rate` times a second.
TEST_F(Toolbox, TheKdTreeKeepsTheShapeOfItsInsertionsUntilItIsRebuilt) {
  KdTree<Probe> tree;
  std::vector<Ref<Probe>> probes;
  for (const float x : {0.f, 5.f, 10.f}) {
    probes.push_back(AddProbe());
    probes.back()->Object().SetPosition({x, 0, 0});
    tree.Add(probes.back());
  }
  EXPECT_EQ(tree.FindClosest({6, 0, 0}), probes[1]);
  EXPECT_EQ(tree.FindClose({6, 0, 0}), probes);
  tree.RemoveAt(0);
  // The query lies 55 from the item at 5 and 55 from its splitting plane, so nothing beyond can be
  // nearer and the item at 10 is not visited.
  EXPECT_EQ(tree.FindClose({-50, 0, 0}), std::vector{probes[1]});
  probes[2]->Object().SetPosition({7, 0, 0});
  // At 7 the moved item is 0.5 away and the one at 5 is 1.5 away.
  EXPECT_EQ(tree.FindClosest({6.5f, 0, 0}), probes[2]) << "measured where it was added";

  KdTree<Probe> flat(true);
  flat.AddAll({probes[1], probes[2]});
  flat.UpdatePositions(2);
  probes[2]->Object().SetPosition({-50, 60, 0});
  // At two rebuilds a second, 0.2 s is too soon and the old shape still hides the moved item;
  // after 0.6 s the rebuild goes through.
  Run(0.2f);
  flat.UpdatePositions(2);
  EXPECT_EQ(flat.FindClosest({-45, 0, 0}), probes[1]) << "rebuilt again within half a second";
  Run(0.4f);
  flat.UpdatePositions(2);
  EXPECT_EQ(flat.FindClosest({-45, 0, 0}), probes[2]) << "height counted on the ground plane";
  // On the ground the item at -50 is 5 away, but with its height of 60 it is about 60.2 away, so
  // the one at 5, only 50 away, wins here.
  tree.UpdatePositions();
  EXPECT_EQ(tree.FindClosest({-45, 0, 0}), probes[1]) << "height counted in space";
}

TEST_F(Toolbox, ATrackerFollowsOnlyTheFirstFinger) {
  auto& tracker = Scenes::Root().AddChild("input").Add<GameInput>();
  tracker.onFingerDown.Subscribe(*this,
                                 [&](const Touch& t) { journal += fmt::format("down{} ", t.id); });
  tracker.onFingerUp.Subscribe(*this,
                               [&](const Touch& t) { journal += fmt::format("up{} ", t.id); });
  for (const int finger : {1, 2}) InputFeed::Press(finger, {10, 10}), Step();
  for (const int finger : {2, 1}) InputFeed::Release(finger), Step();
  // Both presses report touch id 0, and the two releases give a single up.
  EXPECT_EQ(journal, "down0 down0 up0 ");
}

TEST_F(Toolbox, ADraggedObjectFollowsAtOnceOrGlidesOn) {
  auto& camera = Scenes::Root().AddChild("camera", {0, 0, -5}).Add<Camera>();
  // A negative damping follows the finger at once; a positive one lags behind and coasts after the
  // release.
  for (const float damping : {-1.f, 10.f}) {
    SceneObject& object = Scenes::Root().AddChild("object");
    auto& drag = object.Add<InputTranslate>();
    drag.damping = damping;
    drag.inertia = 0.5f;
    drag.OnTranslate.Subscribe(object, &SceneObject::SetPosition);
    // Distance from the world origin, where the object starts, in screen pixels, so it compares
    // directly with the finger's 100.
    const auto travelled = [&] {
      return camera.WorldToScreen(object.Position()).x - camera.WorldToScreen(kZero).x;
    };
    InputFeed::Press(1, {100, 100}), Step();
    InputFeed::Move(1, {200, 100}), Step();
    InputFeed::Release(1), Step();
    EXPECT_EQ(travelled() > 99, damping < 0);
    Run(2);
    // The damped object has coasted past 120 pixels, while the other stopped with the finger near
    // 100.
    EXPECT_EQ(travelled() > 120, damping > 0);
  }
}

// A chunky figure 1.5 m tall with big feet.
void BuildRagdoll(SceneObject& root) {
  auto& doll = root.Add<RagdollCharacter>();
  // Adds one box with a mass and a joint. A hanging part is joined at its top centre: the right
  // arm, centred at 1.32 and 0.3 tall, pivots at 1.47, which is (0.32, 0.22, 0) seen from the body
  // at 1.25. Parts are siblings under the root, so only the joints form the chain. ToLocal gets a
  // point relative to the root, which fits because the doll is built at the origin.
  const auto part = [&](Vec3 center, Vec3 size, float mass,
                        Ref<RigidBody> hangsFrom = {}) -> RigidBody& {
    SceneObject& object = root.AddChild("part", center);
    object.Add<BoxCollider>(size);
    auto& joint = object.Add<Joint>();
    if (hangsFrom) {
      joint.anchor = {0, size.y / 2, 0};
      joint.connectedAnchor = hangsFrom->Object().ToLocal(center + joint.anchor);
    }
    return object.Add<RigidBody>(mass);
  };
  doll.rb = doll.pelvis = part({0, 0.9f, 0}, {0.4f, 0.2f, 0.25f}, 3);
  doll.body = part({0, 1.25f, 0}, {0.4f, 0.5f, 0.25f}, 3);
  // The body turns about its lower edge at height 1, which is the top of the pelvis.
  doll.body->Get<Joint>()->anchor = {0, -0.25f, 0};
  // Builds one side, mirrored by the sign of x. The leg stacks without gaps: thigh from 0.8 to
  // 0.45, shin to 0.1, foot to the floor at 0.
  const auto side = [&](float x, auto& arm, auto& forearm, auto& thigh, auto& shin, auto& foot) {
    arm = part({x * 0.32f, 1.32f, 0}, {0.12f, 0.3f, 0.12f}, 1, doll.body);
    forearm = part({x * 0.32f, 1.02f, 0}, {0.12f, 0.3f, 0.12f}, 1, arm);
    thigh = part({x * 0.13f, 0.625f, 0}, {0.16f, 0.35f, 0.16f}, 2, doll.pelvis);
    shin = part({x * 0.13f, 0.275f, 0}, {0.16f, 0.35f, 0.16f}, 2, thigh);
    foot = part({x * 0.13f, 0.05f, 0}, {0.18f, 0.1f, 0.4f}, 2, shin);
  };
  side(1, doll.arm_r, doll.arm_r_2, doll.leg_r_1, doll.leg_r_2, doll.leg_foot_r);
  side(-1, doll.arm_l, doll.arm_l_2, doll.leg_l_1, doll.leg_l_2, doll.leg_foot_l);
  doll.tfCom = root.AddChild("centre");
  doll.tfCam = root.AddChild("camera", {3, 1, 0});
  doll.tfCamTarget = root.AddChild("target");
  // Must come last, because it needs the parts assigned above.
  root.Add<RagdollCreator>().GenerateRagdoll();
}

TEST_F(Toolbox, TheRagdollStandsAndStepsWhenItIsPushed) {
  int successes = 0;
  // The lambda captures a local counter, so it is unsubscribed by hand before the test ends.
  Tracked listener;
  Log::Written().Subscribe(listener, [&](const LogEntry& entry) {
    successes += entry.text == "Generate Ragdoll Success";
  });
  Scenes::Root().AddChild("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
  const auto doll = Scenes::Root().BuildChild("doll", BuildRagdoll).Get<RagdollCharacter>();
  EXPECT_EQ(successes, 1);
  for (int second = 0; second < 10; ++second) {
    Run(1);
    // The body starts at 1.25; a fall would take it below 1.1, and the assert stops at the first
    // such second.
    ASSERT_GT(doll->body->Object().Position().y, 1.1f) << second;
  }

  const float start = doll->COM.z;
  float highestKnee = 0;
  bool rightStepped = false, leftStepped = false;
  InputFeed::PressKey(Key::W);
  for (int frame = 0; frame < 60; ++frame, Step()) {
    highestKnee = std::max(highestKnee, doll->leg_r_1_Joint->targetRotation.x);
    // The two legs must take turns; both stepping in one frame is a failure.
    EXPECT_FALSE(doll->StepR && doll->StepL) << frame;
    rightStepped |= doll->StepR;
    leftStepped |= doll->StepL;
  }
  EXPECT_GT(doll->COM.z, start + 0.5f);
  EXPECT_GT(highestKnee, 0.5f);
  EXPECT_TRUE(rightStepped && leftStepped);

  // With a joint missing, generating again must log an error and no second success.
  doll->leg_foot_l_Joint->Remove();
  Step();
  doll->Get<RagdollCreator>()->GenerateRagdoll();
  EXPECT_TRUE(TakeError("Cant find leg_foot_l_Joint"));
  EXPECT_EQ(successes, 1);
  Log::Written().Unsubscribe(listener);
}

TEST_F(Toolbox, TheTestSwitchShowsTheOverlays) {
  const TemporaryFolder system;
  // Zone 0 holds no number and must be passed over; zone 2 holds thousandths of a degree, so 41500
  // shows as 41.5.
  for (const auto& [zone, text] : {std::pair{"0", "hot"}, {"2", "41500\n"}}) {
    const auto folder = system.Path() / "sys/class/thermal" / (std::string("thermal_zone") + zone);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "temp") << text;
  }
  Scenes::Root().BuildChild("overlays", AddDebugOverlays);
  // The overlays start hidden, so an ordinary search would miss them.
  const auto temperatures = Scenes::FindFirst<TemperatureSystem>(Inactive::Include);
  temperatures->systemRoot = system.Path();
  Step();
  EXPECT_FALSE(Scenes::FindFirst<Text>());

  GameEvent::IsTest.Raise();
  Log::Info("hello");
  Run(1);
  EXPECT_EQ(temperatures->temperatureCPUText->GetText(), "41.5");
  EXPECT_EQ(temperatures->temperatureCPUText->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Scenes::FindFirst<FrameRateGraph>()->label->GetText(), "60 FPS");
  EXPECT_EQ(Scenes::FindFirst<LogViewer>()->label->GetText(), "hello");
}

TEST_F(Toolbox, EveryDescendantIsListedDepthFirst) {
  SceneObject& root = Scenes::Root().AddChild("root");
  SceneObject& a = root.AddChild("a");
  a.AddChild("a1").AddChild("a11");
  a.AddChild("a2").SetActive(false);
  root.AddChild("b");
  std::string names;
  for (const Ref<SceneObject>& object : Helper::GetAllTransforms(root)) names += object->name + " ";
  // The root itself is left out, while the inactive a2 is listed.
  EXPECT_EQ(names, "a a1 a11 a2 b ");
  EXPECT_TRUE(Helper::GetAllTransforms(nullptr).empty());
}

TEST_F(Toolbox, ThereAre860BotNames) { EXPECT_EQ(BotName::All().size(), 860); }

}  // namespace
}  // namespace dunholt
