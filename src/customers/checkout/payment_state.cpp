#include "customers/checkout/payment_state.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_counter_raycast.h"
#include "customers/checkout/cash_raycast.h"
#include "customers/checkout/conveyor.h"
#include "engine/input/input.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// The counter's camera has the view by then, so the jump is not seen.
constexpr float kStepBehindDelay = 1;

void DismissHint(std::initializer_list<std::string_view> keys) {
  const Ref<PopupForceNotification> hint = PopupForceNotification::Instance();
  if (hint && std::ranges::count(keys, hint->currentContent) > 0) PopupForceNotification::Dismiss();
}

// False for what is not this counter's: a row or a payment of another counter would be served
// from here, beside its cashier or its own queue.
bool Tap(SceneObject& object, Ref<CashCounterManager> counter) {
  if (const auto row = object.Get<RowRaycast>()) {
    if (row->GetInParents<CashCounterManager>() != counter) return false;
    row->ScanProduct();
    DismissHint({NotiScript::scanProduct});
    return true;
  }
  const auto payment = object.Get<CashRaycast>();
  if (!payment || payment->Counter() != counter) return false;
  payment->OnTarget();
  DismissHint({NotiScript::tapToCash, NotiScript::tapToCard});
  return true;
}

}  // namespace

void IdentifyPayment::Shown() { Listen(GameEvent::SetLook, &IdentifyPayment::SetLook); }

void IdentifyPayment::OnUpdate() {
  const std::optional<Vec2> tap = Input::WorldPointerDown();
  if (!tap || !isLook) return;
  const Ray ray = Camera::Main()->ScreenPointToRay(*tap);
  for (const RayHit& hit : Physics::RaycastAll(ray, distanceRaycast, layerMask)) {
    if (Tap(*hit.object, PlayerValueManager::Instance()->curCashCounterManager)) return;
  }
}

void PaymentState::OnEnter() {
  cashCounter = IdentifyObjects::Instance()->targetTransform->Get<CashCounterManager>();
  cashCounter->GetInChildren<CameraInPayment>()->ActiveCamera(true);
  cashCounter->playerPaying = true;
  SetBodyPresent(false);
  stepBehind = AfterReal(kStepBehindDelay, [this, place = cashCounter->PosPayment] {
    if (place) StandAt(*place);
  });

  PlayerValueManager& values = *PlayerValueManager::Instance();
  values.curCashCounterManager = cashCounter;
  values.isPayment = true;
  cashCounter->OnPayment(true);

  if (DataManager::Instance()->TutorialPrefs().pickItemPayment) return;
  if (const Ref<SceneObject> product = cashCounter->CheckHaveItemInConverroy()) {
    GamePlayEvent::SetHandTutScreenTarget.Raise(product);
  }
}

void PaymentState::OnExit() {
  // Any later, it would snatch back a player who has walked off.
  stepBehind.Complete();
  SetBodyPresent(true);
  cashCounter->GetInChildren<CameraInPayment>()->ActiveCamera(false);
  cashCounter->playerPaying = false;
  PlayerValueManager::Instance()->isPayment = false;
  cashCounter->OnPayment(false);
  DismissHint({NotiScript::scanProduct});
}

// The object stays active: the camera hangs from it, and hidden it would draw nothing.
void PaymentState::SetBodyPresent(bool present) {
  player->Get<CharacterBody>()->SetEnabled(present);
  player->Get<Collider>()->SetEnabled(present);
}

// At its own height: the spot marks the floor, and the body's centre there would sink into it.
void PaymentState::StandAt(const SceneObject& place) {
  player->SetPosition({place.Position().x, player->Position().y, place.Position().z});
  player->SetForward(place.Forward());
}

}  // namespace dunholt
