/*
 * Sets up the HUD of the store scene and connects it to the rest of the game. Shown subscribes to
 * the events through which purchases, tickets, tips and lessons reach the HUD; Init puts its parts
 * into their first state, and Started wires the buttons and resumes the day. The ratings on the
 * sliders are read from the saved values of the day.
 */
#include "player/hud/popup_game_play.h"

#include "customers/checkout/btn_leave_checkout.h"
#include "engine/motion/tween_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/popups/event_sequencer.h"
#include "player/hud/notices.h"
#include "player/tutorial/tutorial_ui.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr float kOfflineCheckDelay = 0.15f;
constexpr float kFullRating = 100;

}  // namespace

void PopupGamePlay::Shown() {
  BasePopup::Shown();
  Listen(GameEvent::BuyItem, &PopupGamePlay::UpdateDeleveryProductTime);
  Listen(GameEvent::BuyPack, &PopupGamePlay::CheckActiveButtonPack);
  Listen(GamePlayEvent::OpenOrCloseMarket, &PopupGamePlay::OpenCloseStore);
  Listen(GameEvent::ClaimTipReward, &PopupGamePlay::CheckShowBtnTip);
  Listen(GameEvent::EndDayMarket, &PopupGamePlay::EndDayMarket);
  Listen(GameEvent::CompleteTut, &PopupGamePlay::SetStateTut);
  Listen(GamePlayEvent::SetHandTutScreenTarget, &PopupGamePlay::SetHandTutScreenTarget);
  Listen(GamePlayEvent::ShowFastNoti, &PopupGamePlay::ShowFastNoti);
  Listen(GameEvent::SpendTicket, &PopupGamePlay::CheckShowDeliveryState);
  Listen(GameEvent::ClaimTicket, &PopupGamePlay::CheckShowDeliveryState);
  Listen(GameEvent::BuyPackDelivery, &PopupGamePlay::BuyDeliveryPack);
  Listen(GamePlayEvent::UpdatePremiumMember, &PopupGamePlay::CheckShowPremiumMemberPack);
}

void PopupGamePlay::Init() {
  BasePopup::Init();
  // Dialogs that opened while the scene was starting stay above it.
  Object().MoveToFirst();
  SetHandTutScreenTarget(nullptr);
  UpdateState();
  CheckShowBtnWhenUpdateLv();
  deliveryBoard->Off();
  // Put off by 0.15 real seconds, so the check runs after the rest of Init and not in the middle
  // of it.
  AfterReal(kOfflineCheckDelay, [this] { CheckDeliveryComplete(); });
  SetStateTut();
  tutorialUI->UpdateTutStatus(false);
  EventSequencer::StartEvents();
}

void PopupGamePlay::Started() {
  BasePopup::Started();
  // Dialogs raise fast notices too, so these are drawn over all of them.
  spawnFastNotiTrans->SetParentKeepingLocal(GetInParents<Canvas>()->Object());
  // Searched from the canvas down, with inactive objects included, because the button may be
  // switched off at this moment.
  btnCheckout = GetInParents<Canvas>()->GetInChildren<BtnLeaveCheckout>(Inactive::Include);
  WireButtons();
  ResumeDay();
}

void PopupGamePlay::UpdateState() {
  const DayGameplayPrefs& today = DataManager::Instance()->DayGameplayPrefs();
  ShowExperience();
  // The range comes before the value, so that a rating is not measured against the slider's
  // earlier range. A storeRate of 75 then fills three quarters.
  storeRate->SetRange(0, kFullRating);
  storeRate->SetValue(today.storeRate);
  cleanProcess->SetRange(0, kFullRating);
  cleanProcess->SetValue(today.clean);
  ShowDay();
}

void PopupGamePlay::ShowFastNoti(const std::string& key) {
  FastNoti::Spawn(*spawnFastNotiTrans, key);
}

}  // namespace dunholt
