/*
 * Writes what the analytics, attribution and social services are told into one shared journal.
 * Reports pass through Journalled::Report, which drops them while the service fails or stalls, and
 * otherwise appends a line and raises AnalyticsReported. Each service object remembers for itself
 * whether the journal could be written.
 */
#include "services/analytics.h"

#include "engine/core/clock.h"
#include "engine/data/json.h"

namespace dunholt {
namespace {

constexpr std::string_view kJournalFile = "analytics.jsonl";

const ServiceName kAnalytics("analytics");
const ServiceName kAttribution("attribution");
const ServiceName kSocial("social");

std::string JournalLine(const AnalyticsReport& report) {
  Json parameters = Json::Object();
  for (const auto& [name, value] : report.parameters) {
    // Visiting the variant keeps the type: the number 3 and the text "3" stay different in the
    // journal.
    parameters.Set(name, std::visit([](const auto& plain) { return Json(plain); }, value));
  }
  const Json line = Json::Object({{"time", Clock::UtcNow().IsoText()},
                                  {"service", report.service},
                                  {"name", report.name},
                                  {"parameters", std::move(parameters)}});
  return line.Dump() + "\n";
}

// A service that keeps its reports in the journal. One that fails or stalls loses them.
template <class Interface>
class Journalled : public Interface {
 protected:
  explicit Journalled(const ServiceName& name) : Interface(name), service_(name.Text()) {}

  void Report(std::string_view name, AnalyticsParameters parameters) {
    // The base class depends on the template parameter, so its members are found only through
    // this->. A service in the Empty mode still reports.
    if (this->IsFailing() || this->Mode() == ServiceMode::Stall) return;
    const AnalyticsReport report{service_, std::string(name), std::move(parameters)};
    // After one failure the disk is left in peace, and the log is spared a warning per event.
    writable_ = writable_ && this->AppendProfileFile(kJournalFile, JournalLine(report));
    // Raised whether or not the line reached the disk, so listeners do not depend on the journal.
    AnalyticsReported().Raise(report);
  }

 private:
  std::string service_;
  bool writable_ = true;
};

class LocalAnalytics final : public Journalled<AnalyticsService> {
 public:
  LocalAnalytics() : Journalled(kAnalytics) {}

  ServiceTask CheckAndFixDependencies() override { return StartTask(); }
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }

  void LogEvent(std::string_view name, AnalyticsParameters parameters) override {
    if (collecting_) Report(name, std::move(parameters));
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    // Goes through LogEvent, so switching collection off silences properties too. The property
    // "level" with "5" becomes the event user_property with the parameter level = "5".
    LogEvent("user_property", {{name, value}});
  }

 private:
  bool collecting_ = true;
};

class LocalAttribution final : public Journalled<AttributionService> {
 public:
  LocalAttribution() : Journalled(kAttribution) {}

  // An empty id has two meanings, no campaign or an unknown one. IsOrganic tells them apart, as it
  // is true only in the Ok mode.
  std::string CampaignId() const override { return Knows() ? campaign_ : ""; }
  bool IsOrganic() const override { return Knows() && campaign_.empty(); }

  void LogAdRevenue(const AdRevenue& revenue) override {
    AnalyticsParameters parameters{{"monetisation_network", revenue.monetisationNetwork},
                                   {"mediation_network", revenue.mediationNetwork},
                                   {"currency", revenue.currency},
                                   {"revenue", revenue.revenue}};
    // The extras follow the four fixed parameters in their given order.
    parameters.insert(parameters.end(), revenue.extras.begin(), revenue.extras.end());
    Report("ad_revenue", std::move(parameters));
  }

 private:
  bool Knows() const { return Mode() == ServiceMode::Ok; }

  // Read once, when the service is made; a later change of the setting is not noticed.
  std::string campaign_ = Services::Setting("campaign_id");
};

class LocalSocial final : public Journalled<SocialService> {
 public:
  LocalSocial() : Journalled(kSocial) {}

  void Initialize() override {
    // The mode is judged when the answer runs, so initialising again while the service fails turns
    // the flag back to false.
    Answer(*this, [this] { initialized_ = !IsFailing(); });
  }
  bool IsInitialized() const override { return initialized_; }

  void LogAppEvent(std::string_view name, float value, AnalyticsParameters parameters) override {
    // Placed ahead of the caller's parameters. The float takes the constructor for double, since
    // the other numeric one accepts integral types only.
    parameters.emplace(parameters.begin(), "value", value);
    Report(name, std::move(parameters));
  }

 private:
  bool initialized_ = false;
};

}  // namespace

Event<const AnalyticsReport&>& AnalyticsReported() {
  // Made on first use and then shared by the three services, so subscribing does not need a
  // service to exist.
  static Event<const AnalyticsReport&> reported;
  return reported;
}

AnalyticsService& AnalyticsService::Instance() { return World::Use<LocalAnalytics>(); }
AttributionService& AttributionService::Instance() { return World::Use<LocalAttribution>(); }
SocialService& SocialService::Instance() { return World::Use<LocalSocial>(); }

}  // namespace dunholt
