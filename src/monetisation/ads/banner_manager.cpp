/*
 * Loads a banner from the second ad service, shows it as soon as it arrives and passes on its
 * revenue. LoadAd has CreateBannerView choose a unit when none is set, and the loaded ad comes
 * back to Adopt, which takes ownership of it. The unit string doubles as the sign that a view is
 * wanted, so an ad that arrives after DestroyBannerView has cleared it is dropped.
 */
#include "monetisation/ads/banner_manager.h"

#include "engine/ui/controls.h"
#include "monetisation/ads/ads_admob_manager.h"
#include "services/ad_mediation.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {

void BannerManager::LoadAd() {
  if (DataManager::Instance()->UserPrefs().isBuyRemoveAds > 1) return;
  if (!RemoteConfigManager::Instance()->turn_on_banner) return;
  if (unit.empty()) CreateBannerView();
  if (unit.empty()) return;
  SecondAdService::Instance().Load(SecondAdFormat::Banner, unit, *this,
                                   std::bind_front(&BannerManager::Adopt, this));
}

void BannerManager::CreateBannerView() {
  DestroyBannerView();
  const std::vector<std::string>& units = RemoteConfigManager::Instance()->bannersID;
  if (units.empty()) return;
  // Rotates through the configured units: with three of them, successive calls take 0, 1, 2 and
  // then 0 again.
  unit = units[idBanner++ % units.size()];
  const Vec2 size = SecondAdService::kBannerSize * AdMediationService::Instance().ScreenDensity();
  width = size.x;
  height = size.y;
}

void BannerManager::DestroyBannerView() {
  unit.clear();
  _bannerView.reset();
}

void BannerManager::Adopt(std::unique_ptr<SecondAd> banner) {
  if (!banner || unit.empty()) return;
  _bannerView = std::move(banner);
  firstAdsBanner = false;
  AdsAdmobManager::ReportRevenueOf(*_bannerView, *this, "Banner");
  _bannerView->opened.Subscribe(*this, [this] {
    isShow = true;
    isStatus = false;
  });
  _bannerView->closed.Subscribe(*this, [this] { isShow = false; });
  _bannerView->Show();
}

void BannerAds::Started() { closeBtn->Off(); }

}  // namespace dunholt
