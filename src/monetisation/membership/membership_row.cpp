/*
 * Offers one membership plan for sale through IAPManager, begins it once the purchase calls back,
 * and redraws the row when UpdatePremiumMember is raised.
 */
#include "monetisation/membership/membership_row.h"

#include "engine/ui/controls.h"
#include "framework/events/game_play_event.h"
#include "monetisation/membership/subscription_manager.h"
#include "monetisation/packs/iap_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {

void MembershipRow::Created() {
  // The plan is captured by value, so the purchase callback does not need the row.
  buyBtn->onClick.Subscribe(*this, [monthly = isMonthly] {
    IAPManager::Instance()->Request(monthly ? "membership_month" : "membership_week", [monthly] {
      SubscriptionManager::Instance()->BeginPlan(monthly);
    });
  });
}

void MembershipRow::Shown() {
  Listen(GamePlayEvent::UpdatePremiumMember, &MembershipRow::ShowState);
  ShowState();
}

void MembershipRow::ShowState() {
  const PackPrefs& packs = DataManager::Instance()->PackPrefs();
  // A weekly member can still buy the monthly plan, while any membership hides the weekly button.
  const bool isHeld = isMonthly ? packs.buyMonthSub : packs.IsMember();
  buyBtn->SetActive(!isHeld);
  heldMark->SetActive(isHeld);
}

}  // namespace dunholt
