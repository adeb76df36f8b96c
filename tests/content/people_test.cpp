/*
 * Plays a shopper's clips on a model that is moved by hand, and measures where points of the body
 * end up in the world. Each test starts a clip through the animator, steps the scene with Travel,
 * and then reads bone positions or the frame of an animation event.
 */
#include <gtest/gtest.h>

#include "content/people/clips.h"
#include "content/people/person.h"
#include "content/people/skeleton.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt::people {
namespace {

constexpr float kFrame = 1 / 60.f;

class PeopleTest : public testing::Test {
 protected:
  // `atRest` is a point in the rest pose; the bone's matrix carries it into the current pose, and
  // the model then places it in the world.
  Vec3 OnBone(BoneId bone, Vec3 atRest) {
    return model.ToWorld(Vec3(body.animator.BoneMatrices()[bone] * Vec4(atRest, 1)));
  }

  void Travel(float speed) {
    model.SetPosition(model.Position() + kForward * speed * kFrame);
    world.Step(kFrame);
  }

  World world;
  SceneObject& model = Scenes::Root().AddChild("Model");
  Shopper body = AddShopper(model, CustomerLook(1));
};

TEST_F(PeopleTest, APlantedFootStaysPutAtAnySpeedAndTheLegsCloseOnStopping) {
  const Vec3 ankle{-kLegX, kAnkleY, 0};
  body.animator.CrossFade("Walk_1", 0);
  for (const float speed : {0.8f, 1.5f, 2.4f}) {
    int plantedFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec3 before = OnBone(kLeftFoot, ankle);
      Travel(speed);
      const Vec3 after = OnBone(kLeftFoot, ankle);
      // Leaves out the first ten frames at each speed, and steps that have the foot raised at
      // either end.
      if (frame < 10 || std::max(before.y, after.y) > kAnkleY + 0.008f) continue;
      ++plantedFrames;
      // At speed 1.5 the body moves 0.025 a frame, so a planted foot may slip by less than
      // 0.00375.
      EXPECT_LT(std::abs(after.z - before.z), 0.15f * speed * kFrame) << speed;
    }
    EXPECT_GT(plantedFrames, 20);
  }
  for (int frame = 0; frame < 30; ++frame) Travel(0);
  EXPECT_NEAR(OnBone(kLeftFoot, ankle).z, model.Position().z, 0.02f);
}

TEST_F(PeopleTest, InEveryClipTheBasketStaysInTheHandAndNothingSinksIntoTheFloor) {
  body.fullBasket.On();
  for (const AnimationClip& clip : PersonRig()->Clips()) {
    body.animator.SetTrigger(clip.name);
    for (float time = 0; time < clip.length + 0.2f; time += kFrame) {
      Travel(clip.pace);
      const Vec3 palm = OnBone(kLeftForearm, {-kArmX, kPalmY, 0});
      ASSERT_LT(glm::distance(body.fullBasket.Position(), palm), 0.001f) << clip.name;
      ASSERT_GT(OnBone(kRightFoot, {kLegX, 0, 0}).y, -0.02f) << clip.name;
    }
  }
}

// A cashier's change takes 0.53 s to land, and what lands after the event stays on the counter.
TEST_F(PeopleTest, ChangeIsTakenOnlyAfterItHasLanded) {
  // Lives outside the loop because the callback captures it by reference to stamp the event.
  int frame = 0;
  std::vector<int> takenAt;
  body.animator.OnEvent("PaymentTakeBack", model, [&] { takenAt.push_back(frame); });
  body.animator.SetTrigger("Payment_Take_Back");
  for (; frame < 240; ++frame) Travel(0);
  ASSERT_EQ(takenAt.size(), 1u);
  EXPECT_GE(takenAt[0] * kFrame, 0.6f);
}

}  // namespace
}  // namespace dunholt::people
