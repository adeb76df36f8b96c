/*
 * Drives the physics engine through small scenes built with Yard, steps them by whole frames of a
 * sixtieth of a second, and checks where things end up and which contact hooks ran. ContactLog
 * turns those hooks into a string, so one comparison covers both the events and their order.
 * Stroller moves its object by plain position changes each physics step, and leaves it to the
 * engine to stop or slide it. Expected positions come from the geometry: half sizes, radii and
 * face planes. Queries need no step to see a change; contacts, falls and joints need frames to
 * pass.
 */
#include "engine/core/time.h"
#include "engine/physics/character_body.h"
#include "engine/physics/joint.h"
#include "engine/physics/yard.h"

namespace dunholt {
namespace {

// Googletest builds a new fixture for each test, so each starts in its own world holding just the
// ground. Yard also turns a logged error into a failure, so a test without a final expectation
// still checks something.
class PhysicsTest : public testing::Test, public Yard {};

// Writes each event as a sign and the other object's name: + for entering a trigger, - for leaving
// it, ! for a solid contact. A crate that lands on the ground and then meets another reads
// "!Ground!Crate".
struct ContactLog : Component {
  void TriggerEntered(Collider& other) override { Note("+", other); }
  void TriggerLeft(Collider& other) override { Note("-", other); }
  void Collided(Collider& other) override { Note("!", other); }
  void Note(const char* sign, Collider& other) {
    // The text is added before react runs, because react can cause a nested event: hiding A on
    // "+A" writes "-A" from within, and the log must still read "+A-A". Leaving does not call
    // react, so a hook that hides things is not set off by its own effect.
    text += sign + other.Object().name;
    if (react && *sign != '-') react(other);
  }
  // Empties the log as it reads it, so the next expectation covers what happened since this one.
  std::string Take() { return std::exchange(text, {}); }

  std::string text;
  std::function<void(Collider&)> react;
};

ContactLog& Zone(std::string name, Vec3 center, Vec3 size = kOne) {
  SceneObject& zone = Yard::Block(std::move(name), center, size);
  zone.Get<Collider>()->SetTrigger();
  return zone.Add<ContactLog>();
}

struct Stroller : Component {
  void PhysicsStep() override {
    Object().SetPosition(Object().Position() + velocity * Time::Delta());
  }
  Vec3 velocity = kZero;
};

// The position given is that of the feet: the capsule is 1.8 high and its centre is lifted by half
// of that. With a radius of 0.3, he stops with his position 0.3 from a wall's face.
Stroller& AddStroller(Vec3 feet) {
  SceneObject& object = Scenes::Root().AddChild("Stroller", feet);
  object.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
  object.Add<CharacterBody>();
  return object.Add<Stroller>();
}

TEST_F(PhysicsTest, RaysSeeCollidersAsTheyAreNow) {
  // The direction has length 2 on purpose, while ranges and distances are in world units. The near
  // face of Far is at 7.5, so a range of 7 must miss; scaled by the direction it would reach 14
  // and hit.
  const Ray ray{{0, 1, 0}, {0, 0, 2}};
  // A ray that starts inside a collider does not report it, so this block must appear in none of
  // the results.
  Block("AroundTheOrigin", ray.origin);
  Zone("Far", {0, 1, 8});
  SceneObject& holder = Scenes::Root().AddChild("Holder", {5, 1, 4});
  SceneObject& near = holder.AddChild("Near");
  Collider& collider = near.Add<BoxCollider>();
  EXPECT_EQ(Physics::Raycast(ray, 10)->object->name, "Far");
  EXPECT_FALSE(Physics::Raycast(ray, 7));
  EXPECT_FALSE(Physics::Raycast(ray, 10, kAllLayers, Triggers::Ignore));

  // No frame runs between the move and the query. Moving and scaling the parent must reach the
  // child's collider at once: the box, now 2 wide and centred at z = 4, has its near face at 3.
  // Hits come nearest first.
  holder.SetPosition({0, 1, 4});
  holder.SetLocalScale(2);
  const std::vector<RayHit> hits = Physics::RaycastAll(ray, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->name, "Near");
  EXPECT_NEAR(hits[0].distance, 3, 1e-4);
  EXPECT_NEAR(hits[0].normal.z, -1, 1e-4);

  near.layer = 6;
  EXPECT_TRUE(Physics::Raycast(ray, 5, MaskOf(6)));
  EXPECT_FALSE(Physics::Raycast(ray, 5, MaskOf(0)));
  collider.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray, 5));
}

