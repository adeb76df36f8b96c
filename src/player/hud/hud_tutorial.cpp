// The parts of the HUD that the tutorial shows, hides and points with.
#include "engine/ui/joystick.h"
#include "player/hands/hand_buttons.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/popup_game_play.h"
#include "player/tutorial/tutorial_pointers.h"
#include "player/tutorial/tutorial_ui.h"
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
  // Else a call that is replaced before it shows would still show the hand after it is called off.
  handScreenBtnTween.Kill();
  if (!target) return handTutScreen->Off();
  handTutScreen->SetTarget(target);
  handScreenBtnTween = AfterReal(kPointingHandDelay, [this] { handTutScreen->On(); });
}

void PopupGamePlay::PlayTutAnim(bool forward) {
  forward ? controlTutAnim->StartPlayAnim() : controlTutAnim->StartPlayBackward();
}

void PopupGamePlay::ShowTutorial() { tutorialUI->On(); }

void PopupGamePlay::HideTutorial() { tutorialUI->Off(); }

}  // namespace dunholt
