// The game's side of the second ad service: app-open ads, and the interstitial without video that
// stands in when the mediation service has none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "services/second_ads.h"
#include "shell/analytics/analytics_names.h"

namespace dunholt {

class RemoteConfigManager;

class AdsAdmobManager : public SingletonDontDestroy<AdsAdmobManager> {
 public:
  using Callback = std::function<void()>;

  // One of its ads is on the screen, or has closed only a moment ago.
  bool isShowAds = false;

  AdsAdmobManager();

  // Once, when the service has been initialised after the player's consent.
  void LoadAds();
  void ShowAppOpenAd(bool restartsInterval);
  // Falls back on the app-open ad.
  void ShowInterstitialNoVideoAd();

  // Its own interstitials and rewarded ads, which no screen uses at present. The callback of an
  // interstitial runs whether or not one was shown.
  void RequestInter(Callback callback);
  void ShowInterstitialAd(Callback callback);
  void ShowReward(Callback complete, Callback failed);
  Routine AutoShowInter();

  // Passes an ad's revenue on under that format label.
  static void ReportRevenueOf(SecondAd& ad, const Tracked& owner, const char* label);

 private:
  // One format's ad and the way to the next.
  struct Supply {
    SecondAdFormat format;
    std::vector<std::string> RemoteConfigManager::*units;
    const char* paidLabel;
    event_analytics openedEvent;

    // Its scheduled load, when it has one of its own, and what follows its closing.
    void (AdsAdmobManager::*interval)() = nullptr;
    Routine (AdsAdmobManager::*afterClosing)() = &AdsAdmobManager::DelayInter;

    std::unique_ptr<SecondAd> ad;
    int retry = 0;     // dispatches since an ad last opened
    int rotation = 0;  // failed loads, each of which moves on to the next unit
    // For the ad on the screen.
    Callback onComplete;
    Callback onFail;
    bool isEarned = false;

    bool CanShow() const { return ad && ad->CanShow(); }
  };

  void Started() override;
  void ApplicationPaused(bool paused) override { OnAppStateChanged(!paused); }

  void OnAppStateChanged(bool isForeground);
  Routine ShowOpenAd();
  Routine FirstLoadADS();

  // Each asks for a load after a wait that doubles with every dispatch since one last opened.
  void LoadDispatcherAppOpen() { LoadDispatcher(appOpen); }
  void LoadDispatcherInterNoVideo() { LoadDispatcher(interNoVideo); }
  // Run when the wait is over; the load itself follows at the next frame.
  void LoadAppOpenAdInterval() { AtNextFrame(&AdsAdmobManager::LoadAppOpenAd); }
  void LoadInterstitialNoVideoAdInterval() {
    AtNextFrame(&AdsAdmobManager::LoadInterstitialNoVideoAd);
  }
  void LoadAppOpenAd() { Load(appOpen); }
  void LoadInterstitialNoVideoAd() { Load(interNoVideo); }
  // After one of its ads has closed: the game is muted for the service again, and a return to the
  // foreground counts as one only 2 s later.
  Routine Delay();
  Routine DelayInter();

  void AtNextFrame(void (AdsAdmobManager::*load)());
  void LoadDispatcher(Supply& supply);
  void Load(Supply& supply);
  // The same for every kind of ad: the app-open ad, the interstitials and the rewarded ad.
  void RegisterEventHandlers(Supply& supply);
  // False, after asking for a load, when none is held.
  bool TryShow(Supply& supply, Callback onComplete = {}, Callback onFail = {});
  void Finish(Supply& supply, bool completed);
  void RestartInterval();

  Supply appOpen;
  Supply interNoVideo;
  Supply inter;
  Supply reward;
  // The routine that ends the quiet after an ad.
  RoutineHandle quiet;
  int inter_time = 0;
  float timeInterCount = 0;
};

}  // namespace dunholt
