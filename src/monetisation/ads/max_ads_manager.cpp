// Start-up, what the formats share, and the reports of revenue.
#include "monetisation/ads/max_ads_manager.h"

#include <algorithm>

#include "customers/store/market_manager.h"
#include "monetisation/ads/ad_keys.h"
#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "shell/analytics/analytics_names.h"
#include "shell/analytics/tracking_revenue_connector.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

// The first loads are spread out, to keep them from the start of play and from each other.
constexpr float kSecondsBeforeAutoShow = 5;
constexpr float kSecondsBetweenFirstLoads = 15;
constexpr int kMostRetryDoublings = 6;

}  // namespace

// A duplicate must not start up: it would subscribe to the ad events a second time and run a
// second play-time counter.
void MaxAdsManager::Created() {
  SingletonDontDestroy::Created();
  if (!IsDuplicate()) StartRoutine(StartUp());
}

Routine MaxAdsManager::StartUp() {
  // Set before the first wait, because an interval of 0 would make an ad due almost at once. For a
  // player with an in-app purchase CountTimePlay never runs, and these unshortened values stay in
  // force.
  inter_time = RemoteConfigManager::Instance()->inter_time;
  inter_force_time = RemoteConfigManager::Instance()->time_force_inter;
  if (!DataManager::Instance()->UserPrefs().buyInApp) StartRoutine(CountTimePlay());
  co_await NextFrame();
  co_await InitializeSDK();
  // The handlers are subscribed before LoadFirstAds asks for its ads, so that the outcome of those
  // loads reaches them.
  InitializeInterstitialAds();
  InitializeRewardedAds();
  StartRoutine(LoadFirstAds());
}

// Nothing but ads waits for this, so it needs no time limit.
Routine MaxAdsManager::InitializeSDK() {
  // Shared with the callback, which holds its own reference and so can still write the flag if
  // this routine has gone by then.
  const auto initialized = std::make_shared<bool>(false);
  AdMediationService::Instance().Initialize(MaxKeys::sdkKey(), *this,
                                            [initialized] { *initialized = true; });
  co_await Until([&initialized] { return *initialized; });
}

// Counted from its start, the automatic interstitials begin at 5 s, the banner is created at 20 s,
// and the rewarded ad and the interstitial are asked for at 35 s and 50 s. The automatic check may
// load an interstitial earlier, once one is due.
Routine MaxAdsManager::LoadFirstAds() {
  co_await Seconds(kSecondsBeforeAutoShow);
  const Ref<DataManager> data = DataManager::Instance();
  const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
  if (data->UserPrefs().isBuyRemoveAds == 0 && remote->auto_show_inter &&
      data->DayPrefs().day >= remote->day_active_force_inter) {
    StartRoutine(AutoShowInter());
  }
  co_await Seconds(kSecondsBetweenFirstLoads);
  InitializeBannerAds(MaxKeys::bannerID());
  co_await Seconds(kSecondsBetweenFirstLoads);
  LoadRewardedAd(MaxKeys::rewardedID());
  co_await Seconds(kSecondsBetweenFirstLoads);
  LoadInterstitial();
}

float MaxAdsManager::NextRetryDelay() {
  // Gives 2 s after the first failure, then 4, 8, 16, 32 and 64, and stays at 64. The counter
  // belongs to both full-screen formats, so failures of one lengthen the wait of the other until a
  // load of either succeeds.
  retryAttempt = std::min(retryAttempt + 1, kMostRetryDoublings);
  return static_cast<float>(1 << retryAttempt);
}

int MaxAdsManager::CheckInternetStatus() { return Services::IsOnline() ? 1 : 0; }

bool MaxAdsManager::HasMembership() {
  const PackPrefs& packs = DataManager::Instance()->PackPrefs();
  return packs.buyWeekSub || packs.buyMonthSub;
}

// Shared by the formats that subscribe it. One payment goes to analytics, to attribution and to
// the revenue connector, and an interstitial's is logged once more with the place where it was
// shown.
void MaxAdsManager::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
  const std::string platform(AdMediationService::Instance().PlatformName());
  const std::string currency(TrackingRevenueConnector::kCurrency);
  AnalyticsService::Instance().LogEvent("ad_impression", {{"ad_platform", platform},
                                                          {"ad_source", adInfo.networkName},
                                                          {"ad_unit_name", adInfo.adUnitId},
                                                          {"ad_format", adInfo.format},
                                                          {"value", adInfo.revenue},
                                                          {"currency", currency}});
  // The mediation platform is named in both network fields; the network that supplied the ad
  // travels in the extras as ad_source.
  AttributionService::Instance().LogAdRevenue({.monetisationNetwork = platform,
                                               .mediationNetwork = platform,
                                               .currency = currency,
                                               .revenue = adInfo.revenue,
                                               .extras = {{"ad_source", adInfo.networkName},
                                                          {"ad_format", adInfo.format},
                                                          {"ad_unit_name", adInfo.adUnitId}}});
  TrackingRevenueConnector::SendMediatedAdRevenueToSocial(adInfo);
  OnAdRevenueInter(adInfo);
}

void MaxAdsManager::OnAdRevenueInter(const AdInfo& adInfo) {
  // Other formats arrive here too, since the caller passes on each payment unfiltered.
  if (adInfo.format != AdInfo::kInterstitialFormat) return;
  const auto market = MarketManager::Instance();
  // The cafe has no store registry, and reading it there would throw and lose the report.
  const std::string area(EnumName(market ? market->GetPointInMap() : PointInMap::in_market));
  AnalyticsService::Instance().LogEvent(
      EnumName(event_analytics::ad_inter_tracking),
      {{"ad_screen", area},
       {"ad_platform", AdMediationService::Instance().PlatformName()},
       {"ad_format", adInfo.format},
       {"ad_source", adInfo.networkName},
       {"value", adInfo.revenue}});
}

}  // namespace dunholt
