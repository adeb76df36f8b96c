/*
 * Presses, holds and releases widgets on a test canvas and compares their scale, place and colour
 * once the animations have had time to end. Loops that try a setting both ways destroy their
 * button and step a frame, so the next one stands alone under the finger.
 */
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "framework/widgets/setting_drop_down.h"
#include "framework/widgets/ui_button.h"
#include "framework/widgets/widget_effects.h"

namespace dunholt {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AGameButtonGivesUnderTheFingerOnlyWhenItCanBePressed) {
  for (const bool interactable : {true, false}) {
    SceneObject& object = AddWidget(canvas, {200, 100}).Object();
    object.Off();
    // Scale and state are set while the object is off, so the button starts from a scale of 2 when
    // it comes on.
    object.SetLocalScale(2);
    auto& button = object.Add<UIButton>();
    button.SetInteractable(interactable);
    object.On();
    int presses = 0;
    button.onButtonDown.Subscribe(button, [&] { ++presses; });
    Step();
    Press(kMiddle);
    Run(0.2f);
    // The down event arrives even when the button is not interactable; only the shrinking depends
    // on that.
    EXPECT_EQ(presses, 1);
    // Pressed, x and y go to 97 % of the starting 2, and z to 1; the release restores all three.
    EXPECT_EQ(button.Object().LocalScale(), interactable ? Vec3(1.94f, 1.94f, 1) : Vec3(2))
        << interactable;
    Release();
    Run(0.2f);
    EXPECT_EQ(button.Object().LocalScale(), Vec3(2));
    button.Object().Destroy();
    Step();
  }
}

TEST_F(WidgetsTest, TheSettingsMenuFansOutItsButtonsAndFoldsThemAway) {
  SceneObject& menu = canvas.Object().AddChild("Menu");
  menu.Off();
  auto& dropDown = menu.Add<SettingDropDown>();
  auto& swap = AddWidget(canvas, {80, 80}, {0, 0}).Object().Add<SwapSprite>();
  swap.objOn = AddWidget(swap, {80, 80}).Object();
  swap.objOff = AddWidget(swap, {80, 80}).Object();
  dropDown.swapSpriteButtonSetting = swap;
  for (const float y : {100.f, 200.f}) {
    dropDown.objButtonChildrens.push_back(
        AddWidget(canvas, {60, 60}, {0, y}).Object().Add<ObjAwakePosition>());
  }
  SceneObject& elsewhere = canvas.Object().AddChild("Elsewhere");
  Step();
  menu.On();
  Step();
  for (const auto& button : dropDown.objButtonChildrens)
    EXPECT_FALSE(button->Object().IsActiveSelf());
  EXPECT_TRUE(swap.objOff->IsActiveSelf());

  // Toggling the menu also ends tweens on objects that have nothing to do with it.
  const Tween running = tween::Move(elsewhere, {500, 0, 0}, 10);
  dropDown.ButtonSetting();
  EXPECT_FALSE(running.IsActive());
  EXPECT_TRUE(swap.objOn->IsActiveSelf());
  EXPECT_FALSE(swap.objOff->IsActiveSelf());
  Run(0.6f);
  for (const auto& button : dropDown.objButtonChildrens) {
    EXPECT_TRUE(button->Object().IsActiveSelf());
    // Fanned out, the buttons are back where they stood when they awoke.
    EXPECT_EQ(button->Object().LocalPosition(), button->awakeLocalPosition);
  }

  dropDown.ButtonSetting();
  Run(0.25f);
  // Folding takes time: the second button still shows at 0.25 s and is hidden by 0.6 s, resting on
  // the settings button.
  EXPECT_TRUE(dropDown.objButtonChildrens[1]->Object().IsActiveSelf());
  Run(0.35f);
  for (const auto& button : dropDown.objButtonChildrens) {
    EXPECT_FALSE(button->Object().IsActiveSelf());
    EXPECT_EQ(button->Object().LocalPosition(), swap.Object().LocalPosition());
  }
}

TEST_F(WidgetsTest, AScaleButtonStaysSmallWhileHeldAndOnlyWhenEnabled) {
  for (const bool enabled : {true, false}) {
    auto& button = Add<Button>(canvas, {200, 100});
    button.Object().Add<ScaleButton>();
    button.SetEnabled(enabled);
    Step();
    Press(kMiddle);
    Run(0.2f);
    // A disabled button keeps its full size under the finger.
    EXPECT_NEAR(button.Object().LocalScale().x, enabled ? 0.9f : 1, 1e-4f) << enabled;
    Release();
    Run(0.2f);
    EXPECT_NEAR(button.Object().LocalScale().x, 1, 1e-4f);
    button.Object().Destroy();
    Step();
  }
}

TEST_F(WidgetsTest, ARainbowTextChangesColourEveryHalfSecond) {
  auto& text = Add<Text>(canvas, {200, 50});
  auto& rainbow = text.Object().Add<RainbowText>();
  rainbow.rainbowColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  Step();
  EXPECT_EQ(text.GetColor(), (Color{1, 0, 0, 1}));
  Run(0.5f);
  EXPECT_EQ(text.GetColor(), (Color{0, 1, 0, 1}));
  // With two colours the list starts over after a second, so red returns.
  Run(0.5f);
  EXPECT_EQ(text.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(WidgetsTest, APulseRunsOnRealTimeFromItsStartingScale) {
  SceneObject& badge = AddWidget(canvas, {50, 50}).Object();
  badge.Off();
  auto& pulse = badge.Add<ScaleFx>();
  pulse.startScaleValue = 0.5f;
  pulse.endScaleValue = 1.5f;
  // With game time stopped, the scale can only change if the pulse runs on real time.
  Time::SetScale(0);
  badge.On();
  // The starting scale applies as soon as the badge is shown, before a frame has passed.
  EXPECT_EQ(badge.LocalScale(), Vec3(0.5f));
  Run(1.1f);
  EXPECT_EQ(badge.LocalScale(), Vec3(1.5f));
  Time::SetScale(1);
}

}  // namespace
}  // namespace dunholt
