/*
 * Reads the operator's values in two steps: Fetch fills fetched_, and Activate copies it to
 * active_, the only copy that Text reads. Number and Flag interpret that text. Values therefore
 * change for readers only at activation.
 */
#include "services/remote_values.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"

namespace dunholt {
namespace {

constexpr std::string_view kValuesFile = "remote.json";

const ServiceName kRemote("remote");

class LocalRemoteValues final : public RemoteValuesService {
 public:
  LocalRemoteValues() : RemoteValuesService(kRemote) {}

  ServiceTask Fetch() override {
    // Keeping the task lets LastFetchStatus report on the newest fetch; a new one makes the status
    // Pending again.
    return fetch_ = StartTask([this] { return Services::IsOnline() && Download(); });
  }

  ServiceTask Activate() override {
    return StartTask([this] {
      // Skipped while the service fails, so the values in use stay.
      active_ = fetched_;
      return true;
    });
  }

  FetchStatus LastFetchStatus() const override {
    if (!fetch_) return FetchStatus::NotFetched;
    if (!fetch_->isCompleted) return FetchStatus::Pending;
    return fetch_->isFaulted ? FetchStatus::Failure : FetchStatus::Success;
  }

  std::optional<std::string> Text(std::string_view key) const override {
    const Json& value = active_[key];
    if (value.IsNull()) return std::nullopt;
    // A text is returned without quotes; anything else as JSON, so the number 5 reads as "5".
    return value.IsText() ? value.AsText() : value.Dump();
  }

 private:
  bool Download() {
    const std::optional<std::string> text = ReadProfileFile(kValuesFile);
    if (!text || Mode() == ServiceMode::Empty) {
      // A missing file counts as a successful fetch of no values, whereas a malformed one fails
      // and leaves the earlier fetched_ in place.
      fetched_ = Json::Object();
      return true;
    }
    std::optional<Json> values = Json::Parse(*text);
    if (!values || !values->IsObject()) {
      Log::Warning("{} is not a JSON object and is ignored", kValuesFile);
      return false;
    }
    fetched_ = std::move(*values);
    return true;
  }

  ServiceTask fetch_;
  Json fetched_;
  Json active_;
};

}  // namespace

RemoteValuesService& RemoteValuesService::Instance() { return World::Use<LocalRemoteValues>(); }

std::optional<double> RemoteValuesService::Number(std::string_view key) const {
  return ParseDouble(Text(key).value_or(""));
}

std::optional<bool> RemoteValuesService::Flag(std::string_view key) const {
  // " Yes " becomes "yes" and gives true; a missing key matches neither list.
  const std::string word = ToLower(Trim(Text(key).value_or("")));
  if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
  if (word == "false" || word == "0" || word == "no" || word == "off") return false;
  return std::nullopt;
}

}  // namespace dunholt
