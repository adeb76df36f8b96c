/*
 * Runs four supplies of ads, each holding at most one loaded ad. LoadDispatcher orders a load
 * after a growing wait, Load fetches the ad and attaches its handlers, and TryShow puts it on the
 * screen with the callbacks of the caller. Closing or failure leads to Finish, which orders the
 * next load and then reports the outcome. The flag isShowAds spans the showing and a quiet time
 * after it, and keeps a return to the foreground from bringing an app-open ad.
 */
#include "monetisation/ads/ads_admob_manager.h"

#include "framework/utils/waiting.h"
#include "monetisation/ads/max_ads_manager.h"
#include "shell/analytics/log_event.h"
#include "shell/analytics/tracking_revenue_connector.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr float kSecondsBetweenFirstLoads = 0.1f;
constexpr float kForegroundDelay = 0.2f;
// Coming back from an ad must not count as coming back to the game.
constexpr float kQuietSeconds = 2;
constexpr int kMostRetryDoublings = 5;
constexpr float kAutomaticCheckSeconds = 5;

void Mute(bool muted) { SecondAdService::Instance().SetApplicationMuted(muted); }

}  // namespace

AdsAdmobManager::AdsAdmobManager()
    : appOpen{SecondAdFormat::AppOpen, &RemoteConfigManager::openAppsID, "AppOpenAd",
              event_analytics::show_open_app},
      interNoVideo{SecondAdFormat::Interstitial, &RemoteConfigManager::interNoVideosID,
                   "InterstitialNoVideoAd", event_analytics::show_inter_no_video},
      inter{SecondAdFormat::Interstitial, &RemoteConfigManager::intersID, "Interstitial",
            event_analytics::show_inter},
      reward{SecondAdFormat::Rewarded, &RemoteConfigManager::rewardsID, "Rewarded",
             event_analytics::show_reward} {
  // A supply with an interval function is loaded through it when its wait is over; the others go
  // straight to Load.
  appOpen.interval = &AdsAdmobManager::LoadAppOpenAdInterval;
  appOpen.afterClosing = &AdsAdmobManager::Delay;
  interNoVideo.interval = &AdsAdmobManager::LoadInterstitialNoVideoAdInterval;
}

void AdsAdmobManager::Started() { inter_time = RemoteConfigManager::Instance()->inter_time; }

void AdsAdmobManager::LoadAds() {
  Mute(true);
  StartRoutine(FirstLoadADS());
}

// The first loads are spaced out rather than started together. For inter and reward, a TryShow
// that finds nothing to show orders a load.
Routine AdsAdmobManager::FirstLoadADS() {
  co_await Seconds(kSecondsBetweenFirstLoads);
  LoadDispatcherInterNoVideo();
  co_await Seconds(kSecondsBetweenFirstLoads);
  LoadDispatcherAppOpen();
}

void AdsAdmobManager::LoadDispatcher(Supply& supply) {
  if (!Services::IsOnline() || MaxAdsManager::IsDeviceExcluded()) return;
  // The retry count rises with each order, not with each failure, giving waits of 1, 2, 4, 8, 16
  // and 32 seconds. After these six, nothing more is ordered for this supply until one of its ads
  // opens and sets the count back to 0.
  if (supply.CanShow() || supply.retry > kMostRetryDoublings) return;
  After(static_cast<float>(1 << supply.retry++),
        [this, &supply] { supply.interval ? (this->*supply.interval)() : Load(supply); });
}

void AdsAdmobManager::AtNextFrame(void (AdsAdmobManager::*load)()) {
  StartRoutine(WaitThenCall(NextFrame(), [this, load] { (this->*load)(); }));
}

// A failure schedules nothing: the next load waits for the next dispatch.
void AdsAdmobManager::Load(Supply& supply) {
  supply.ad.reset();
  const std::vector<std::string>& units = *RemoteConfigManager::Instance().*supply.units;
  if (units.empty()) return;
  // The units are taken in turn: with three units, a rotation of 4 picks index 1. The list is read
  // anew for each load, so remote values that arrive later take effect.
  SecondAdService::Instance().Load(supply.format, units[supply.rotation % units.size()], *this,
                                   [this, &supply](std::unique_ptr<SecondAd> ad) {
                                     // A failure moves on to the next unit, while a success stays
                                     // with the unit that delivered.
                                     if (!ad) return void(++supply.rotation);
                                     // Replacing the ad on the screen would lose its closing,
                                     // and isShowAds with it would bar app-open ads for the run.
                                     if (supply.ad) return;
                                     supply.ad = std::move(ad);
                                     RegisterEventHandlers(supply);
                                   });
}

void AdsAdmobManager::ReportRevenueOf(SecondAd& ad, const Tracked& owner, const char* label) {
  // The handler keeps the pointer and not the text, so the label must outlive the ad. The labels
  // set in the constructor are literals.
  ad.paid.Subscribe(owner, [label](std::int64_t value) {
    TrackingRevenueConnector::SendAdRevenueToAttribution(value, label);
    TrackingRevenueConnector::SendAdRevenueToSocial(value);
    TrackingRevenueConnector::SendAdRevenueToAnalytics(value, label);
  });
}

