/*
 * Holds the remotely set values: defaults go in at creation, and fetched values overwrite them
 * later. They arrive either through the first scene's event or through InitializeServicesAsync,
 * and both ways end in CopyValues. Meanwhile a routine opens the gate for ads after a delay,
 * counting down a field that a fetch may overwrite. The campaign checks compare the install's
 * campaign with a list that is itself a remote value.
 */
#include "shell/startup/remote_config_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "monetisation/ads/ad_keys.h"
#include "services/analytics.h"
#include "services/remote_values.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/first_loading.h"

namespace dunholt {
namespace {

constexpr float kAdGateDelay = 5;
// The two kinds of record in which a remote value holds a list; each has just that list.
struct AdsData {
  static constexpr std::string_view kList = "ads_ids";
};
struct CampaignData {
  static constexpr std::string_view kList = "campaign_ids";
};

// Copies remote values into fields. A key that is missing or malformed leaves its field as it is.
struct Copier {
  const RemoteValuesService& remote;

  template <class Number>
  void operator()(std::string_view key, Number& field) const {
    const std::optional<double> value = remote.Number(key);
    // Past the field's range the conversion is undefined: such a value leaves the field as it is.
    if (value && std::abs(*value) <= std::numeric_limits<Number>::max()) {
      // For an int field the cast drops the fraction: 2.9 becomes 2.
      field = static_cast<Number>(*value);
    }
  }

  void operator()(std::string_view key, bool& field) const {
    field = remote.Flag(key).value_or(field);
  }

  void operator()(std::string_view key, std::string& field) const {
    // Empty text counts as missing, so a text field cannot be blanked remotely.
    if (std::string text = remote.Text(key).value_or(""); !text.empty()) field = std::move(text);
  }