TEST_F(PhysicsTest, QueriesFollowTheShapeAndNotItsBounds) {
  Block("Diamond", {0, 5, 0}).SetEuler({0, 45, 0});
  Scenes::Root().AddChild("Pill", {10, 5, 0}).Add<CapsuleCollider>(0.5f, 2.f);
  // Turned by 45 degrees, the unit cube reaches 0.707 along z at its edge, but at x = 0.5 its face
  // is at 0.707 - 0.5 = 0.207. Its bounds would give 0.707.
  EXPECT_NEAR(Physics::Raycast({{0.5f, 5, -3}, kForward}, 9)->point.z, -0.207f, 1e-3);
  // The upper cap is centred at y = 5.5 with radius 0.5; 0.3 off the axis its surface is 0.4
  // higher, at 5.9. The next ray passes 0.6 from that centre, inside the bounds but outside the
  // cap.
  EXPECT_NEAR(Physics::Raycast({{10.3f, 9, 0}, -kUp}, 9)->point.y, 5.9f, 1e-3);
  EXPECT_FALSE(Physics::Raycast({{10.45f, 5.9f, -3}, kForward}, 9));
  // The sphere's centre is 1.2 / 1.414 - 0.5 = 0.35 from the diamond's face, between the two
  // radii. The boxes are given by full size: their near corners lie 0.57 and 0.42 from the
  // diamond's centre, on either side of its 0.5.
  EXPECT_EQ(Physics::OverlapSphere({0.6f, 5, 0.6f}, 0.3f).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0.6f, 5, 0.6f}, 0.4f).size(), 1u);
  EXPECT_EQ(Physics::OverlapBox({0.9f, 5, 0.9f}, kOne).size(), 0u);
  EXPECT_EQ(Physics::OverlapBox({0.8f, 5, 0.8f}, kOne).size(), 1u);
  EXPECT_EQ(Physics::OverlapBox({10, 6.4f, 0}, kOne).size(), 1u);
  EXPECT_EQ(Physics::OverlapBox({10, 6.6f, 0}, kOne).size(), 0u);
}

TEST_F(PhysicsTest, TriggersReportEveryKindOfColliderAndStayBalanced) {
  SceneObject& wall = Block("Wall", {0, 0.5f, 0});
  ContactLog& other = Zone("Other", {5, 0.5f, 0});
  ContactLog& zone = Zone("Zone", {0, 0.5f, 0});
  Wait(0.1f);
  EXPECT_EQ(zone.Take(), "+Wall");  // standing on the ground is not overlapping it

  wall.Off();
  // Hiding a collider reports the leaving at once, with no frame in between.
  EXPECT_EQ(zone.Take(), "-Wall");
  wall.On();
  Wait(0.1f);
  zone.Object().SetPosition({5, 0.5f, 0});
  Wait(0.1f);
  EXPECT_EQ(zone.Take(), "+Wall-Wall+Other");

  zone.Off();
  zone.On();
  Wait(0.1f);
  // A zone that is hidden gets no "-Other" itself, though the other side is told that it left.
  // Shown again, it enters afresh.
  EXPECT_EQ(zone.Take(), "+Other");
  EXPECT_EQ(other.Take(), "+Zone-Zone+Zone");

  RigidBody& crate = Crate({5, 2, 0});
  Wait(2);
  crate.Object().Destroy();
  Frame();
  EXPECT_EQ(zone.Take(), "+Crate-Crate");
}

