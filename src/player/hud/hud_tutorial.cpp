// The parts of the HUD that the tutorial shows, hides and points with.
#include "engine/ui/joystick.h"
#include "player/hands/hand_buttons.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/popup_game_play.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kPointingHandDelay = 0.55f;

}  // namespace

void PopupGamePlay::SetStateTut() {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  speedUpDeliveryHandTut->SetActive(tutorial.order && !tutorial.speedUpDeivery);
  top->SetActive(tutorial.move);
  bot->SetActive(tutorial.move);

  const UIControlState hands = UIControlStateManager::Instance()->currentState;
  const bool standsStill = hands == UIControlState::payment || hands == UIControlState::fishing;
  ButtonsControl::Instance()->joystick->SetActive(tutorial.moveCam && !standsStill);
  joyStickHanTut->SetActive(tutorial.moveCam && !tutorial.move);
  CheckShowBtnShop();
}

void PopupGamePlay::SetHandTutScreenTarget(Ref<SceneObject> target) {
  handScreenBtnTween.Kill();
  // TODO(player/tutorial): without a target handTutScreen->Off(); with one
  // handTutScreen->SetTarget(target).
  if (!target) return;
  handScreenBtnTween = AfterReal(kPointingHandDelay, [] {
    // TODO(player/tutorial): handTutScreen->On().
  });
}

void PopupGamePlay::PlayTutAnim([[maybe_unused]] bool forward) {
  // TODO(player/tutorial): controlTutAnim->StartPlayAnim() when forward, else StartPlayBackward().
}

void PopupGamePlay::ShowTutorial() {
  // TODO(player/tutorial): tutorialUI->On().
}

void PopupGamePlay::HideTutorial() {
  // TODO(player/tutorial): tutorialUI->Off().
}

}  // namespace dunholt
