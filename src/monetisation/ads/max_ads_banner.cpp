// MaxAdsManager: the banner, and the medium rectangle that no screen uses at present.
#include "engine/platform/screen.h"
#include "monetisation/ads/max_ads_manager.h"
#include "services/ad_mediation.h"
#include "shell/analytics/log_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

// Compared with isBuyRemoveAds. A player at level 1 is already free of interstitials but still
// gets the banner, which goes from level 2 up.
constexpr int kAdFreeLevelWithoutBanner = 2;
constexpr float kRectangleWidth = 300;
constexpr float kRectangleTop = 40;

void CentreRectangle(float y) {
  AdMediationService& ads = AdMediationService::Instance();
  // Dividing by the density turns pixels into the units that the rectangle's width is given in. A
  // screen 1080 pixels wide at density 3 is 360 units, so the left edge lands at (360 - 300) / 2 =
  // 30.
  ads.MoveRectangle({(Screen::Width() / ads.ScreenDensity() - kRectangleWidth) / 2, y});
}

}  // namespace

void MaxAdsManager::InitializeBannerAds(const std::string& bannerAdUnitId) {
  AdMediationService& ads = AdMediationService::Instance();
  ads.CreateView(AdFormat::Banner, bannerAdUnitId, bannerColor);
  ads.Events(AdFormat::Banner).revenuePaid.Subscribe(*this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::ShowBanner() {
  if (DataManager::Instance()->UserPrefs().isBuyRemoveAds >= kAdFreeLevelWithoutBanner) return;
  if (!RemoteConfigManager::Instance()->turn_on_banner || HasMembership()) return;
  AdMediationService::Instance().SetViewVisible(AdFormat::Banner, true);
}

void MaxAdsManager::HideBanner() {
  AdMediationService::Instance().SetViewVisible(AdFormat::Banner, false);
}

void MaxAdsManager::InitializeMRecAds(const std::string& adUnitId) {
  AdMediationService& ads = AdMediationService::Instance();
  ads.CreateView(AdFormat::MediumRectangle, adUnitId, kClear);
  CentreRectangle(kRectangleTop);
  AdEvents& events = ads.Events(AdFormat::MediumRectangle);
  events.loaded.Subscribe(*this, &MaxAdsManager::OnMRecAdLoadedEvent);
  events.revenuePaid.Subscribe(*this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::ShowBannerMrec(bool updatePositon, float y) {
  LogEvent(event_analytics::call_banner_mrec);
  // Remembered until the rectangle is hidden, when CheckShowMrec settles whether this call counts
  // as shown.
  _callShowMrec = true;
  if (updatePositon) CentreRectangle(y);
  AdMediationService::Instance().SetViewVisible(AdFormat::MediumRectangle, true);
}

void MaxAdsManager::HideBannerMREC() {
  CheckShowMrec();
  AdMediationService::Instance().SetViewVisible(AdFormat::MediumRectangle, false);
}

void MaxAdsManager::CheckShowMrec() {
  // Decided at hiding, which gives a rectangle that was still loading when it was called for the
  // time to arrive. The exchange clears the flag whether or not one had loaded, so hiding twice in
  // a row logs one event at most.
  if (std::exchange(_callShowMrec, false) && initMrec) LogEvent(event_analytics::show_banner_mrec);
}

}  // namespace dunholt
