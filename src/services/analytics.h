// The three services that are told what players do: analytics, install attribution and the social
// network. The shipped ones append a line for each report to analytics.jsonl.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "services/service.h"

namespace dunholt {

struct AnalyticsParameter {
  using Value = std::variant<std::int64_t, double, std::string>;

  AnalyticsParameter(std::string_view key, std::integral auto number)
      : name(key), value(static_cast<std::int64_t>(number)) {}
  AnalyticsParameter(std::string_view key, double number) : name(key), value(number) {}
  AnalyticsParameter(std::string_view key, std::string_view text)
      : name(key), value(std::string(text)) {}

  bool operator==(const AnalyticsParameter&) const = default;

  std::string name;
  Value value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsReport {
  std::string service;
  std::string name;
  AnalyticsParameters parameters;
};

// Raised for every report that one of the three services has accepted.
Event<const AnalyticsReport&>& AnalyticsReported();

// Mode name "analytics".
class AnalyticsService : public Service {
 public:
  static AnalyticsService& Instance();

  virtual ServiceTask CheckAndFixDependencies() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, AnalyticsParameters parameters = {}) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

 protected:
  using Service::Service;
};

struct AdRevenue {
  std::string monetisationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
  AnalyticsParameters extras;
};

// Mode name "attribution". The shipped one takes the campaign from the setting "campaign_id".
class AttributionService : public Service {
 public:
  static AttributionService& Instance();

  // Empty when the install came from no campaign, or the service does not know.
  virtual std::string CampaignId() const = 0;
  virtual bool IsOrganic() const = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

 protected:
  using Service::Service;
};

// Mode name "social".
class SocialService : public Service {
 public:
  static SocialService& Instance();

  // A failed initialisation reports nothing: IsInitialized just stays false.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogAppEvent(std::string_view name, float value, AnalyticsParameters parameters) = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
