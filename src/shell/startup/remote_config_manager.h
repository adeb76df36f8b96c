// Every value that the operator can set remotely. They are at their defaults until the first scene
// has fetched them, and are copied only that once.
#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class RemoteValuesService;

// Each member is named like its remote key.
struct RemoteValues {
  // Interstitials; times in seconds.
  int inter_time = 100;
  int inter_time_min = 60;
  int inter_level = 3;
  // Minutes of total play that cut 10 s from both intervals.
  int time_down_inter = 30;
  bool auto_show_inter = false;
  int time_force_inter = 120;
  int day_active_force_inter = 1;
  // Seconds without ads at the start of a run; counted down in place.
  float first_time_ads_return = 100;

  // Other ads.
  bool turn_on_banner = false;
  bool show_popup_ads = false;
  bool show_ads_when_start_game = false;
  bool show_inter_no_video_start_game = false;
  int start_day_show_open_ads = 1;
  // An organic install on a device with no more memory (MB) and no newer system gets fewer ads.
  int ram = 2048;
  int os_version = 0;

  // For installs that came from a listed campaign.
  int day_show_ads_hyper = 1;
  int mcoin_set_price_hyper = 10;

  // Features and economy.
  bool show_force_update = false;
  bool show_survey = false;
  bool rate_all = false;
  bool trick_test = false;
  float reduce_percent_box_reward = 0.4f;
  float reduce_time_delivery = 0;
  // Minutes.
  int time_respawn_currency = 1;
};

class RemoteConfigManager : public SingletonDontDestroy<RemoteConfigManager>, public RemoteValues {
 public:
  // In the preferences once a language has been chosen.
  static constexpr std::string_view kLanguageChosenKey = "ChooseLanguage";

  // Both are raised when the remote values have been copied, and not after a failed fetch.
  Event<> OnFetchRemoteComplete;
  static inline Event<RemoteValuesService&> OnRemoteConfigFetchComplete;

  // The newest version of the game.
  std::string version;
  // The ad units of the second ad service.
  std::vector<std::string> bannersID, intersID, interNoVideosID, openAppsID, rewardsID;

  // Whether this run's grace period without ads is over.
  bool isShowAds = false;
  // Seconds from the very first launch until EndCntTime is set by the choice of a language.
  float timeStart = 0;
  bool EndCntTime = false;

  void SetDefaultValues();
  // Whether this install came from a listed campaign.
  bool CheckCampaign() const;
  // Whether it did, and is still too young for interstitial and app-open ads.
  bool CheckCampaignLoadAds() const;

  // A fetch of its own, for a start without the first scene.
  Routine InitializeServicesAsync();

 private:
  void Created() override;
  void Started() override;
  void Frame() override;
  void Destroyed() override;

  Routine OpenAdGate();
  Routine FetchAndActivateRemoteConfigAsync();
  void ApplyRemoteValues();
  void CopyValues(const RemoteValuesService& remote);

  std::vector<std::string> campaigns_ids;
};

}  // namespace dunholt
