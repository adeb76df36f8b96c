#include "player/tutorial/tutorial_pointers.h"

#include "engine/core/time.h"
#include "engine/motion/tween_clip.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// The view has mostly turned to a new target by then.
constexpr float kIndicatorDelay = 0.5f;

// In pixels; z is negative behind the camera.
Vec3 OnScreen(const SceneObject& target) {
  return Camera::Main()->WorldToScreen(target.Position());
}

}  // namespace

void WorldPointer::LateFrame() {
  if (!target) return;
  const Vec3 seen = OnScreen(*target);
  if (seen.z > 0) handPointer->SetPosition({seen.x, seen.y, 0});
}

void HandDirectionTutScreen::Created() {
  GamePlayEvent::SetHandDirectionTutScreenTarget.Subscribe(*this,
                                                           &HandDirectionTutScreen::SetTarget);
  handPointer->Off();
}

void HandDirectionTutScreen::SetTarget(Ref<SceneObject> newTarget) {
  target = newTarget;
  handPointer->SetActive(static_cast<bool>(target));
}

Vec2 BorderPoint(Vec2 halfSize, Vec2 direction) {
  const Vec2 shares = glm::abs(direction) / halfSize;
  const float longest = std::max(shares.x, shares.y);
  return longest > 0 ? direction / longest : Vec2(0, -halfSize.y);
}

void HandTutOffScreenIndicator::Shown() {
  Listen(GamePlayEvent::RotateTarget, &HandTutOffScreenIndicator::SetTarget);
}

void HandTutOffScreenIndicator::SetTarget(Ref<SceneObject> target, bool /*rotate*/) {
  targetPos = nullptr;
  // A target cleared within the half second would come back when the older one's delay ran out.
  taking.Kill();
  if (target) taking = AfterReal(kIndicatorDelay, [this, target] { targetPos = target; });
}

void HandTutOffScreenIndicator::UpdateTargetIndicator() {
  // A box may go back to its pool while it is the target, and the arrow would point at it, hidden,
  // for good.
  if (targetPos && !targetPos->IsActive()) targetPos = nullptr;
  if (!targetPos) {
    TargetIndicatorImage->Off();
    if (std::exchange(isOutOfSight, false)) OffScreenTargetIndicator->Rewind();
    return;
  }
  const Vec3 seen = OnScreen(*targetPos);
  const Vec2 centre = Screen::Size() / 2.f;
  // Its pixels negated as they stand, whatever was behind sent the arrow to the lower left;
  // mirrored through the centre, it points the way to turn.
  const Vec2 direction = (Vec2(seen) - centre) * (seen.z < 0 ? -1.f : 1.f);
  const float margin = OutOfSightOffset * Object().WorldScale().x;
  Object().SetPosition(Vec3(centre + BorderPoint(centre - margin, direction), 0));

  ShowOutOfSight(seen.z < 0 || !Rect{{0, 0}, Screen::Size()}.Contains(Vec2(seen)));
  if (!isOutOfSight) return;
  const Vec2 fromCentre = Vec2(Object().Position()) - centre;
  arrow->SetLocalEuler({0, 0, glm::degrees(std::atan2(-fromCentre.x, fromCentre.y))});
}

void HandTutOffScreenIndicator::ShowOutOfSight(bool outOfSight) {
  TargetIndicatorImage->SetActive(!outOfSight && showTargetIndicator);
  if (std::exchange(isOutOfSight, outOfSight) == outOfSight) return;
  outOfSight ? OffScreenTargetIndicator->PlayForward() : OffScreenTargetIndicator->PlayBackwards();
}

void ControlTutAnimation::StartPlayAnim() {
  if (!DataManager::Instance()->TutorialPrefs().move) return;
  SetStateBtn(false);
  anim->Restart();
}

void ControlTutAnimation::StartPlayBackward() {
  anim->PlayBackwards();
  for (const Ref<Button>& button : btns) button->Object().SetLocalScale(1);
}

void ControlTutAnimation::SetStateBtn(bool enable) {
  for (const Ref<Button>& button : btns) {
    if (button) button->SetInteractable(enable);
  }
}

void HighlightTutorial::Shown() {
  Listen(GameEvent::HighlightTutorial,
         [this](bool highlighted) { shelfHighlightEffect->SetHighlighted(highlighted); });
}

void TutorialLineManager::Created() {
  SceneSingleton::Created();
  currentStartPos = playerFoot->Position();
  lineRenderer->points = {currentStartPos, currentStartPos};
  lineRenderer->SetEnabled(false);
}

void TutorialLineManager::CheckEnableLine(bool active, Ref<SceneObject> target) {
  showLine = active;
  lineRenderer->SetEnabled(active);
  if (active) SetTarget(*target);
}

void TutorialLineManager::LateFrame() {
  if (!showLine) return;
  currentStartPos =
      Lerp(currentStartPos, playerFoot->Position(), Time::Delta() * positionSmoothing);
  lineRenderer->points = {currentStartPos, targetEndPos};
}

}  // namespace dunholt
