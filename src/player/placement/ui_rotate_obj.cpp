#include "player/placement/ui_rotate_obj.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/notices.h"
#include "shell/config/config_gameplay.h"
#include "stock/placement/item_base.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kEdgeMargin = 0.5f;
constexpr float kCaughtUpWithin = 0.02f;
// Two physics steps, in which the obstacles are counted anew.
constexpr float kJudgingSeconds = 0.04f;

const ConfigGameplay& Config() { return ConfigExtension::GetConfigGameplay(); }

void StopAim(bool stopped) { IdentifyObjects::Instance()->isPutDownObj = stopped; }

// Nothing may be left where the player could never fetch it from.
Vec3 WithinWorld(Vec3 player, Vec3 point) {
  const Vec3 way(point.x - player.x, 0, point.z - player.z);
  const Ray ray{player, Normalized(way)};
  const auto edge = Physics::Raycast(ray, glm::length(way), MaskOf(layers::kBoundary));
  return edge ? ray.At(edge->distance - kEdgeMargin) : point;
}

}  // namespace

void UIRotateObj::Created() {
  // A sale's confirmation may have ended the placement in the frame of a tap, and a second button
  // would then act on no object.
  const auto bind = [this](Button& button, void (UIRotateObj::*action)()) {
    button.onClick.Subscribe(*this, [this, action] {
      if (objTransform && !puttingDown_.IsRunning()) (this->*action)();
    });
  };
  bind(*rotateLeftBtn, &UIRotateObj::RotateLeft);
  bind(*rotateRightBtn, &UIRotateObj::RotateRight);
  bind(*putDownBtn, &UIRotateObj::TryPutDown);
  bind(*sellBtn, &UIRotateObj::Sell);
  bind(*cancelBtn, &UIRotateObj::Cancel);
}

void UIRotateObj::Shown() { Listen(GamePlayEvent::ValidPosition, &UIRotateObj::ValidPosition); }

void UIRotateObj::SetObjTransform(SceneObject& object) {
  objTransform = object;
  objRotationTarget = objRotationOriginal = object.Euler();
  objPositionTarget = objPositionOriginal = object.Position();
  isValid_ = true;
  StopAim(true);
}

void UIRotateObj::StartMovement(bool canOutMarketPlace) {
  shelfMovement = objTransform->GetInChildren<ShelfMovement>();
  shelfMovement->OnStartMovement(canOutMarketPlace);
}

void UIRotateObj::SetStatusForSellButton(bool status) { sellBtn->SetActive(status); }

void UIRotateObj::Frame() {
  if (!objTransform || puttingDown_.IsRunning()) return;
  objPositionTarget = TargetFor(Physics::Raycast(AimRay(), Config().maxDistance, followMask));
  objTransform->SetPosition(
      Lerp(objTransform->Position(), objPositionTarget, Time::Delta() * followRate));
}

Vec3 UIRotateObj::TargetFor(const std::optional<RayHit>& hit) {
  // The aim is on the player's body, on either floor.
  const SceneObject& player = IdentifyObjects::Instance()->Object();
  const Vec3 ahead = player.Position() + player.Forward() * Config().maxDistance;
  const Vec3 point = WithinWorld(player.Position(), hit ? hit->point : ahead);
  return {point.x, height, point.z};
}

void UIRotateObj::RotateLeft() { Turn(-kQuarterTurn); }

void UIRotateObj::RotateRight() { Turn(kQuarterTurn); }

void UIRotateObj::Turn(float degrees) {
  objRotationTarget.y = Repeat(objRotationTarget.y + degrees, 360);
  turning_.Kill();
  turning_ =
      tween::Rotate(*objTransform, FromEuler(objRotationTarget), Config().durationRotationShelf)
          .Eased(Config().easeRotateShelf);
}

void UIRotateObj::TryPutDown() { puttingDown_ = StartRoutine(PutDownIfFree()); }

Routine UIRotateObj::PutDownIfFree() {
  // The object trails the aim, and only the spot where it is has been judged.
  const bool isBehind =
      glm::distance(objTransform->Position(), objPositionTarget) > kCaughtUpWithin;
  if (isBehind || turning_.IsActive()) {
    SetPose(objPositionTarget, objRotationTarget);
    co_await Seconds(kJudgingSeconds);
  }
  if (isValid_ || IsSpotMadeForIt()) {
    PutDown();
  } else {
    // The aim stays stopped: running again, it let the hand take what it aimed at while this
    // object was still held.
    PopupNotification::Show(NotiScript::positionInvalid);
  }
}

void UIRotateObj::PutDown() {
  SetPose(objPositionTarget, objRotationTarget);
  StopAim(false);
}

void UIRotateObj::Cancel() {
  SetPose(objPositionOriginal, objRotationOriginal);
  StopAim(false);
  if (!isFireExitting) SaveObject();
}

void UIRotateObj::CompleteSell() { StopAim(false); }

void UIRotateObj::SetPose(Vec3 position, Vec3 euler) {
  turning_.Kill();
  objTransform->SetPosition(position);
  objTransform->SetEuler(euler);
}

void UIRotateObj::SaveObject() const {
  if (const Ref<ItemBase> item = objTransform->GetInParents<ItemBase>()) item->SaveData();
}

void UIRotateObj::Finish() {
  shelfMovement->OnEndMovement();
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  Off();
}

}  // namespace dunholt
