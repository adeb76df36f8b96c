// The operator's ad accounts and campaigns. Each comes from the setting that is named beside it;
// the fallbacks mean something only to the shipped ad services.
#pragma once

#include <string>
#include <vector>

#include "services/service.h"

namespace dunholt {

// Of the ad-mediation service.
namespace MaxKeys {

inline std::string bannerID() { return Services::Setting("ads_banner_id", "banner"); }
inline std::string interstitialID() { return Services::Setting("ads_interstitial_id", "inter"); }
inline std::string rewardedID() { return Services::Setting("ads_rewarded_id", "rewarded"); }
inline std::string mrecId() { return Services::Setting("ads_rectangle_id", "rectangle"); }
inline std::string sdkKey() { return Services::Setting("ads_sdk_key"); }

}  // namespace MaxKeys

// The units of the second ad service, until the remote values bring others.
namespace AdsKeysDefault {

using Units = std::vector<std::string>;

inline Units bannersID() { return {Services::Setting("second_ads_banner_id", "banner")}; }
inline Units intersID() { return {Services::Setting("second_ads_interstitial_id", "inter")}; }
inline Units interNoVideosID() { return {Services::Setting("second_ads_no_video_id", "no_video")}; }
inline Units openAppsID() { return {Services::Setting("second_ads_app_open_id", "app_open")}; }
inline Units rewardsID() { return {Services::Setting("second_ads_rewarded_id", "rewarded")}; }

}  // namespace AdsKeysDefault

namespace Campaigns {

// The campaigns whose installs get no interstitials at first, until the remote values bring others.
inline std::vector<std::string> campaigns_hyper_id() { return Services::SettingList("campaigns"); }

}  // namespace Campaigns
}  // namespace dunholt