TEST_F(PhysicsTest, ContactHooksMayHideDestroyAndReparent) {
  SceneObject& shelter = Scenes::Root().AddChild("Shelter", {3, 0, 0}, 90);
  // Off takes effect within the hook, so each leaving follows its entering directly. Destroy takes
  // effect later, so both enterings come first. A new parent keeps the place in the world, so
  // nothing leaves. A zone that hides itself at A hears no more of B.
  const std::pair<std::function<void(Collider&)>, const char*> cases[] = {
      {[](Collider& other) { other.Off(); }, "+A-A+B-B"},
      {[](Collider& other) { other.Object().Destroy(); }, "+A+B-A-B"},
      {[&](Collider& other) { other.Object().SetParent(shelter); }, "+A+B"},
      {[](Collider&) { Scenes::Find("Zone")->Off(); }, "+A"},
  };
  Vec3 place(0, 2, 0);
  for (const auto& [react, expected] : cases) {
    // Each case gets its own spot, 3 further on, since the blocks of earlier cases may still be
    // there and are 1 wide.
    place.z += 3;
    ContactLog& zone = Zone("Zone", place);
    zone.react = react;
    ContactLog& second = zone.Object().Add<ContactLog>();
    Block("A", place);
    Block("B", place);
    Wait(0.1f);
    EXPECT_EQ(zone.Take(), expected);
    // The second log on the same object may miss an entering when the first one's hook changes
    // things, but it must not hear of a leaving without having heard of the entering.
    EXPECT_LE(std::ranges::count(second.text, '-'), std::ranges::count(second.text, '+'));
    zone.Object().Destroy();
    Frame();
  }

  for (int i = 0; i < 3; ++i) {
    const Ref<ContactLog> crate = Crate({20 + i, 0.5f, 0}).Object().Add<ContactLog>();
    crate->react = [&, crate, i](Collider&) {
      if (i == 0) crate->Off();
      if (i == 1) crate->Object().Destroy();
      if (i == 2) crate->Object().SetParent(shelter);
    };
  }
  Wait(2);
  // The box spans y from 0.25 to 0.35, above the ground and through a resting crate. The hidden
  // and the destroyed crate are gone from it, which leaves the one given a new parent, still at x
  // = 22.
  EXPECT_EQ(Physics::OverlapBox({21, 0.3f, 0}, {4, 0.1f, 1}).size(), 1u);
  EXPECT_NEAR(shelter.Find("Crate")->Position().x, 22, 0.02f);
}

TEST_F(PhysicsTest, CratesStackSleepAndFallWhenTheirSupportGoes) {
  std::vector<Ref<RigidBody>> stack;
  // Each crate starts 0.05 above the one below, so the stack has to settle. At rest crate i is
  // centred at 0.25 + 0.5 * i, which puts the top one at 2.25.
  for (int i = 0; i < 5; ++i) stack.push_back(Crate({0, 0.3f + 0.55f * i, 0}));
  ContactLog& bottom = stack[0]->Object().Add<ContactLog>();
  Wait(4);
  EXPECT_EQ(bottom.Take(), "!Ground!Crate");
  for (const auto& crate : stack) EXPECT_TRUE(crate->IsSleeping());
  EXPECT_LT(glm::distance(stack[4]->Object().Position(), Vec3(0, 2.25f, 0)), 0.05f);

  // Kinematic first, so that it stays put once its collider no longer holds it up. The sleeping
  // crates above must wake and come down by one crate, the top one from 2.25 to 1.75.
  stack[0]->SetKinematic();
  stack[0]->Get<Collider>()->SetEnabled(false);
  Wait(4);
  EXPECT_NEAR(stack[1]->Object().Position().y, 0.25f, 0.02f);
  EXPECT_NEAR(stack[4]->Object().Position().y, 1.75f, 0.05f);

  stack[4]->Object().SetPosition({9, 3, 0});
  Wait(3);
  EXPECT_LT(glm::distance(stack[4]->Object().Position(), Vec3(9, 0.25f, 0)), 0.1f);
}

