#include "player/control/look_swipe_control.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/control/touch_control_manager.h"
#include "player/hud/popup_game_play.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr int kLookLessonStep = 3;
constexpr float kHintEndsAt = 0.55f;
constexpr int kSlowestFrameRate = static_cast<int>(FPSType::Thirty);
// The weight of the newest frame in the smoothed frame time.
constexpr float kFrameSmoothing = 0.2f;

// A drag turns further in a longer frame, so a frame that comes late counts as a punctual one.
float LookFrameSeconds() {
  const int rate = static_cast<int>(DataManager::Instance()->SettingPrefs().fPSType);
  return std::min(Time::Delta(), 1.f / static_cast<float>(std::max(rate, kSlowestFrameRate)));
}

void PlayHint(bool forward) {
  if (const auto hud = PopupGamePlay::Instance()) hud->PlayTutAnim(forward);
}

}  // namespace

void LookAngles::Drag(Vec2 pixels, float pitchLimit) {
  const float seconds = LookFrameSeconds();
  currentX += pixels.x * sensitivityX * seconds;
  currentY += pixels.y * sensitivityY * seconds * (invertY ? 1 : -1);
  currentY = std::clamp(currentY, -pitchLimit, pitchLimit);
}

void LookSwipeControl::Shown() {
  Listen(GameEvent::ChangeSensitivity, &LookSwipeControl::UpdateSensitivy);
  Listen(GameEvent::ShowPopUp, &LookSwipeControl::ShowPopUp);
  Listen(GamePlayEvent::RotateTarget, &LookSwipeControl::SetTargetToRotate);
  Listen(GamePlayEvent::RotateTargetNoIcon, &LookSwipeControl::SetTargetNoIcon);
}

void LookSwipeControl::Started() {
  currentX = Object().Euler().y;
  Touch_Control_Manager::Get() = {};
  UpdateSensitivy(DataManager::Instance()->SettingPrefs().sensivity);
}

void LookSwipeControl::OnEnter() {
  currentX = Object().Euler().y;
  if (std::exchange(openGame_, true)) currentY = originalY;
}

void LookSwipeControl::ShowPopUp(int step) {
  cntLook_ += step;
  canLook_ = cntLook_ > 0;
  if (!canLook_) Touch_Control_Manager::Get().islooking = false;
}

void LookSwipeControl::SetCanLook(bool canLook) {
  if (cntLook_ > 0) canLook_ = canLook;
}

void LookSwipeControl::OnUpdate() {
  // A look touch may have ended while no touch was read: left looking, no finger could look again.
  Touch_Control_Manager& fingers = Touch_Control_Manager::Get();
  const Touch* looking = Input::FindTouch(fingers.lookTouchID);
  if (!looking || looking->phase == TouchPhase::Began) fingers.islooking = false;

  smoothDelta_ = Lerp(smoothDelta_, Time::Delta(), smoothDelta_ > 0 ? kFrameSmoothing : 1);
  if (!canRotate_) return TurnToTarget();
  TurnTowards(currentX, currentY, smoothRotate * smoothDelta_);
  if (!canLook_) return;
  for (const Touch& touch : Input::Touches()) {
    if (!Steers(touch)) TouchLook();
  }
}

// While a camera of the game has the view, the player's own view turns unseen: the drawn view, and
// the aim through its middle, stay on what that camera shows, and the view comes back to where the
// look is headed.
void LookSwipeControl::TurnTowards(float yaw, float pitch, float share) {
  const Ref<Camera> camera = camTransform->Get<Camera>();
  const Vec3 seenFrom = camTransform->Position();
  const Quat seenAlong = camTransform->Rotation();
  const bool lent =
      camera && camera->followsVirtualCameras && (VirtualCamera::Live() || camera->IsBlending());
  const Quat own = camera ? camera->OwnLocalRotation() : camTransform->LocalRotation();
  const Quat turned = Slerp(own, FromEuler({pitch, 0, 0}), share);
  if (camera) {
    camera->SetOwnLocalRotation(turned);
  } else {
    camTransform->SetLocalRotation(turned);
  }
  Object().SetRotation(Slerp(Object().Rotation(), FromYaw(yaw), share));
  if (!lent) return;
  camTransform->SetPosition(seenFrom);
  camTransform->SetRotation(seenAlong);
}

