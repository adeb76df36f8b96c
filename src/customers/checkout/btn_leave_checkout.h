// The button that leaves a counter: it slides away while a customer is being served, and pulses
// now and then.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class BtnLeaveCheckout : public Component {
 public:
  // The anchored x at which it is off the screen.
  static constexpr float kAwayX = 400;

  // The tutorial's hand.
  Ref<SceneObject> hand;
  float timeDelayShowHand = 6;
  float xEnd = 0;
  float timeShowHand = 2.4f;

  // Slides in, and out.
  void EnterState();
  void ExitState();
  void PlayScaleAnim();
  void StopScaleAnim();
  void SetActiveHandButton(bool state);
  void CheckButton();

 private:
  void Created() override { hand->Off(); }
  void Shown() override;
  void Hidden() override { StopScaleAnim(); }
  void TutWithEndDay(bool flag);
  Tween SlideTo(float x);
  Routine Pulse();
  void EndPulse();

  RoutineHandle pulsing;
  Tween pulse;
  Tween slide;
};

}  // namespace dunholt
