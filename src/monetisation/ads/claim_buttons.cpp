/*
 * Switches a claim button between its ticket and ad looks, and hands a tap to MaxAdsManager with
 * the claim point set last. The look is only a display: ClaimByTicketOrAd is given the claim
 * itself, not which look was showing.
 */
#include "monetisation/ads/claim_buttons.h"

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "monetisation/ads/max_ads_manager.h"

namespace dunholt {

bool ButttonAdsReward::CheckCanClickByTicket() { return MaxAdsManager::HasTicket(); }

void ButttonAdsReward::UpdateCurrentReward() {
  const bool byTicket = CheckCanClickByTicket();
  ticketReward->SetActive(byTicket);
  adReward->SetActive(!byTicket);
}

void ButttonAdsReward::OnClick(std::function<void()> callback) {
  MaxAdsManager& ads = *MaxAdsManager::Instance();
  ads.ClaimByTicketOrAd(*this, ads.AdsPoints, std::move(callback),
                        [] { Log::Info("ad_reward_skipped"); });
}

void ButttonAdsReward::Shown() {
  // Read only here, so setting the flag while the button is already shown starts nothing.
  if (followsTickets) StartRoutine(FollowTickets());
}

Routine ButttonAdsReward::FollowTickets() {
  while (true) {
    UpdateCurrentReward();
    co_await NextFrame();
  }
}

void ButtonAdsRewardCanLock::SetLockState(bool state) {
  buttonLock->SetActive(state);
  if (!state) {
    UpdateCurrentReward();
    return;
  }
  ticketReward->Off();
  adReward->Off();
}

void ButtonAdsRewardCanLock::AddListenOnLick(std::function<void()> callback) {
  if (callback) button->onClick.Subscribe(*this, std::move(callback));
}

}  // namespace dunholt