  void operator()(std::string_view key, std::vector<std::string>& field,
                  std::string_view member) const {
    const Json record = Json::Parse(remote.Text(key).value_or("")).value_or(Json());
    const Json& list = record[member];
    // The whole list is checked before the field is cleared, so one item that is not text, as in
    // ["a", 5], keeps the old list intact. An empty array passes the check and empties the field.
    if (!list.IsArray() || !std::ranges::all_of(list.Items(), &Json::IsText)) return;
    field.clear();
    for (const Json& item : list.Items()) field.push_back(item.AsText());
  }
};

int CalendarDay() { return DataManager::Instance()->DayPrefs().day; }

}  // namespace

void RemoteConfigManager::Created() {
  SingletonDontDestroy::Created();
  // With a language chosen in an earlier run the clock stands still from the start, since Frame
  // adds to timeStart only while this is false.
  EndCntTime = Preferences().Has(kLanguageChosenKey);
  // Starting from the running version means that GamePlay::ForceUpdate finds no difference until
  // another version has been copied in.
  version = Application::kVersion;
  SetDefaultValues();
}

void RemoteConfigManager::Started() {
  StartRoutine(OpenAdGate());
  FirstLoading::OnFinishedInitialize.Subscribe(*this, &RemoteConfigManager::ApplyRemoteValues);
}

void RemoteConfigManager::Frame() {
  if (!EndCntTime) timeStart += Time::Delta();
}

void RemoteConfigManager::Destroyed() {
  // The event is static and shared by all instances, so a duplicate that is removed must not clear
  // the listeners of the one that stays.
  if (!IsDuplicate()) OnRemoteConfigFetchComplete.Clear();
}

void RemoteConfigManager::SetDefaultValues() {
  // The cast limits the assignment to the RemoteValues part, leaving version alone. The
  // initializer reads rate_all before the assignment, so that value survives a reset while the
  // other members return to their defaults.
  static_cast<RemoteValues&>(*this) = {.rate_all = rate_all};
  bannersID = AdsKeysDefault::bannersID();
  intersID = AdsKeysDefault::intersID();
  interNoVideosID = AdsKeysDefault::interNoVideosID();
  openAppsID = AdsKeysDefault::openAppsID();
  rewardsID = AdsKeysDefault::rewardsID();
  campaigns_ids = Campaigns::campaigns_hyper_id();
  isShowAds = false;
}

bool RemoteConfigManager::CheckCampaign() const {
  const std::string campaign = AttributionService::Instance().CampaignId();
  // An install without a campaign id does not count as listed, even if the list holds an empty
  // text.
  return !campaign.empty() && std::ranges::count(campaigns_ids, campaign) > 0;
}

bool RemoteConfigManager::CheckCampaignLoadAds() const {
  // With the default of 1 the day test passes on day 0 and fails from day 1 on.
  return CheckCampaign() && CalendarDay() < day_show_ads_hyper;
}

// On day 0 the gate opens after 5 s. On other days the countdown is added: the default of 100
// makes 105 s in all, and a fraction costs a full second, so 2.5 takes three rounds. Because the
// loop tests the field itself, a value fetched meanwhile replaces what is left to wait.
Routine RemoteConfigManager::OpenAdGate() {
  co_await Seconds(kAdGateDelay);
  if (CalendarDay() != 0) {
    for (; first_time_ads_return > 0; first_time_ads_return -= 1) co_await Seconds(1);
  }
  isShowAds = true;
}

void RemoteConfigManager::ApplyRemoteValues() {
  RemoteValuesService& remote = RemoteValuesService::Instance();
  // The first scene raises its event after a failed fetch too, so the status decides whether there
  // is anything to copy.
  if (remote.LastFetchStatus() != FetchStatus::Success) return;
  Log::Info("The remote values have been fetched");
  // Copying comes before both events, so that their listeners already find the new values in the
  // fields.
  CopyValues(remote);
  OnFetchRemoteComplete.Raise();
  OnRemoteConfigFetchComplete.Raise(remote);
}

void RemoteConfigManager::CopyValues(const RemoteValuesService& remote) {
  // A key must match the remote one exactly: a misspelt key raises no error and just leaves the
  // field at its default. The ad lists have keys unlike their fields' names, such as
  // id_banner_admob for bannersID.
  const Copier copy{remote};
  copy("ram", ram);
  copy("inter_time_min", inter_time_min);
  copy("time_force_inter", time_force_inter);
  copy("day_active_force_inter", day_active_force_inter);
  copy("start_day_show_open_ads", start_day_show_open_ads);
  copy("first_time_ads_return", first_time_ads_return);
  copy("inter_time", inter_time);
  copy("version", version);
  copy("show_force_update", show_force_update);
  copy("show_survey", show_survey);
  copy("turn_on_banner", turn_on_banner);
  copy("time_down_inter", time_down_inter);
  copy("inter_level", inter_level);
  copy("auto_show_inter", auto_show_inter);
  copy("rate_all", rate_all);
  copy("trick_test", trick_test);
  copy("id_banner_admob", bannersID, AdsData::kList);
  copy("id_inter_admob", intersID, AdsData::kList);
  copy("id_inter_no_video_admob", interNoVideosID, AdsData::kList);
  copy("os_version", os_version);
  copy("id_open_app_admob", openAppsID, AdsData::kList);
  copy("id_reward_admob", rewardsID, AdsData::kList);
  copy("show_popup_ads", show_popup_ads);
  copy("reduce_percent_box_reward", reduce_percent_box_reward);
  copy("show_inter_no_video_start_game", show_inter_no_video_start_game);
  copy("show_ads_when_start_game", show_ads_when_start_game);
  copy("campaign_ids", campaigns_ids, CampaignData::kList);
  copy("day_show_ads_hyper", day_show_ads_hyper);
  copy("mcoin_set_price_hyper", mcoin_set_price_hyper);
  copy("reduce_time_delivery", reduce_time_delivery);
  copy("time_respawn_currency", time_respawn_currency);
}

Routine RemoteConfigManager::InitializeServicesAsync() {
  const ServiceTask check = AnalyticsService::Instance().CheckAndFixDependencies();
  co_await WaitForTask(check);
  // Stricter than FirstLoading, which goes on whatever the check brought: here a failure ends the
  // routine before collection is enabled or anything is fetched.
  if (!check->Succeeded()) {
    Log::Warning("The analytics service lacks what it depends on");
    co_return;
  }
  Log::Info("The analytics service is ready");
  AnalyticsService::Instance().SetCollectionEnabled(true);
  co_await FetchAndActivateRemoteConfigAsync();
}

Routine RemoteConfigManager::FetchAndActivateRemoteConfigAsync() {
  RemoteValuesService& remote = RemoteValuesService::Instance();
  co_await WaitForTask(remote.Fetch());
  if (const FetchStatus status = remote.LastFetchStatus(); status != FetchStatus::Success) {
    Log::Warning("The remote values could not be fetched: {}", EnumName(status));
    co_return;
  }
  co_await WaitForTask(remote.Activate());
  // Neither event is raised on this path, so code that waits for them does not hear of these
  // values and has to read the fields.
  CopyValues(remote);
}

}  // namespace dunholt
