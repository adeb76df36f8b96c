/*
 * Empties the loading bar, then brings up the social service, analytics and the remote values one
 * after the other. Each step is awaited before the next begins. OnFinishedInitialize is raised
 * after the last of them, and then the next scene is loaded.
 */
#include "shell/startup/first_loading.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "services/analytics.h"
#include "services/remote_values.h"
#include "shell/startup/loading_manager.h"

namespace dunholt {
namespace {

constexpr std::string_view kLaunchedBeforeKey = "FirstLaunch";
constexpr float kBarSeconds = 2;
constexpr float kFirstBarSeconds = 4;
constexpr float kLabelScale = 20;

}  // namespace

Tween FirstLoading::RunBarDown() {
  // The key's presence is what counts, not its number, so it has to be tested before the line
  // below writes it.
  const bool firstLaunch = !Preferences().Has(kLaunchedBeforeKey);
  if (firstLaunch) Preferences().SetInt(kLaunchedBeforeKey, 1);
  const auto show = [this](float value) {
    loadingSlider->SetValue(value);
    loadingText->SetText(FixedText(value * kLabelScale, 0));
  };
  const float seconds = firstLaunch ? kFirstBarSeconds : kBarSeconds;
  return tween::Value(*this, loadingSlider->Value(), 0, seconds, show).Eased(Ease::InOutSine);
}

Routine FirstLoading::StartUp() {
  co_await RunBarDown();

  SocialService::Instance().Initialize();
  co_await UntilAnswered([] { return SocialService::Instance().IsInitialized(); });

  co_await WaitForTask(AnalyticsService::Instance().CheckAndFixDependencies());
  co_await NextFrame();
  AnalyticsService::Instance().SetCollectionEnabled(true);

  co_await WaitForTask(RemoteValuesService::Instance().Fetch());
  co_await NextFrame();
  // Activate works on what Fetch brought, and both come before the event because its listeners
  // copy the values. Results are not examined here: a listener has to check the fetch status
  // itself.
  co_await WaitForTask(RemoteValuesService::Instance().Activate());
  co_await NextFrame();

  // A listener that throws must not leave the player on this screen.
  Guarded([] { OnFinishedInitialize.Raise(); });
  Scenes::LoadAsync(EnumName(SceneGame::Loading));
}

}  // namespace dunholt