TEST_F(PhysicsTest, AThrownBodyFliesSmoothlyAndStopsAtThinWallsOfItsLayers) {
  Physics::SetLayersCollide(24, 11, false);
  Block("Thrower", {0, 1, 2}, {9, 9, 0.5f}).layer = 11;
  Block("Pane", {0, 1, 6}, {9, 9, 0.05f});
  SceneObject& object = Scenes::Root().AddChild("Parcel", {0, 1, 0});
  object.AddChild("Shape", {0, 0.1f, 0}).Add<BoxCollider>(Vec3(0.2f));
  RigidBody& body = object.Add<RigidBody>(2.f).SetKinematic();
  body.frozenRotation = kAllAxes;
  ContactLog& log = object.Add<ContactLog>();
  Wait(0.5f);
  EXPECT_EQ(object.Position().y, 1);

  body.SetKinematic(false);
  // An impulse of 36 on a mass of 2 gives a speed of 18, or 0.3 a frame: more than the parcel's
  // 0.2 and the pane's 0.05 together, so checking end positions alone could step over the pane.
  body.AddImpulse({0, 0, 36});
  object.layer = 24;
  Wait(0.05f);
  // Three frames and these twelve take it to about z = 4.5, through the thrower and short of the
  // pane, so a hitch at the thrower would show here.
  for (int frame = 0; frame < 12; ++frame) {
    const float before = object.Position().z;
    Frame();
    EXPECT_NEAR(object.Position().z - before, 18 / 60.f, 0.01f);
  }
  Wait(3);
  EXPECT_EQ(log.Take(), "!Pane!Ground");
  EXPECT_LT(object.Position().z, 6);
  // The shape sits 0.1 above the object and is 0.2 high, so with rotation frozen the object itself
  // rests at 0.
  EXPECT_NEAR(object.Position().y, 0, 0.02f);
}

TEST(Physics, TheSameFallEndsInTheSamePile) {
  std::vector<std::vector<char>> shiftsAddresses;
  const auto pile = [&] {
    Yard yard;
    std::vector<Ref<RigidBody>> crates;
    for (int i = 0; i < 40; ++i) {
      // Kept across both runs and growing each time, these blocks shift where later objects land
      // in memory. A result that depended on the order of addresses would then differ between the
      // runs, and the places are compared exactly.
      shiftsAddresses.emplace_back(100 + 37 * shiftsAddresses.size());
      crates.push_back(Yard::Crate({0.17f * (i % 4), 0.5f + 0.6f * i, 0.13f * (i % 3)}));
    }
    yard.Wait(5);
    std::vector<Vec3> places;
    for (const auto& crate : crates) places.push_back(crate->Object().Position());
    return places;
  };
  EXPECT_EQ(pile(), pile());
}

TEST_F(PhysicsTest, ACharacterSlidesOverSeamsClimbsKerbsAndStopsInCorners) {
  // Ten blocks side by side make one wall with a seam every metre, on which a sliding capsule
  // could catch.
  for (int i = 0; i < 10; ++i) Block("Wall", {i, 1, 1}, {1, 2, 0.05f});
  Block("Kerb", {7, 0.1f, 0}, {6, 0.2f, 4});
  Block("End", {9, 1, 0}, {0.05f, 2, 4});
  Stroller& stroller = AddStroller({0, 0.5f, 0});
  stroller.velocity = {4, 0, 4};
  Wait(1.5f);
  EXPECT_NEAR(stroller.Object().Position().x, 6, 0.15f);
  stroller.velocity *= 5;
  Wait(2);
  // The wall's face is at z = 0.975 and the end's at x = 8.975; less the radius, that is 0.675 and
  // 8.675. At speed 20 he covers a third of a metre a frame, far more than either wall is thick.
  EXPECT_LT(glm::distance(stroller.Object().Position(), Vec3(8.675f, 0.2f, 0.675f)), 0.02f);

  stroller.velocity = kZero;
  stroller.Object().SetPosition({8.6f, 0.2f, 1.5f});  // a teleport passes through the wall
  Wait(0.5f);
  EXPECT_NEAR(stroller.Object().Position().z, 1.5f, 0.01f);
}

