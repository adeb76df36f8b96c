/*
 * Turns the joystick's push into steps of the player's body. A press on the stick records which
 * touch steers. OnUpdate rebuilds the wanted motion in move_ and strikes out what runs into an
 * obstacle; OnFixedUpdate then moves the body by whatever the last OnUpdate left there, as long as
 * the steering touch can still be found. The time spent walking also completes a tutorial lesson
 * and paces the footsteps.
 */
#include "player/control/character_movement.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/joystick.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/control/touch_control_manager.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kProbeDrop = 0.5f;
// Against an obstacle, a weaker push along it stops too.
constexpr float kSlideThreshold = 0.25f;
constexpr int kWalkLessonStep = 4;

}  // namespace

void CharacterMovement::Shown() {
  Listen(GameEvent::ControlPlayer, &CharacterMovement::ChangeStateJoystick);
}

// A release leaves moveTouchID as it is: the walk ends because OnFixedUpdate no longer finds that
// touch.
void CharacterMovement::ChangeStateJoystick(bool pressed) {
  if (pressed) return JoyStart();
  Touch_Control_Manager::Get().isMoving = false;
}

void CharacterMovement::JoyStart() {
  Touch_Control_Manager& fingers = Touch_Control_Manager::Get();
  // While the stick is held, a further press must not hand the steering to another finger.
  if (fingers.isMoving) return;
  joystick_ = Joystick::Current();
  for (const Touch& touch : Input::Touches()) {
    // Both thumbs may land in one frame, and the look's thumb must not be taken to steer.
    const bool onStick = joystick_ && Ui::PressTargetAt(touch.position) == joystick_->Object();
    if (touch.phase == TouchPhase::Began && onStick) fingers.moveTouchID = touch.id;
  }
  fingers.isMoving = true;
}

void CharacterMovement::OnUpdate() {
  move_.y += Physics::kGravity.y * Time::Delta();
  if (move_.y < 0 && isGrounded_) move_.y = 0;
  move_.x = joystick_ ? joystick_->Horizontal() : 0;
  move_.z = joystick_ ? joystick_->Vertical() : 0;

  // The signs of one axis exclude each other, so at most one probe is cast for each axis. The
  // second pair works on what the first has left.
  for (const float sign : {1.f, -1.f}) StopAtObstacle(Object().Forward(), sign, move_.z, move_.x);
  for (const float sign : {1.f, -1.f}) StopAtObstacle(Object().Right(), sign, move_.x, move_.z);
  if (move_.x == 0 && move_.z == 0) currentMove_ = 0;
}

void CharacterMovement::StopAtObstacle(Vec3 direction, float sign, float& along,
                                       float& across) const {
  if (along * sign <= 0) return;
  const Ray probe{Object().Position() - kUp * kProbeDrop, direction * sign};
  if (!Physics::Raycast(probe, rayDistance, obstacleLayer, Triggers::Ignore)) return;
  along = 0;
  if (std::abs(across) < kSlideThreshold) across = 0;
}

void CharacterMovement::OnFixedUpdate() {
  if (!canMove || !Input::FindTouch(Touch_Control_Manager::Get().moveTouchID)) return;
  CountLesson();
  SceneObject& body = Object();
  body.SetPosition(body.Position() + body.Rotation() * move_ * moveSpeed * Time::Delta());
  if ((move_.x != 0 || move_.z != 0) && isGrounded_) SoundFootsteps();
}

// Counts only between the end of the looking lesson and the end of this one. OnUpdate sets the
// count back to 0 whenever the stick rests or a wall stops the push.
void CharacterMovement::CountLesson() {
  TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  if (!tutorial.moveCam || tutorial.move) return;
  if (currentMove_ < timeToEndTut) {
    currentMove_ += Time::Delta();
    return;
  }
  // Set before the event is raised, so that its listeners find the lesson done.
  tutorial.move = true;
  DataManager::Instance()->LogTut(kWalkLessonStep);
  GameEvent::CompleteTut.Raise();
  if (const auto player = PlayerValueManager::Instance()) {
    GamePlayEvent::RotateTarget.Raise(player->boxTut, true);
  }
}

// The timer runs only while walking: the first step sounds at once, and a pause keeps the rest of
// the interval.
void CharacterMovement::SoundFootsteps() {
  footstepTimer_ -= Time::Delta();
  if (footstepTimer_ > 0) return;
  footstepTimer_ = footstepInterval;
  AudioManager::Instance()->PlayOneShot("Footstep");
}

void CharacterMovement::Jump() {
  if (!isGrounded_) return;
  move_.y = std::sqrt(jumpForce * -2 * Physics::kGravity.y);
  isGrounded_ = false;
}

}  // namespace dunholt
