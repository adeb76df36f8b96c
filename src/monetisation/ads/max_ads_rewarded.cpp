// MaxAdsManager: rewarded ads.
#include "engine/core/log.h"
#include "framework/utils/waiting.h"
#include "monetisation/ads/ad_keys.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/noti_script.h"
#include "player/hud/notices.h"
#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "shell/analytics/analytics_names.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

// Holds back only the loads that ShowReward asks for. The event handlers load without looking at
// the flag, though a load of theirs restarts the wait.
constexpr float kSecondsBetweenLoadRequests = 5;
// No other ad may follow a rewarded one for this long.
constexpr float kQuietSeconds = 2;

}  // namespace

void MaxAdsManager::InitializeRewardedAds() {
  AdEvents& events = AdMediationService::Instance().Events(AdFormat::Rewarded);
  events.loaded.Subscribe(*this, &MaxAdsManager::OnRewardedAdLoadedEvent);
  events.loadFailed.Subscribe(*this, &MaxAdsManager::OnRewardedAdLoadFailedEvent);
  events.displayFailed.Subscribe(*this, &MaxAdsManager::OnRewardedAdFailedToDisplayEvent);
  events.rewardReceived.Subscribe(*this, &MaxAdsManager::OnRewardedAdReceivedRewardEvent);
  events.hidden.Subscribe(*this, &MaxAdsManager::OnRewardedAdHiddenEvent);
  events.revenuePaid.Subscribe(*this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

bool MaxAdsManager::HasTicket() { return DataManager::Instance()->UserPrefs().ticket > 0; }

// With a ticket spent, `grant` runs before this returns, and neither `owner` nor `on_fail` is
// used. Otherwise both callbacks pass to ShowReward.
void MaxAdsManager::ClaimByTicketOrAd(const Tracked& owner, AdsPoint point, Callback grant,
                                      Callback on_fail) {
  // Set before ShowReward, because ReportRewarded sends it as "ad_point".
  AdsPoints = point;
  // A refused spend (a balance above 0 but below one ticket) shows the ad instead of granting free.
  if (!HasTicket() || !CurrencyManager::Instance()->SpendTicket(1)) {
    ShowReward(owner, std::move(grant), std::move(on_fail));
  } else if (grant) {
    grant();
  }
}

// When an ad is ready, the callbacks are kept until SettleClaim runs one of them. When none is
// ready, `on_fail` runs before this returns, and `on_complete` is dropped.
void MaxAdsManager::ShowReward(const Tracked& owner, Callback on_complete, Callback on_fail) {
  ReportRewarded(event_analytics::ad_tracking, nullptr);
  // Stays true after a rewarded ad has closed, so without this reset the next ad would grant its
  // reward even if it was closed early.
  completeReward = false;
  AdMediationService& ads = AdMediationService::Instance();
  const std::string unit = MaxKeys::rewardedID();
  if (ads.IsReady(AdFormat::Rewarded, unit)) {
    ads.Show(AdFormat::Rewarded, unit);
    adsIsShowing = true;
    claimant = owner.GetHandle();
    _complete = std::move(on_complete);
    _fail = std::move(on_fail);
    return;
  }
  if (allowRewardedAds) LoadRewardedAd(unit);
  PopupNotification::Show(NotiScript::rewardFail);
  if (on_fail) on_fail();
}

// Asks for nothing when an ad is ready, and then leaves the throttle as it was.
void MaxAdsManager::LoadRewardedAd(const std::string& adUnitId) {
  if (AdMediationService::Instance().IsReady(AdFormat::Rewarded, adUnitId)) return;
  // The unit is copied into the callback, which runs a frame later, when the caller's string may
  // be gone.
  StartRoutine(WaitThenCall(NextFrame(), [adUnitId] {
    AdMediationService::Instance().Load(AdFormat::Rewarded, adUnitId);
  }));
  allowRewardedAds = false;
  // An older timer would lift the throttle too early. With loads at 0 s and 3 s it would do so at
  // 5 s instead of 8 s.
  rewardedThrottle.Kill();
  rewardedThrottle = After(kSecondsBetweenLoadRequests, [this] { allowRewardedAds = true; });
}

void MaxAdsManager::OnRewardedAdLoadFailedEvent(const AdInfo& adInfo) {
  // One retry at a time: otherwise each extra failed request would start another endless chain.
  rewardedRetry.Kill();
  rewardedRetry = After(NextRetryDelay(), [this, unit = adInfo.adUnitId] { LoadRewardedAd(unit); });
}

void MaxAdsManager::OnRewardedAdFailedToDisplayEvent(const AdInfo& adInfo) {
  LoadRewardedAd(adInfo.adUnitId);
  // An ad that never showed would otherwise block every other ad for the run and leave its claim
  // button waiting for ever.
  adsIsShowing = false;
  // Runs the claim's `on_fail`.
  SettleClaim(false);
}

void MaxAdsManager::OnRewardedAdReceivedRewardEvent(const AdInfo& adInfo) {
  LoadRewardedAd(adInfo.adUnitId);
  // Nothing is granted yet. OnRewardedAdHiddenEvent reads this flag, so the grant comes once the
  // ad has closed.
  completeReward = true;
  ReportRewarded(event_analytics::ad_tracking, &adInfo);
}

void MaxAdsManager::OnRewardedAdHiddenEvent(const AdInfo& adInfo) {
  LoadRewardedAd(adInfo.adUnitId);
  // adsIsShowing stays true through the quiet time, while the claim below is settled at once.
  After(kQuietSeconds, [this] {
    timeInterCount = 0;
    adsIsShowing = false;
    log_event_inter = false;
  });
  // Copied first, because a callback in SettleClaim may call ShowReward, which clears
  // completeReward before the report below.
  const bool rewarded = completeReward;
  SettleClaim(rewarded);
  if (!rewarded) ReportRewarded(event_analytics::ad_reward_hidden, &adInfo);
}

void MaxAdsManager::SettleClaim(bool rewarded) {
  // Taken out first, because either callback may begin the next claim.
  const Callback complete = std::exchange(_complete, {});
  const Callback fail = std::exchange(_fail, {});
  const Callback& outcome = rewarded ? complete : fail;
  // An owner destroyed during the ad gets neither callback, since a callback may use its owner.
  if (outcome && claimant.IsAlive()) Guarded(outcome);
}

// Null `adInfo` means that no ad has shown yet: the ad's fields are sent as "null", its value as 0
// and the action as "click".
void MaxAdsManager::ReportRewarded(event_analytics event, const AdInfo* adInfo) const {
  constexpr std::string_view kNone = "null";
  AnalyticsService::Instance().LogEvent(
      EnumName(event),
      {{"ad_platform", adInfo ? AdMediationService::Instance().PlatformName() : kNone},
       {"ad_source", adInfo ? adInfo->networkName : kNone},
       {"ad_format", adInfo ? adInfo->format : kNone},
       adInfo ? AnalyticsParameter("value", adInfo->revenue) : AnalyticsParameter("value", 0),
       {"internet_status", CheckInternetStatus()},
       {"ad_point", EnumName(AdsPoints)},
       {"ad_screen", AdScreen},
       {"action", adInfo ? "show" : "click"}});
}

}  // namespace dunholt
