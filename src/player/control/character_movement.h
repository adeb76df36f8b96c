// Walks the player's body by the joystick. The walking state drives it.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Joystick;

class CharacterMovement : public Component {
 public:
  float moveSpeed = 5;  // at a full push
  float jumpForce = 10;
  bool canMove = true;
  // The unbroken walking that completes the lesson.
  float timeToEndTut = 1.5f;
  float footstepInterval = 0.5f;
  // Four probes from the body's axis stop a push straight into an obstacle.
  float rayDistance = 0.2f;
  LayerMask obstacleLayer = 0;

  void OnUpdate();
  void OnFixedUpdate();
  void Jump();

 private:
  void Shown() override;
  void Collided(Collider&) override { isGrounded_ = true; }

  void ChangeStateJoystick(bool pressed);
  void JoyStart();
  void StopAtObstacle(Vec3 direction, float sign, float& along, float& across) const;
  void CountLesson();
  void SoundFootsteps();

  Ref<Joystick> joystick_;
  Vec3 move_ = kZero;  // the stick in x and z, a jump in y
  bool isGrounded_ = true;
  float currentMove_ = 0;
  float footstepTimer_ = 0;
};

}  // namespace dunholt
