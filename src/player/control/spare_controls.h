// Simpler ways to look, follow and walk, for a scene that wants them. No present scene does.
#pragma once

#include "player/control/look_swipe_control.h"

namespace dunholt {

class Widget;

// The look by touch without a lesson or automatic turns: the first finger down drags the view.
class PlainLook : public Component, public LookAngles {
 public:
  bool canLook = true;

 protected:
  void ReadTouches(float pitchLimit);
};

// For a camera at a counter, which a state has to drive.
class LookSwipePayment : public PlainLook {
 public:
  float smoothRotate = 5;
  float originalY = 0;

  void OnEnter();
  void OnUpdate();

 private:
  void Created() override { startRotation_ = Object().LocalRotation(); }
  void Shown() override;

  Quat startRotation_ = kNoRotation;
  int cntLook_ = 0;
};

// Turns its own object, without smoothing.
class FirstPersonCamera : public PlainLook {
 private:
  void LateFrame() override;
};

class CameraFollower : public Component {
 public:
  Ref<SceneObject> target;
  // About the seconds that it takes to catch up.
  float smoothSpeed = 1;
  float smoothRotation = 1;

 private:
  void LateFrame() override;

  Vec3 velocity_ = kZero;
};

// Walks its object by a square stick that it works itself.
class PlayerMovement : public Component {
 public:
  Ref<Widget> background;
  Ref<Widget> knob;
  float moveSpeed = 4;
  bool canMove = true;

  // For the stick's press and release.
  void Press() { isMoving_ = true; }
  void Release();

 private:
  void PhysicsStep() override;

  bool isMoving_ = false;
};

}  // namespace dunholt
