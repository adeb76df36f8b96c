/*
 * Stops game time, puts the consent question, lets time run again and then initialises the ad
 * service if that is allowed. The steps share the error field: unset while no answer has come,
 * empty on success, otherwise the failure text. A failure in either request ends the check early
 * and leaves mayRequestAds at its initial true.
 */
#include "shell/online/consent_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "monetisation/ads/ads_admob_manager.h"
#include "services/consent.h"

namespace dunholt {
namespace {

constexpr float kPauseBeforeAsking = 0.5f;
constexpr const char* kNoAnswer = "no answer";

}  // namespace

Routine ConsentManager::Run() {
  Time::SetScale(0);
  // Counts real seconds, since game time stands still at scale 0.
  co_await RealSeconds(kPauseBeforeAsking);
  co_await CheckConsentAsync();
  Time::SetScale(1);
  if (mayRequestAds) InitializeAds();
}

Routine ConsentManager::CheckConsentAsync() {
  co_await UpdateConsentInfoAsync();
  // An unset optional also differs from the empty string, so a request without an answer counts as
  // failed too.
  if (error != "") {
    Log::Warning("ConsentInfo update failed: {}", error.value_or(kNoAnswer));
    co_return;
  }
  co_await LoadAndShowConsentFormAsync();
  if (error != "") {
    Log::Warning("Consent form load/show failed: {}", error.value_or(kNoAnswer));
    co_return;
  }
  mayRequestAds = ConsentService::Instance().CanRequestAds();
}

// In a test this also resets the service; as an argument of Update it runs before that call
// begins.
ConsentRequestParameters ConsentManager::GetConsentRequestParameters() const {
  if (!isTest) return {};
  ConsentService::Instance().Reset();
  return {.debugGeographyEea = true, .testDeviceHashedIds = testDeviceHashIDs};
}

Routine ConsentManager::UpdateConsentInfoAsync() {
  ConsentService::Instance().Update(*this, GetConsentRequestParameters(),
                                    [this](const std::string& answer) { error = answer; });
  co_await UntilAnswered([this] { return error.has_value(); });
}

// The service must open the form in time; the player may then take as long as they like.
Routine ConsentManager::LoadAndShowConsentFormAsync() {
  ConsentService& consent = ConsentService::Instance();
  // The first request left an empty answer here, which counts as a value and would end the wait
  // below at once.
  error.reset();
  consent.LoadAndShowFormIfRequired(*this, [this](const std::string& answer) { error = answer; });
  co_await UntilAnswered([&] { return error || consent.IsFormOpen(); });
  co_await Until([&] { return !consent.IsFormOpen(); });
}

void ConsentManager::InitializeAds() {
  SecondAdService::Instance().Initialize(*this, [] { AdsAdmobManager::Instance()->LoadAds(); });
}

}  // namespace dunholt