void AdsAdmobManager::RegisterEventHandlers(Supply& supply) {
  SecondAd& ad = *supply.ad;
  ReportRevenueOf(ad, *this, supply.paidLabel);
  ad.opened.Subscribe(*this, [&supply] {
    LogEvent(supply.openedEvent);
    supply.retry = 0;
  });
  ad.rewarded.Subscribe(*this, [&supply] { supply.isEarned = true; });
  ad.closed.Subscribe(*this, [this, &supply] {
    // Only the latest quiet time may clear isShowAds, so one still running is stopped first.
    quiet.Stop();
    quiet = StartRoutine((this->*supply.afterClosing)());
    // A rewarded ad completes only if its reward came before the closing; other formats complete
    // by being closed.
    Finish(supply, supply.format != SecondAdFormat::Rewarded || supply.isEarned);
  });
  // An ad that failed to show would otherwise leave isShowAds set and bar app-open ads for the run.
  ad.failed.Subscribe(*this, [this, &supply] {
    isShowAds = false;
    Finish(supply, false);
  });
}

// Closing an app-open ad also restarts the count that RequestInter compares with inter_time.
Routine AdsAdmobManager::Delay() {
  co_await DelayInter();
  timeInterCount = 0;
}

Routine AdsAdmobManager::DelayInter() {
  co_await NextFrame();
  // ShowAppOpenAd turns the sound on for its ad, and this takes it back.
  Mute(true);
  co_await Seconds(kQuietSeconds);
  isShowAds = false;
}

bool AdsAdmobManager::TryShow(Supply& supply, Callback onComplete, Callback onFail) {
  if (!supply.CanShow()) {
    // The load ordered here serves a later request. This one fails at once, so the caller is not
    // kept waiting.
    LoadDispatcher(supply);
    if (onFail) onFail();
    return false;
  }
  supply.onComplete = std::move(onComplete);
  supply.onFail = std::move(onFail);
  // Left over from the previous ad, a true value would let this one complete without its reward.
  supply.isEarned = false;
  supply.ad->Show();
  // The quiet after an earlier ad would end this one's early, and its closing would then bring an
  // app-open ad straight after it.
  quiet.Stop();
  isShowAds = true;
  return true;
}

void AdsAdmobManager::Finish(Supply& supply, bool completed) {
  LoadDispatcher(supply);
  // The callback is taken out before it runs, so it runs once, and if it shows another ad from the
  // same supply, the callbacks stored for that ad are not lost.
  const Callback outcome = std::exchange(completed ? supply.onComplete : supply.onFail, {});
  if (outcome) outcome();
}

void AdsAdmobManager::RestartInterval() {
  StartRoutine(WaitThenCall(NextFrame(), [] { MaxAdsManager::Instance()->ResetTimeInter(); }));
}

void AdsAdmobManager::ShowAppOpenAd(bool restartsInterval) {
  if (MaxAdsManager::IsFreeOfInterstitials() || MaxAdsManager::IsDeviceExcluded()) return;
  if (!appOpen.CanShow()) return;
  Mute(false);
  TryShow(appOpen);
  if (restartsInterval) RestartInterval();
}

void AdsAdmobManager::ShowInterstitialNoVideoAd() {
  if (MaxAdsManager::IsFreeOfInterstitials()) return;
  // Without a no-video ad, an app-open ad is tried in its place, and then the interval is not
  // restarted.
  TryShow(interNoVideo) ? RestartInterval() : ShowAppOpenAd(false);
}

void AdsAdmobManager::OnAppStateChanged(bool isForeground) {
  if (isForeground) StartRoutine(ShowOpenAd());
}

Routine AdsAdmobManager::ShowOpenAd() {
  co_await Seconds(kForegroundDelay);
  if (RemoteConfigManager::Instance()->CheckCampaignLoadAds()) co_return;
  // Two flags are asked because each ad service keeps track of its own ads. The delay before this
  // gives a closing ad time to be noticed.
  if (!MaxAdsManager::Instance()->adsIsShowing && !isShowAds) ShowAppOpenAd(false);
}

void AdsAdmobManager::RequestInter(Callback callback) {
  // The callback runs whether or not an ad is due, so a caller can hang its next step on it. The
  // comparison is strict: with an inter_time of 30, a count of 30 is still too early.
  if (timeInterCount > inter_time && !MaxAdsManager::IsFreeOfInterstitials()) {
    ShowInterstitialAd(std::move(callback));
  } else if (callback) {
    callback();
  }
}

// One callback serves both outcomes, since the caller goes on either way.
void AdsAdmobManager::ShowInterstitialAd(Callback callback) { TryShow(inter, callback, callback); }

void AdsAdmobManager::ShowReward(Callback complete, Callback failed) {
  TryShow(reward, std::move(complete), std::move(failed));
}

Routine AdsAdmobManager::AutoShowInter() {
  // The loop ends for good once the player is free of interstitials. A change during the wait is
  // caught too, because RequestInter asks again.
  while (!MaxAdsManager::IsFreeOfInterstitials()) {
    co_await Seconds(kAutomaticCheckSeconds);
    if (!isShowAds) RequestInter({});
  }
}

}  // namespace dunholt
