// MaxAdsManager: when an interstitial may be shown.
#include <algorithm>

#include "engine/core/time.h"
#include "framework/popups/popup_manager.h"
#include "monetisation/ads/ad_keys.h"
#include "monetisation/ads/ads_admob_manager.h"
#include "monetisation/ads/max_ads_manager.h"
#include "monetisation/ads/popup_ads_break.h"
#include "player/hands/ui_control_state_manager.h"
#include "services/ad_mediation.h"
#include "shell/analytics/log_event.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

// The intervals shrink by this many seconds with each span of total play time.
constexpr int kCutPerSpan = 10;
constexpr int kLeastAutomaticInterval = 60;
constexpr float kOverdueForPreload = 5;
constexpr float kAutomaticCheckSeconds = 5;
constexpr float kBreakCountdownSeconds = 3;

bool IsInterstitialReady() {
  return AdMediationService::Instance().IsReady(AdFormat::Interstitial, MaxKeys::interstitialID());
}

// New players, and the first moments of a run, are spared.
bool IsGraceOver() {
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
  return DataManager::Instance()->UserPrefs().level >= remote.inter_level && remote.isShowAds;
}

bool IsGoodMomentForBreak() {
  const Ref<UIControlStateManager> hands = UIControlStateManager::Instance();
  if (hands && hands->currentState == UIControlState::payment) return false;
  // A scene without popups (while the next one loads) would throw on showing the countdown.
  return static_cast<bool>(PopupManager::Instance());
}

// Subtracts in 64 bits and clamps before narrowing, so the result fits an int and is never below
// least. An interval of 90 with a cut of 40 and a least of 60 gives 60, since 50 would be too
// short.
int Shortened(int interval, std::int64_t cut, int least) {
  return static_cast<int>(std::clamp<std::int64_t>(interval - cut, least, INT32_MAX));
}

}  // namespace

