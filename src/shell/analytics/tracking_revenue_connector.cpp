/*
 * Converts what an ad impression paid into currency units and reports it to attribution, analytics
 * or social. Each function serves one receiver, so a caller that wants all three must call each.
 * Amounts from the second ad service arrive in millionths, mediated ones already in units.
 */
#include "shell/analytics/tracking_revenue_connector.h"

#include "services/ad_mediation.h"
#include "services/analytics.h"

namespace dunholt::TrackingRevenueConnector {
namespace {

constexpr double kMicrosPerUnit = 1'000'000;
constexpr const char* kSecondNetwork = "second_ad_service";

double InUnits(std::int64_t micros) {
  return ConvertRevenue(static_cast<double>(micros), RevenueSource::SecondAdService);
}

void SendImpressionToSocial(double revenue) {
  SocialService::Instance().LogAppEvent("AdImpression", static_cast<float>(revenue),
                                        {{"currency", kCurrency}});
}

}  // namespace

double ConvertRevenue(double revenue, RevenueSource source) {
  // 2,500,000 millionths become 2.5, while a mediated 2.5 passes unchanged.
  return source == RevenueSource::SecondAdService ? revenue / kMicrosPerUnit : revenue;
}

void SendAdRevenueToAttribution(AdValue adValue, std::string_view adFormat) {
  // Tests whether there is a value, not whether it is above zero: an impression that paid 0 is
  // still reported.
  if (!adValue) return;
  AttributionService::Instance().LogAdRevenue(
      {.monetisationNetwork = kSecondNetwork,
       .mediationNetwork = kSecondNetwork,
       .currency = std::string(kCurrency),
       .revenue = InUnits(*adValue),
       .extras = {{"ad_source", kSecondNetwork}, {"ad_format", adFormat}}});
}

void SendAdRevenueToAnalytics(AdValue adValue, std::string_view adFormat) {
  if (!adValue) return;
  AnalyticsService::Instance().LogEvent("ad_impression", {{"ad_platform", "Android"},
                                                          {"value", InUnits(*adValue)},
                                                          {"ad_format", adFormat},
                                                          {"currency", kCurrency}});
}

void SendAdRevenueToSocial(AdValue adValue) {
  if (adValue) SendImpressionToSocial(InUnits(*adValue));
}

// Skips InUnits, which would divide an amount already in units by a million.
void SendMediatedAdRevenueToSocial(const AdInfo& adInfo) { SendImpressionToSocial(adInfo.revenue); }

}  // namespace dunholt::TrackingRevenueConnector
