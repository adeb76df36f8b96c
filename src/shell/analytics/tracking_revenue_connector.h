// Passes the revenue of a paid ad impression on to the services that count it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dunholt {

struct AdInfo;

namespace TrackingRevenueConnector {

inline constexpr std::string_view kCurrency = "USD";

// What the second ad service says an impression paid, in millionths. Nothing is sent for none.
using AdValue = std::optional<std::int64_t>;

void SendAdRevenueToAttribution(AdValue adValue, std::string_view adFormat);
void SendAdRevenueToAnalytics(AdValue adValue, std::string_view adFormat);
void SendAdRevenueToSocial(AdValue adValue);
void SendMediatedAdRevenueToSocial(const AdInfo& adInfo);

enum class RevenueSource { SecondAdService, Mediation };
// To currency units.
double ConvertRevenue(double revenue, RevenueSource source);

}  // namespace TrackingRevenueConnector
}  // namespace dunholt