TEST_F(PhysicsTest, ACharacterShovesCratesButNothingGoesThroughAWall) {
  Block("Wall", {0, 1, 3}, {9, 2, 0.1f});
  RigidBody& crate = Crate({0, 0.25f, 1});
  Stroller& stroller = AddStroller(kZero);
  ContactLog& log = stroller.Object().Add<ContactLog>();
  stroller.velocity = {0, 0, 4};
  Wait(5);
  EXPECT_TRUE(log.Take().starts_with("!Ground!Crate"));
  EXPECT_GT(crate.Object().Position().z, 1.2f);
  EXPECT_LT(crate.Object().Position().z, 2.8f);

  stroller.velocity = kZero;
  stroller.Object().SetPosition({3.5f, 0, 2.6f});
  SceneObject& press = Block("Press", {3.5f, 1, 1}, {3, 2, 1});
  // The press has no body and stops for nothing: in three seconds its front goes from z = 1.5 to
  // 4.5, past the wall's face at 2.95. He is caught between them and must not be pushed through.
  press.Add<Stroller>().velocity = kForward;
  Wait(3);
  EXPECT_LT(stroller.Object().Position().z, 2.95f);
}

// As when a fixture is put back where someone stands: two of them side by side, and he right on
// their seam, where the pushes out of each cancel.
TEST_F(PhysicsTest, ACharacterInsideThingsStepsOutToTheNearestFreeFloor) {
  // The blocks reach to z = 0.3, so with his radius the nearest free place in front is 0.6, half a
  // metre away. Behind them it would be 0.7, and round the sides more than 1.5.
  Block("Left", {-0.66f, 1, 0}, {1.3f, 2, 0.6f});
  Block("Right", {0.66f, 1, 0}, {1.3f, 2, 0.6f});
  Stroller& stroller = AddStroller({0.01f, 0, 0.1f});
  Wait(0.5f);
  const Vec3 out = stroller.Object().Position();
  EXPECT_NEAR(out.z, 0.6f, 0.11f);
  EXPECT_NEAR(out.x, 0.01f, 0.11f);

  // Out, he walks as before: into them no further than his skin.
  stroller.velocity = {0, 0, -2};
  Wait(2);
  EXPECT_NEAR(stroller.Object().Position().z, 0.6f, 0.02f);
}

TEST_F(PhysicsTest, AJointHoldsItsAnchorAndTurnsToItsTargetWithinLimits) {
  SceneObject& hip = Block("Hip", {0, 3, 0}, Vec3(0.3f));
  RigidBody& hipBody = hip.Add<RigidBody>(20.f);
  hip.Add<Joint>().angularXMotion = JointMotion::Locked;
  SceneObject& leg = hip.AddChild("Leg", {0, -0.5f, 0});
  leg.Add<CapsuleCollider>(0.1f, 1.f);
  leg.Add<RigidBody>();
  Joint& joint = leg.Add<Joint>();
  joint.connectedBody = hipBody;
  // The anchor is in the leg's own space and falls on the hip's centre, so the leg's middle swings
  // on a radius of 0.5. At 60 degrees that puts it 0.433 out along z.
  joint.anchor = {0, 0.5f, 0};
  joint.angularYMotion = joint.angularZMotion = JointMotion::Locked;
  joint.angularXDrive = {500, 10};
  Wait(2);
  joint.targetRotation = AngleAxis(60, kRight);
  Wait(3);
  EXPECT_NEAR(leg.Position().z, 0.5f * std::sin(glm::radians(60.f)), 0.05f);
  EXPECT_LT(glm::distance(leg.ToWorld(joint.anchor), Vec3(0, 3, 0)), 0.02f);

  joint.angularXMotion = JointMotion::Limited;
  // The target stays at 60, but the limit wins: 0.5 * sin(30) = 0.25.
  joint.highAngularXLimit = 30;
  Wait(3);
  EXPECT_NEAR(leg.Position().z, 0.25f, 0.03f);
  hip.Destroy();
  Wait(0.1f);
}

}  // namespace
}  // namespace dunholt
