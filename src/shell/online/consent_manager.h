// Asks for the consent to advertising once per run, with the game paused, and then starts the
// second ad service. When the question cannot be put, the ads start anyway.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

struct ConsentRequestParameters;

class ConsentManager : public SingletonDontDestroy<ConsentManager> {
 public:
  // Asks again at every run, as in the European Economic Area.
  bool isTest = false;
  std::vector<std::string> testDeviceHashIDs;

 private:
  void Started() override { StartRoutine(Run()); }
  Routine Run();
  Routine CheckConsentAsync();
  Routine UpdateConsentInfoAsync();
  Routine LoadAndShowConsentFormAsync();
  ConsentRequestParameters GetConsentRequestParameters() const;
  void InitializeAds();

  // Of the latest request: empty on success.
  std::optional<std::string> error;
  bool mayRequestAds = true;
};

}  // namespace dunholt
