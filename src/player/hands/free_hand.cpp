/*
 * Tells a tap from a long hold of the hand button. OnUpdate times the press while the aim is on a
 * movable kind and starts a ring after half a second; the full ring calls CompleteHold, which
 * enters the put-down state for that kind. Any other release reaches HoldHand, which stops the
 * ring and passes the aimed object to Tap. isSend_ connects the two paths: a completed hold sets
 * it, so that no second ring starts and the release that follows is not taken for a tap.
 */
#include "player/hands/free_hand.h"

#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_register.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "minigames/fishing/tools_shop.h"
#include "monetisation/rewards/reward_box.h"
#include "player/aim/identify_objects.h"
#include "player/aim/item_raycast.h"
#include "player/control/game_controller_manager.h"
#include "player/hands/hand_buttons.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/hud/notices.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "staff/ambience/speaker.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/hiring/popup_hire_cashier.h"
#include "staff/security/popup_hire_security.h"
#include "staff/spawm_object_manager.h"
#include "staff/stocker/shelf_shocker.h"
#include "stock/products/popup_set_price.h"
#include "stock/products/tag_price_raycast.h"

namespace dunholt {
namespace {

constexpr float kRingAppearsAfter = 0.5f;
// Counted from the press, so the ring itself runs for about 1.5 seconds.
constexpr float kHoldSeconds = 2;

void ChangeState(UIControlState state) { UIControlStateManager::Instance()->ChangeState(state); }
const TutorialPrefs& Tutorial() { return DataManager::Instance()->TutorialPrefs(); }
void Select(SceneObject& target) { target.Get<ItemRaycast>()->Selected(0); }

// Nothing for a kind that cannot be moved.
std::optional<UIControlState> StateThatMoves(ObjectType type) {
  using enum UIControlState;
  switch (type) {
    case ObjectType::Shelf:
      return put_down_shelf;
    case ObjectType::CashCounter:
      return put_down_cashcouter;
    case ObjectType::Computer:
      return put_down_computer;
    case ObjectType::Tray:
      return put_down_storage;
    case ObjectType::Decor_Obj:
      return put_down_decor_obj;
    case ObjectType::House_Furniture_Obj:
      return put_down_house_furniture_obj;
    default:
      return std::nullopt;
  }
}

// Says why when it refuses.
bool MayMoveCounter(SceneObject& counter) {
  if (!Tutorial().openStore) {
    PopupNotification::Show(NotiScript::canotUseCashRegister);
    return false;
  }
  // One customer in payment is enough to refuse.
  if (counter.Get<CashCounterManager>()->CountNpcIsPayment() > 0) {
    GamePlayEvent::ShowFastNoti.Raise(NotiScript::cannotMoveCashRegisterWhenHaveCustomer);
    return false;
  }
  return true;
}

void TapPriceTag(TagPriceRaycast& tag) {
  // An id below 1 means an empty compartment, which has no price to set.
  if (tag.idProductInFloor < 1) {
    ChangeState(UIControlState::free_hand);
    return PopupNotification::Show(NotiScript::emptyProductInShelfCompartment);
  }
  // True only between the first box thrown away and the first price set, the stretch in which the
  // tutorial points at a tag.
  if (Tutorial().throwBox && !Tutorial().setUpPrice) {
    GameEvent::PanelHandTutorial.Raise(false);
    tag.ShowHighlight();
  }
  PopupSetPrice::Show(tag.idProductInFloor, tag.currentProfit);
}

// A staffed counter returns before it is selected. An unstaffed one is selected in either case,
// even when the notice has just refused the payment.
void TapCounter(SceneObject& counter) {
  if (counter.Get<CashRegister>()->IsStaffed()) {
    return GamePlayEvent::ShowFastNoti.Raise(NotiScript::haveCashierInCashRegister);
  }
  if (Tutorial().openStore) {
    GameControllerManager::Instance()->ChangeState(ControlStateName::Payment);
    ChangeState(UIControlState::payment);
  } else {
    GamePlayEvent::ShowFastNoti.Raise(NotiScript::canotUseCashRegister);
  }
  Select(counter);
}

// Kinds with a popup or a manager of their own are handled here, and the others are left to their
// ItemRaycast through Select. A price tag and a speaker must carry the component named in their
// case, since it is used without a test.
void Tap(ObjectType type, SceneObject& target) {
  switch (type) {
    case ObjectType::Tag:
      return TapPriceTag(*target.Get<TagPriceRaycast>());
    case ObjectType::CashCounter:
      return TapCounter(target);
    case ObjectType::Store:
      // Before the first price is set the tap is dropped without a notice.
      if (Tutorial().setUpPrice) Select(target);
      return;
    case ObjectType::Box_Reward:
      Select(target);
      return BoxAdsRewardManager::Instance()->ClaimProduct();
    case ObjectType::Cashier:
      // A cashier who is already working gets no hiring popup.
      if (const Ref<Cashier> cashier = target.Get<Cashier>(); cashier && !cashier->working) {
        PopupHireCashier::Show(cashier->stat, cashier->cashierName, cashier->idCashier);
      }
      return;
    case ObjectType::Staff:
      SpawmObjectManager::Instance()->SetStateStaffCam(true);
      return PopupHireStaffCarrying::Show();
    case ObjectType::Cleaner:
      SpawmObjectManager::Instance()->SetStateCleanerCam(true);
      return PopupHireCleaner::Show();
    case ObjectType::Security_Staff:
      return PopupHireSecurity::Show();
    case ObjectType::Speaker:
      return PopupHireSpeaker::Show(*target.Get<MusicDance>());
    case ObjectType::Fishing_Shop:
      return PopupFishingTools::Show();
    case ObjectType::Computer:
    case ObjectType::BoxFuniture:
    case ObjectType::Box_Decor:
    case ObjectType::Box_House_Furniture:
    case ObjectType::Broom:
    case ObjectType::Garage:
    case ObjectType::Fishing_Rod:
    case ObjectType::House_Rent_Board:
    case ObjectType::Worker:
    case ObjectType::House_Material_Reward:
    case ObjectType::Building_Storehouse:
    case ObjectType::Elevator:
    case ObjectType::Lifting:
    case ObjectType::DollarLifting:
    case ObjectType::Currency_Reward:
      return Select(target);
    case ObjectType::Decor_Obj:
    case ObjectType::House_Furniture_Obj:
      // Moved by a hold; a tap only dismisses the hint that it shows.
      return Select(target);
    default:
      // Product boxes and extinguishers have answered HandSelectButton by themselves.
      return;
  }
}

}  // namespace

void UIControlFreeHand::OnEnter() {
  UIControlBase::OnEnter();
  Show({BtnHand});
  Hide({BtnDropBox, BtnPutInBox, BtnThrow, BtnOpen});
  // A completed hold changes the state with this flag still set, and its release may go to the
  // next state. Left set, it would swallow the first tap after the return.
  isSend_ = false;
  CntTimeHold = 0;
}

void UIControlFreeHand::OnExit() {
  UIControlBase::OnExit();
  // A ring still filling would complete in the next state, move what is aimed at then and leave the
  // player locked.
  if (buttons->circleHoldUI->IsShown()) buttons->circleHoldUI->OffTween();
  Hide({BtnHand});
}

// The time falls back to 0 when the button is released or the aim leaves the movable kinds. If it
// passes the threshold at 0.52 seconds, the ring starts at 0.52 / 2 = 0.26 full and takes another
// 1.48 seconds, so it completes two seconds after the press.
void UIControlFreeHand::OnUpdate() {
  const bool holding = isEnterBtn && StateThatMoves(IdentifyObjects::Instance()->objectType);
  CntTimeHold = holding ? CntTimeHold + Time::Delta() : 0;
  CircleHoldUI& ring = *buttons->circleHoldUI;
  if (ring.IsShown() || CntTimeHold <= kRingAppearsAfter || isSend_) return;
  ring.On();
  ring.OnTween(CntTimeHold / kHoldSeconds, kHoldSeconds - CntTimeHold, [this] { CompleteHold(); });
}

void UIControlFreeHand::CompleteHold() {
  // Set before the checks, so that the release after a refused move is not taken for a tap.
  isSend_ = true;
  // The ring locked the player when it started, and filling up does not unlock it. This has to
  // happen even if the move is refused below.
  PlayerValueManager::Instance()->SetCanLook(true);
  PlayerValueManager::Instance()->SetCanMove(true);
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  if (aim.objectType == ObjectType::CashCounter && !MayMoveCounter(*aim.targetTransform)) return;
  // The kind is looked up afresh, because the aim may have changed while the ring was filling.
  // With nothing movable the state stays.
  if (const auto state = StateThatMoves(aim.objectType)) ChangeState(*state);
}

void UIControlFreeHand::HoldHand(bool pressed) {
  UIControlBase::HoldHand(pressed);
  // A press leaves the flag alone and a release clears it, so one completed hold swallows one
  // release.
  if (pressed || std::exchange(isSend_, false) || !enterState) return;
  // A shelf fresh from its box is placed from this state; the aim stands on the opened box while it
  // points at the new shelf, and a release would use the one as the other.
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  if (aim.isPutDownObj) return;
  buttons->circleHoldUI->OffTween();
  // A tap sends 0, while a full ring sends 1 with the same event.
  GamePlayEvent::HandSelectButton.Raise(0);
  // A kind that a filter kept out is not the last object entered, which the tap would use instead.
  if (aim.IsDetect() && aim.targetTransform) Tap(aim.objectType, *aim.targetTransform);
}

}  // namespace dunholt
