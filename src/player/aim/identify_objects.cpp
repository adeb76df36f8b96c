/*
 * Keeps track of the one thing that the player aims at and turns taps on it into presses of the
 * hand. Each frame OnUpdate casts the centre ray, ChangeTarget sends OnExit to the old target and
 * OnEnter to the new one, and only then is a tap judged, against the target of that same frame.
 * The flags for what is carried decide which targets may be entered.
 */
#include "player/aim/identify_objects.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/aim/item_raycast.h"
#include "player/control/touch_control_manager.h"
#include "shell/config/config_gameplay.h"
#include "stock/boxes/fill_product_item.h"

namespace dunholt {
namespace {

// A release counts as a tap only when no finger goes on looking.
constexpr float kLongestLookForTap = 0.01f;

// These cost an ad or a ticket, so a stray tap must not take them.
bool NeedsHandButton(ObjectType type) {
  return type == ObjectType::Box_Reward || type == ObjectType::House_Material_Reward ||
         type == ObjectType::Currency_Reward;
}

}  // namespace

// The centre is taken each frame: one taken at start would aim off the crosshair once the window is
// resized.
Ray AimRay() { return Camera::Main()->ScreenPointToRay(Screen::Size() / 2.f); }

IdentifyObjects::IdentifyObjects()
    : layerMask(layers::kAimMask),
      nameProductInbox(kNoProductName),
      distanceRaycast_(ConfigExtension::GetConfigGameplay().distanceRaycast) {}

void IdentifyObjects::Shown() { Listen(GameEvent::SetLook, &IdentifyObjects::SetLook); }

void IdentifyObjects::OnUpdate() {
  if (isPutDownObj) return;
  const std::optional<RayHit> hit = Physics::Raycast(AimRay(), distanceRaycast_, layerMask);
  const Ref<ItemRaycast> item = hit ? hit->object->Get<ItemRaycast>() : nullptr;
  // Must precede ChangeTarget, whose filters read objectType and not the target itself.
  if (item) objectType = item->objectType;
  ChangeTarget(item, hit ? hit->object : nullptr);

  timeInterval_ = Touch_Control_Manager::Get().islooking ? timeInterval_ + Time::Delta() : 0;
  if (isDetect_) DetectTap();
}

void IdentifyObjects::DetectTap() {
  if (Input::WorldPointerDown()) holdObject_ = true;
  const std::optional<Vec2> release = Input::WorldPointerUp();
  if (!release || !holdObject_ || !isLook_) return;

  const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(*release),
                                                     distanceRaycast_, MaskOf(layers::kTappable));
  // At 60 frames a second a single frame of looking adds about 0.017 s, already too long for a
  // tap. A release over nothing tappable goes on and clears the state, but presses nothing.
  if (hit && (hit->object != targetTransform || timeInterval_ >= kLongestLookForTap)) return;
  holdObject_ = false;
  timeInterval_ = 0;
  if (hit && !NeedsHandButton(objectType) && !selectObject) {
    GamePlayEvent::HoldPlayHandBtn.Raise(false);
  }
}

void IdentifyObjects::ChangeTarget(Ref<IDetect> target, Ref<SceneObject> object) {
  // Keeps OnEnter to once per arrival. A target that a filter refused was never stored, so it is
  // tried again each frame and entered as soon as the filter allows.
  if (target && target == currentTarget_) return;
  // Cleared before the call, so an OnExit that leads back here cannot make the same target leave
  // twice.
  if (const Ref<IDetect> left = std::exchange(currentTarget_, nullptr)) left->OnExit();
  isDetect_ = false;
  if (!target) objectType = ObjectType::Empty;
  if (!target || !PassesFilters()) return;

  currentTarget_ = target;
  target->OnEnter();
  // Set after OnEnter, which therefore still sees the previous target here.
  targetTransform = object;
  isDetect_ = true;
}

bool IdentifyObjects::PassesFilters() const {
  using enum ObjectType;
  // Comes first so that whatever is carried can be thrown away. A box alone leaves Shelf, Tray and
  // Trash, a broom Garage and Trash, litter only Trash.
  if (objectType == Trash) return true;
  if (inSelectBoxState && objectType != Shelf && objectType != Tray) return false;
  if (isGargage) return false;
  return !inSelectBroomState || objectType == Garage;
}

}  // namespace dunholt
