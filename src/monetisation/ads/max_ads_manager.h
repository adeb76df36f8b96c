// The game's side of the ad-mediation service: rewarded ads, the pacing of interstitials, and the
// banner. Each of the three has a source file of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "framework/singleton.h"
#include "monetisation/ads/ads_point.h"

namespace dunholt {

struct AdInfo;
enum class event_analytics;

class MaxAdsManager : public SingletonDontDestroy<MaxAdsManager> {
 public:
  using Callback = std::function<void()>;

  // A full-screen ad is on the screen, or has closed only a moment ago.
  bool adsIsShowing = false;
  // Where the player is, for analytics: the claim point set last, and "in_game" or "in_shop".
  AdsPoint AdsPoints = AdsPoint::skip_delivery;
  std::string AdScreen = "in_game";
  Color bannerColor = kClear;

  // 1 with a network and 0 without.
  static int CheckInternetStatus();

  // Rewarded ads. They are offered to everyone, whatever the player has bought.

  // Exactly one of the callbacks runs, once: on_complete when an ad has closed with its reward, and
  // otherwise on_fail (inside this call when no ad is loaded). Neither runs once `owner` is gone,
  // since they would act on a destroyed screen.
  void ShowReward(const Tracked& owner, Callback on_complete, Callback on_fail = {});
  // The rule of nearly every claim point: a player who holds a ticket spends it and is granted the
  // reward inside this call, and any other is shown an ad.
  void ClaimByTicketOrAd(const Tracked& owner, AdsPoint point, Callback grant,
                         Callback on_fail = {});
  static bool HasTicket();
  void LoadRewardedAd(const std::string& adUnitId);

  // Interstitials.

  // For a natural break in play: shows one if it is due and the player may be shown any.
  void RequestInter();
  void ShowInter();
  // For the opening of a screen whose closing will request one.
  void LoadInterstitialBeforeShow();
  void LoadInterstitial();
  // The second ad service has shown its fallback.
  void ResetTimeInter();
  float GetTimeCountInter() const { return timeInterCount; }
  // A low-end device on an organic install, for which no interstitial is ever loaded.
  static bool IsDeviceExcluded();
  // The player has paid, once or by membership, to see no interstitial or app-open ads.
  static bool IsFreeOfInterstitials();

  // The least seconds since the last ad for a requested interstitial, and for an automatic one.
  int inter_time = 0;
  int inter_force_time = 0;
  int cntInter = 1;

  // The banner and the medium rectangle.

  void ShowBanner();
  void HideBanner();
  void InitializeMRecAds(const std::string& adUnitId);
  void ShowBannerMrec(bool updatePositon, float y);
  void HideBannerMREC();

  bool initMrec = false;

 private:
  void Created() override;
  void Frame() override;

  Routine StartUp();
  Routine InitializeSDK();
  Routine LoadFirstAds();
  // Counts a failed load, and gives the seconds to wait before the next.
  float NextRetryDelay();
  static bool HasMembership();

  void OnAdRevenuePaidEvent(const AdInfo& adInfo);
  static void OnAdRevenueInter(const AdInfo& adInfo);

  void InitializeRewardedAds();
  // A load of either full-screen format ends the run of failures.
  void OnRewardedAdLoadedEvent() { retryAttempt = 0; }
  void OnRewardedAdLoadFailedEvent(const AdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const AdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const AdInfo& adInfo);
  void SettleClaim(bool rewarded);
  // Without an ad it reports the player's tap.
  void ReportRewarded(event_analytics event, const AdInfo* adInfo) const;

  void InitializeInterstitialAds();
  void OnInterstitialLoadedEvent() { retryAttempt = 0; }
  void OnInterstitialLoadFailedEvent();
  void OnInterstitialAdFailedToDisplayEvent();
  void OnInterstitialHiddenEvent();
  Routine Delay();
  Routine CountTimePlay();
  Routine AutoShowInter();

  void InitializeBannerAds(const std::string& bannerAdUnitId);
  void CheckShowMrec();
  void OnMRecAdLoadedEvent(const AdInfo&) { initMrec = true; }

  // Failed loads in a row, of either full-screen format.
  int retryAttempt = 0;

  // The claim that the rewarded ad on the screen is for.
  Handle claimant;
  Callback _complete;
  Callback _fail;
  bool completeReward = false;
  // ShowReward asks for a load at most every few seconds.
  bool allowRewardedAds = true;
  Tween rewardedThrottle;
  Tween rewardedRetry;

  // Game seconds since the last ad closed.
  float timeInterCount = 0;
  bool log_event_inter = false;
  int showNoAds = 0;
  Tween interstitialRetry;

  bool _callShowMrec = false;
};

}  // namespace dunholt
