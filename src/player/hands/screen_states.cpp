/*
 * Hands the screen to a placement panel, a counter, the fishing or the house view, and takes it
 * back on leaving. Put-down states turn the aimed part into the object that moves and pass it to
 * their panel, while standing states swap the joystick, cursor and hand button for a group of
 * widgets. The back button runs ExitState, whose change of state in turn calls OnExit, so what
 * OnEnter switches is undone in OnExit. Payment adds a condition on leaving, kept in offered_ and
 * looked at again each frame.
 */
#include "player/hands/screen_states.h"

#include "building/decor/decor_object.h"
#include "building/furniture/house_furniture_object.h"
#include "customers/checkout/btn_leave_checkout.h"
#include "customers/store/market_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/joystick.h"
#include "framework/events/game_event.h"
#include "framework/utils/waiting.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_steps.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/aim/identify_objects.h"
#include "player/control/game_controller_manager.h"
#include "player/day/store_hours.h"
#include "player/hands/hand_buttons.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/placement/ui_rotate_obj.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"
#include "stock/shelves/shelf.h"

namespace dunholt {
namespace {

constexpr int kLeftCounterStep = 14;
constexpr float kInterstitialDelay = 0.25f;

}  // namespace

void UIControlPutDown::OnEnter() {
  UIControlBase::OnEnter();
  Hide({BtnHand, BtnThrow, BtnDropBox, BtnPutInBox});
  panel->On();
  // Something must be aimed at on entry, and for the overrides it must lie under the component
  // they look for.
  panel->SetObjTransform(TakeObject(*IdentifyObjects::Instance()->targetTransform));
}

void UIControlPutDown::OnExit() {
  UIControlBase::OnExit();
  panel->Off();
}

SceneObject& UIControlPutDownShelf::TakeObject(SceneObject& aimed) {
  return aimed.GetInParents<BaseShelf>()->Object();
}

// While it moves it hangs on no section.
SceneObject& UIControlPutDownDecorObject::TakeObject(SceneObject& aimed) {
  DecorObject& decor = *aimed.GetInParents<DecorObject>();
  MarketManager::Instance()->RemoveDecorAttachInSeaction(decor.seactionAttackId, decor);
  return decor.Object();
}

SceneObject& UIControlPutDownHouseFurnitureObject::TakeObject(SceneObject& aimed) {
  return aimed.GetInParents<HouseFurnitureObject>()->Object();
}

void UIControlStanding::Created() {
  UIControlBase::Created();
  // One subscription serves every entry; ExitState is virtual, so the same click runs the
  // payment's own version there.
  backButton->onClick.Subscribe(*this, &UIControlStanding::ExitState);
}

void UIControlStanding::OnEnter() {
  UIControlBase::OnEnter();
  group->On();
  ShowWalkingControls(false);
}

void UIControlStanding::OnExit() {
  UIControlBase::OnExit();
  group->Off();
  ShowWalkingControls(true);
}

// On leaving, this runs before the next state's OnEnter, which may then hide the hand button
// again.
void UIControlStanding::ShowWalkingControls(bool shown) {
  buttons->joystick->SetActive(shown);
  buttons->cursor->SetActive(shown);
  Show({BtnHand}, shown);
}

void UIControlStanding::ExitState() {
  UIControlStateManager::Instance()->ChangeState(UIControlState::free_hand);
  GameControllerManager::Instance()->ChangeState(ControlStateName::Movement);
}

void UIControlPayment::OnEnter() {
  UIControlStanding::OnEnter();
  Show({backButton});
  OfferLeaving(GameManager::Instance()->CheckPayment1Complete());
  // Loading starts on arrival, which gives the advert the length of the stay before ExitState
  // requests it.
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
}

void UIControlPayment::OnExit() {
  UIControlStanding::OnExit();
  OfferLeaving(false);
  GameEvent::OutCheckOut.Raise();
}

void UIControlPayment::CustomAction(bool mayLeave) {
  backButton->SetInteractable(mayLeave);
  OfferLeaving(mayLeave);
}

// A lesson that asks for one more sale cannot keep the player at a counter that no customer will
// come to: the store is closed, and the last customer has gone.
void UIControlPayment::OnUpdate() {
  // Once leaving is offered, later frames stop here. CustomAction(false) clears offered_, so in a
  // closed and empty store the next frame offers it again.
  if (offered_ || !enterState) return;
  if (DataManager::Instance()->DayGameplayPrefs().open || !IsStoreEmptyOfCustomers()) return;
  backButton->SetInteractable(true);
  OfferLeaving(true);
}

void UIControlPayment::OfferLeaving(bool offered) {
  offered_ = offered;
  BtnLeaveCheckout& button = *backButton->Get<BtnLeaveCheckout>();
  offered ? button.EnterState() : button.ExitState();
}

void UIControlPayment::ExitState() {
  DataManager& data = *DataManager::Instance();
  TutorialPrefs& tutorial = data.TutorialPrefs();
  // Counts once, on the first departure after the check passes; leaving earlier through the closed
  // store keeps the step for a later visit. At the end of the day the step is logged but
  // CompleteTut is not raised.
  if (!tutorial.firstCheckoutPayment && GameManager::Instance()->CheckPayment1Complete()) {
    tutorial.firstCheckoutPayment = true;
    data.LogTut(kLeftCounterStep);
    if (!data.DayGameplayPrefs().isEndDay) GameEvent::CompleteTut.Raise();
  }
  UIControlStanding::ExitState();
  AfterReal(kInterstitialDelay, [] { MaxAdsManager::Instance()->RequestInter(); });
}

void UIControlFishing::Started() {
  if (const auto pier = FishingManager::Instance()) pier->groupFishing = group->Get<GroupFishing>();
}

void UIControlViewHouse::Shown() {
  UIControlStanding::Shown();
  Listen(GameEvent::CompleteCutSceneBuildingHouse, &UIControlViewHouse::ShowBackBtn);
}

void UIControlViewHouse::OnEnter() {
  UIControlStanding::OnEnter();
  // Needed on every entry, since the button stays shown after an earlier cut scene has revealed
  // it.
  Hide({backButton});
}

void UIControlSetPrice::OnEnter() {
  UIControlBase::OnEnter();
  Hide({BtnHand});
}

void UIControlViewShelfState::OnEnter() {
  UIControlBase::OnEnter();
  Show({BtnHand});
  Hide({BtnThrow, BtnDropBox, BtnPutInBox});
  // The aim is read at the end of the frame, so until then shelf holds its earlier value; with
  // nothing aimed at it becomes null.
  StartRoutine(WaitForEndOfFrame([this] {
    const Ref<SceneObject> aimed = IdentifyObjects::Instance()->targetTransform;
    shelf = aimed ? aimed->GetInParents<Shelf>() : nullptr;
  }));
}

}  // namespace dunholt