void MaxAdsManager::InitializeInterstitialAds() {
  AdEvents& events = AdMediationService::Instance().Events(AdFormat::Interstitial);
  events.loaded.Subscribe(*this, &MaxAdsManager::OnInterstitialLoadedEvent);
  events.loadFailed.Subscribe(*this, &MaxAdsManager::OnInterstitialLoadFailedEvent);
  events.displayFailed.Subscribe(*this, &MaxAdsManager::OnInterstitialAdFailedToDisplayEvent);
  events.hidden.Subscribe(*this, &MaxAdsManager::OnInterstitialHiddenEvent);
  events.revenuePaid.Subscribe(*this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::Frame() {
  // The count stops once the removal of ads has been bought. Membership does not stop it: members
  // are kept from interstitials by IsFreeOfInterstitials instead.
  if (DataManager::Instance()->UserPrefs().isBuyRemoveAds <= 0) timeInterCount += Time::Delta();
}

Routine MaxAdsManager::CountTimePlay() {
  const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
  const int leastInterval = remote->inter_time_min;
  const std::int64_t span = remote->time_down_inter * std::int64_t{60};
  while (true) {
    co_await Seconds(1);
    const int played = ++DataManager::Instance()->UserPrefs().timePlayAllSession;
    // Whole-number division makes the cut grow in steps: with a span of 300 s, 700 s of play gives
    // 10 * 2 = 20 s off both intervals. A span of zero turns the shortening off, and must be
    // caught before the division.
    const std::int64_t cut = span == 0 ? 0 : kCutPerSpan * (played / span);
    // Recomputed from the remote value each second rather than from the last result, so the cut
    // does not pile up.
    inter_time = Shortened(remote->inter_time, cut, leastInterval);
    inter_force_time = Shortened(remote->time_force_inter, cut, kLeastAutomaticInterval);
  }
}

bool MaxAdsManager::IsFreeOfInterstitials() {
  return DataManager::Instance()->UserPrefs().isBuyRemoveAds > 0 || HasMembership();
}

bool MaxAdsManager::IsDeviceExcluded() {
  const Ref<GameManager> game = GameManager::Instance();
  return game->CheckNotInitAds() && RemoteConfigManager::Instance()->os_version >= game->osVersion;
}

void MaxAdsManager::RequestInter() {
  if (!Services::IsOnline() || IsFreeOfInterstitials()) return;
  if (RemoteConfigManager::Instance()->CheckCampaignLoadAds()) return;
  // ShowInter checks neither the interval nor what the player has bought, so a caller has to have
  // done so first.
  if (timeInterCount > inter_time && IsGraceOver()) ShowInter();
}

void MaxAdsManager::ShowInter() {
  if (adsIsShowing) return;
  // Logs one call per ad: the flag stays set through repeated requests while none is ready, and is
  // cleared when an interstitial fails to display or three seconds after one has closed.
  if (!std::exchange(log_event_inter, true)) LogEvent(event_analytics::call_inter);
  if (!IsInterstitialReady()) {
    AdsAdmobManager::Instance()->ShowInterstitialNoVideoAd();
    return;
  }
  AdMediationService::Instance().Show(AdFormat::Interstitial, MaxKeys::interstitialID());
  LogEvent(event_analytics::show_inter);
  adsIsShowing = true;
}

void MaxAdsManager::LoadInterstitialBeforeShow() {
  if (!Services::IsOnline() || IsFreeOfInterstitials()) return;
  // Holds back until the ad is more than five seconds overdue. With an inter_time of 90,
  // RequestInter accepts a count above 90, but this loads only at a count above 95.
  if (timeInterCount - kOverdueForPreload <= inter_time) return;
  if (!IsGraceOver() || IsInterstitialReady()) return;
  LoadInterstitial();
  LogEvent(event_analytics::load_inter_before_show_inter);
}

void MaxAdsManager::LoadInterstitial() {
  if (!Services::IsOnline() || RemoteConfigManager::Instance()->CheckCampaignLoadAds()) return;
  if (IsDeviceExcluded()) return;
  AdMediationService::Instance().Load(AdFormat::Interstitial, MaxKeys::interstitialID());
}

void MaxAdsManager::ResetTimeInter() {
  timeInterCount = 0;
  ++cntInter;
}

void MaxAdsManager::OnInterstitialLoadFailedEvent() {
  // One retry at a time: otherwise each extra failed request would start another endless chain.
  interstitialRetry.Kill();
  interstitialRetry = After(NextRetryDelay(), [this] { LoadInterstitial(); });
}

void MaxAdsManager::OnInterstitialAdFailedToDisplayEvent() {
  // An ad that never showed would otherwise block every interstitial and app-open ad for the run.
  adsIsShowing = false;
  log_event_inter = false;
  LoadInterstitial();
}

void MaxAdsManager::OnInterstitialHiddenEvent() {
  // Asked for at once rather than after the delay, so that the next ad has the whole interval in
  // which to load.
  LoadInterstitial();
  StartRoutine(Delay());
}

// The three seconds after an interstitial, in which no other ad may follow.
Routine MaxAdsManager::Delay() {
  // The count starts again at the closing, before the waits, so these three seconds are part of
  // the next interval.
  ResetTimeInter();
  co_await Seconds(1);
  if (DataManager::Instance()->UserPrefs().isBuyRemoveAds <= 1 && cntInter > 1 && showNoAds <= 1) {
    cntInter = 0;
    ++showNoAds;
  }
  co_await Seconds(2);
  LogEvent(event_analytics::load_inter_after_hidden_inter);
  // ShowInter and AutoShowInter both turn back while this is set, so it is cleared only after the
  // last wait.
  adsIsShowing = false;
  log_event_inter = false;
}

Routine MaxAdsManager::AutoShowInter() {
  while (true) {
    co_await Seconds(kAutomaticCheckSeconds);
    // Tested on each round, so a purchase made during play ends the routine at its next check.
    if (IsFreeOfInterstitials()) co_return;
    if (adsIsShowing || timeInterCount <= inter_force_time || !IsGraceOver()) continue;
    // A missing ad is only asked for here. The count is left as it is, so the next check, five
    // seconds later, finds the break still due and can use the ad if it has arrived.
    if (!IsInterstitialReady()) {
      LoadInterstitial();
    } else if (IsGoodMomentForBreak()) {
      PopupAdsBreak::Show(kBreakCountdownSeconds);
    }
  }
}

}  // namespace dunholt
