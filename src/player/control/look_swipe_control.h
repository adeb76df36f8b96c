// Turns the player's body and camera by a dragging finger, or by itself towards what the tutorial
// wants seen. The walking state drives it.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

struct Touch;

// Where a dragging finger has asked the view to point, in degrees.
struct LookAngles {
  float currentX = 0;  // yaw
  float currentY = 0;  // pitch
  float sensitivityX = 6;
  float sensitivityY = 6;
  bool invertY = false;

  // Moves by a drag of this frame, in pixels, and keeps the pitch within the limit.
  void Drag(Vec2 pixels, float pitchLimit);
};

class LookSwipeControl : public Component, public LookAngles {
 public:
  static constexpr float Y_ANGLE_MAX = 75;
  static constexpr float Y_ANGLE_MIN = -Y_ANGLE_MAX;

  Ref<SceneObject> camTransform;
  // The share of its remaining turn that the view closes in a second.
  float smoothRotate = 5;
  // The pitch after coming back from a counter, the pier or the house.
  float originalY = 0;
  // The unbroken looking that completes the lesson.
  float timeToEndTut = 1;
  Curve rotationCurve;
  float rotationDuration = 1;
  // The turn has played the hint, and is still to play it backward.
  bool showTut = false;

  void OnEnter();
  void OnUpdate();

  bool CanLook() const { return canLook_; }
  // Has no effect while a dialog forbids looking.
  void SetCanLook(bool canLook);

 private:
  void Shown() override;
  void Started() override;

  void UpdateSensitivy(float sensitivity) { sensitivityX = sensitivityY = sensitivity; }
  void ShowPopUp(int step);
  void SetTargetToRotate(Ref<SceneObject> target, bool rotate);
  void SetTargetNoIcon(Ref<SceneObject> target);

  void TurnTowards(float yaw, float pitch, float share);
  bool Steers(const Touch& touch) const;
  void TouchLook();
  void CountLesson();
  void TurnToTarget();
  void CompleteTurn(float pitch);
  void LoseTarget();
  void ReverseHint();

  bool canLook_ = true;
  int cntLook_ = 0;
  float currentMove_ = 0;
  float smoothDelta_ = 0;
  bool openGame_ = false;

  bool canRotate_ = true;
  Ref<SceneObject> targetPos_;
  float rotationTime_ = 0;
};

}  // namespace dunholt