bool LookSwipeControl::Steers(const Touch& touch) const {
  // Using the hand forgets the moving finger; the look must not speed up for it.
  const Ref<Joystick> stick = Joystick::Current();
  if (touch.fromKeys || (stick && stick->TouchId() == touch.id)) return true;
  const Touch_Control_Manager& fingers = Touch_Control_Manager::Get();
  return fingers.isMoving && touch.id == fingers.moveTouchID;
}

void LookSwipeControl::TouchLook() {
  CountLesson();
  if (!canRotate_) return;
  Touch_Control_Manager& fingers = Touch_Control_Manager::Get();
  for (const Touch& touch : Input::Touches()) {
    // Taken for the look as well, the stick's own finger turned the view while it walked.
    if (touch.phase == TouchPhase::Began && !fingers.islooking && !Steers(touch)) {
      fingers.lookTouchID = touch.id;
      fingers.islooking = true;
    }
    if (touch.id != fingers.lookTouchID || Steers(touch)) continue;
    if (touch.phase == TouchPhase::Moved) Drag(touch.delta, Y_ANGLE_MAX);
    if (touch.phase == TouchPhase::Ended) currentMove_ = 0;
    if (touch.IsOver()) fingers.islooking = false;
  }
}

void LookSwipeControl::CountLesson() {
  TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  if (tutorial.moveCam) return;
  if (currentMove_ < timeToEndTut) {
    currentMove_ += Time::Delta();
    return;
  }
  DataManager::Instance()->LogTut(kLookLessonStep);
  tutorial.moveCam = true;
  GameEvent::CompleteTut.Raise();
}

// Without a target this cancels the turn, and the view eases back to its own angles.
void LookSwipeControl::SetTargetToRotate(Ref<SceneObject> target, bool rotate) {
  targetPos_ = target;
  if (!rotate) return;
  canRotate_ = !target;
  if (!target) return;
  PlayHint(true);
  showTut = true;
}

void LookSwipeControl::SetTargetNoIcon(Ref<SceneObject> target) {
  targetPos_ = target;
  canRotate_ = !target;
}

void LookSwipeControl::TurnToTarget() {
  // A turn whose target is gone would wait for ever with the look locked: it ends instead.
  if (!targetPos_) return LoseTarget();
  const Vec3 target = targetPos_->Position();
  const Vec3 way = target - Object().Position();
  const float yaw = ToEuler(LookRotation({way.x, 0, way.z})).y;
  const float pitch = DeltaAngle(0, ToEuler(LookRotation(target - camTransform->Position())).x);

  rotationTime_ += Time::Delta();
  const float t = rotationTime_ / rotationDuration;
  TurnTowards(yaw, pitch, rotationCurve.Evaluate(Clamp01(t)));
  if (t >= 1) CompleteTurn(pitch);
  if (t >= kHintEndsAt) ReverseHint();
}

// The view stays where the turn has brought it.
void LookSwipeControl::CompleteTurn(float pitch) {
  currentX = Object().Euler().y;
  currentY = pitch;
  canRotate_ = true;
  rotationTime_ = 0;
}

// Like a cancel, the view eases back to its own angles; the hint would otherwise stay for good.
void LookSwipeControl::LoseTarget() {
  canRotate_ = true;
  rotationTime_ = 0;
  ReverseHint();
}

void LookSwipeControl::ReverseHint() {
  if (std::exchange(showTut, false)) PlayHint(false);
}

}  // namespace dunholt
