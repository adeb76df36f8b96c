// The player's consent to advertising. The shipped service asks only where the setting
// "consent_required" is "true", and keeps the answer in consent.json.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/service.h"

namespace dunholt {

struct ConsentRequestParameters {
  // Behave as in the European Economic Area, on these devices.
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceHashedIds;
};

// Mode name "consent".
class ConsentService : public Service {
 public:
  // The error is empty on success.
  using Done = std::function<void(const std::string& error)>;

  static ConsentService& Instance();

  virtual void Reset() = 0;
  virtual void Update(const Tracked& owner, ConsentRequestParameters parameters, Done done) = 0;
  // Answers when the form has been dismissed, or when none is needed.
  virtual void LoadAndShowFormIfRequired(const Tracked& owner, Done done) = 0;
  virtual bool IsFormOpen() const = 0;
  virtual bool CanRequestAds() const = 0;

 protected:
  using Service::Service;
};

// The shipped service's form.
class ConsentForm final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Services/ConsentForm";

  Event<bool> answered;
};

}  // namespace dunholt
