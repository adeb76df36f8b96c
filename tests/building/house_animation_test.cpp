// Whole stages of the house moved in and out by tweens, on the real plot.
#include "building/house/house_builder.h"
#include "building/house/house_building_animation.h"
#include "building/house/house_building_manager.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using HouseAnimationTest = GameTest;

TEST_F(HouseAnimationTest, StagesRiseGrowAndShrinkAway) {
  Play("load tests/saves/plot_for_sale.json\nlaunch Gameplay\nuntil Hand");
  HouseBuilder& site = *HouseBuildingManager::Instance()->houseBuilder;
  // The player is built by hand on a child of the site, so it has to be told which house its part
  // indexes refer to.
  auto& player = site.Object().AddChild("Animations").Add<HouseBuildingAnimationManager>();
  player.houseBuilder = site;
  SceneObject& rising = *site.GetStepModel(0);
  SceneObject& growing = *site.GetStepModel(1);
  SceneObject& going = *site.GetStepModel(2);
  rising.On();
  growing.On();
  going.On();
  // Read before the animation starts, because playing it moves the model at once.
  const Vec3 home = rising.Position();

  player.PlayBuildStepAnimation({
      .addAnimations = {{.partIndex = 0,
                         .type = AnimationType::RiseFromGround,
                         .duration = 1,
                         .startOffset = {0, -2, 0},
                         .endOffset = {0, 2, 0}},
                        {.partIndex = 1, .type = AnimationType::ScaleUp, .duration = 1}},
      .removeAnimations = {{.partIndex = 2, .type = AnimationType::ScaleDown, .duration = 1}},
  });
  // No time has passed yet: the starting poses are applied within the call, so the models do not
  // flash up at full size for a frame.
  EXPECT_NEAR(rising.Position().y, home.y - 2, 1e-3f);
  EXPECT_EQ(growing.LocalScale(), kZero);
  StepSeconds(1.1);
  // The end offset counts from the lowered start, not from home: -2 + 2 = 0.
  EXPECT_NEAR(glm::distance(rising.Position(), home), 0, 1e-3f);
  EXPECT_EQ(growing.LocalScale(), kOne);
  EXPECT_FALSE(going.IsActiveSelf());

  // An unknown stage is logged and skipped; it must not throw.
  AllowError("The house has no stage 99 to animate");
  player.PlayAnimation({.partIndex = 99, .type = AnimationType::ScaleUp, .duration = 1});
}

}  // namespace
}  // namespace dunholt
