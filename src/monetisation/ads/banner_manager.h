// The second ad service's banner, and the frame for a banner. No screen uses either at present: the
// banner that players see is MaxAdsManager's.
#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"
#include "services/second_ads.h"

namespace dunholt {

class Button;

class BannerManager : public SingletonDontDestroy<BannerManager> {
 public:
  bool isStatus = true;        // it was never opened
  bool firstAdsBanner = true;  // none has loaded yet
  bool isShow = false;         // what it links to covers the game
  // In pixels.
  float height = 0;
  float width = 0;

  void LoadAd();
  void CreateBannerView();
  void DestroyBannerView();

 private:
  void Adopt(std::unique_ptr<SecondAd> banner);

  int idBanner = 0;
  // Empty while there is no view.
  std::string unit;
  std::unique_ptr<SecondAd> _bannerView;
};

class BannerAds : public SceneSingleton<BannerAds> {
 public:
  Ref<Button> closeBtn;

 private:
  void Started() override;
};

}  // namespace dunholt
