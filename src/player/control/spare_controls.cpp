/*
 * Moves a view or a body by simple means: dragging touches, a spring that follows a target, and a
 * stick read from the pointer. The three views share the angles that a drag changes and differ in
 * how they apply them, either eased or at once. LookSwipePayment does nothing by itself and needs
 * a state to call OnEnter and then OnUpdate.
 */
#include "player/control/spare_controls.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "framework/events/game_event.h"

namespace dunholt {

void PlainLook::ReadTouches(float pitchLimit) {
  for (const Touch& touch : Input::Touches()) {
    // Returning here lets one finger drag per frame; a second one would add its own movement to
    // the same angles.
    if (canLook && !touch.beganOnWidget) return Drag(touch.delta, pitchLimit);
  }
}

void LookSwipePayment::Shown() {
  // The sum of the steps decides: +1 from 0 allows looking, and -1 back to 0 forbids it.
  Listen(GameEvent::ShowPopUp, [this](int step) { canLook = (cntLook_ += step) > 0; });
}

void LookSwipePayment::OnEnter() {
  Object().SetLocalRotation(startRotation_);
  // The yaw is read after the rotation is restored, or the view would ease back to where the last
  // visit ended.
  currentX = Object().LocalEuler().y;
  currentY = originalY;
}

void LookSwipePayment::OnUpdate() {
  const Quat goal = FromEuler({currentY, currentX, 0});
  Object().SetLocalRotation(Slerp(Object().LocalRotation(), goal, smoothRotate * Time::Delta()));
  ReadTouches(LookSwipeControl::Y_ANGLE_MAX);
}

void FirstPersonCamera::LateFrame() {
  constexpr float kStraightUp = 90;
  ReadTouches(kStraightUp);
  Object().SetEuler({currentY, currentX, 0});
}

void CameraFollower::LateFrame() {
  if (!target) return;
  // One exact step of a critically damped spring.
  const float seconds = Time::Delta();
  // The lower bound keeps a smoothSpeed of 0 from dividing by zero. Example: with smoothSpeed 1,
  // omega is 2, and after one second from rest (1 + 2) * exp(-2), about 0.41 of the offset, is
  // left.
  const float omega = 2 / std::max(smoothSpeed, 1e-4f);
  const float decay = std::exp(-omega * seconds);
  const Vec3 offset = Object().Position() - target->Position();
  const Vec3 drift = (velocity_ + offset * omega) * seconds;
  velocity_ = (velocity_ - drift * omega) * decay;
  Object().SetPosition(target->Position() + (offset + drift) * decay);
  Object().SetForward(Lerp(Object().Forward(), target->Forward(), smoothRotation * seconds));
}

void PlayerMovement::Release() {
  isMoving_ = false;
  knob->Object().SetPosition(background->Object().Position());
}

void PlayerMovement::PhysicsStep() {
  if (!canMove || !isMoving_) return;
  constexpr float kReach = 0.75f;
  const Rect area = background->WorldRect();
  // The width limits both axes: a background 200 wide lets the knob go 150 each way from its
  // centre.
  const float maxMoveDistance = kReach * area.Size().x;
  const Vec2 offset =
      glm::clamp(Input::PointerPosition() - area.Center(), -maxMoveDistance, maxMoveDistance);
  knob->Object().SetPosition({area.Center() + offset, 0});
  // Only the direction of the offset counts, so pulling the knob further does not walk faster.
  const Vec2 step = Normalized(offset) * moveSpeed * Time::Delta();
  Object().SetPosition(Object().Position() + Object().Rotation() * Vec3(step.x, 0, step.y));
}

}  // namespace dunholt
